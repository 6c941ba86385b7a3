#include "FormFrontEnd.h"

#include "MessageDialog.h"

#include <QCheckBox>
#include <QLineEdit>

namespace brimsel::ui {

FormFrontEnd::FormFrontEnd(const QLineEdit& destination, const QCheckBox& hasTitle, const QLineEdit& title,
                           QWidget* owner)
    : destination_(destination), hasTitle_(hasTitle), title_(title), owner_(owner)
{
}

std::string FormFrontEnd::destination() const
{
    // Exactly as typed: no trimming, no clean-up of the path.
    return destination_.text().toStdString();
}

bool FormFrontEnd::hasTitle() const
{
    return hasTitle_.isChecked();
}

std::string FormFrontEnd::title() const
{
    return title_.text().toStdString();
}

MessageAnswer FormFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    return showMessageDialog(owner_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), kind,
                             buttons);
}

} // namespace brimsel::ui
