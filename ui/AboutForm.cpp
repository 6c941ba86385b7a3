#include "AboutForm.h"

namespace brimsel::ui {

TAboutForm::TAboutForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutForm"));
}

} // namespace brimsel::ui
