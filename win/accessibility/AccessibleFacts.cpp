#include "AccessibleFacts.h"

#include "forms/AccessKeys.h"
#include "platform/Win32Text.h"

#include <oleacc.h>

namespace brimsel::win {

LONG msaaRole(forms::Role role)
{
    switch (role) {
    case forms::Role::Dialog: return ROLE_SYSTEM_DIALOG;
    case forms::Role::Alert: return ROLE_SYSTEM_ALERT;
    case forms::Role::Label: return ROLE_SYSTEM_STATICTEXT;
    case forms::Role::Text: return ROLE_SYSTEM_TEXT;
    case forms::Role::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case forms::Role::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
    case forms::Role::Link: return ROLE_SYSTEM_LINK;
    case forms::Role::List: return ROLE_SYSTEM_LIST;
    case forms::Role::ComboBox: return ROLE_SYSTEM_COMBOBOX;
    case forms::Role::Panel: return ROLE_SYSTEM_PANE;
    // A frame's client area, as the system's own object of a window calls it.
    case forms::Role::Window:
    case forms::Role::None: break;
    }
    return ROLE_SYSTEM_CLIENT;
}

AccessibleFacts factsOf(const forms::Form& form, const forms::Control& control)
{
    AccessibleFacts facts;
    const forms::Role role = forms::roleOf(control);
    facts.role = msaaRole(role);
    facts.hidden = role == forms::Role::None;
    if (facts.hidden)
        return facts;
    facts.name = platform::wideName(forms::accessibleNameOf(form, control));
    facts.shortcut = platform::wideName(forms::shortcutOf(form, control));
    facts.isDefault = form.defaultButton == control.name;
    return facts;
}

AccessibleFacts factsOf(const forms::Form& form)
{
    AccessibleFacts facts;
    facts.name = platform::wideName(forms::accessibleNameOf(form));
    facts.role = msaaRole(forms::roleOf(form));
    return facts;
}

AccessibleFacts factsOfButton(std::string_view caption, bool isDefault)
{
    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_PUSHBUTTON;
    facts.name = platform::wideName(forms::readCaption(caption));
    facts.isDefault = isDefault;
    if (const std::optional<char32_t> key = forms::accessKeyOf(caption))
        facts.shortcut = platform::wideName(forms::accessKeyShortcut(*key));
    else if (isDefault)
        facts.shortcut = L"Invio";
    return facts;
}

std::wstring defaultActionOf(LONG role, bool checked)
{
    switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON: return L"Premi";
    case ROLE_SYSTEM_CHECKBUTTON: return checked ? L"Deseleziona" : L"Seleziona";
    case ROLE_SYSTEM_LINK: return L"Apri";
    default: return {};
    }
}

} // namespace brimsel::win
