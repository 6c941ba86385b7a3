/*
 * Passes the message's length along with its pointer, since a string_view need not end in a null.
 */
#include "FormFrontEnd.h"

#include "MessageDialog.h"

namespace brimsel::ui {

MessageAnswer FormFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    return showMessageDialog(owner_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), kind,
                             buttons);
}

} // namespace brimsel::ui
