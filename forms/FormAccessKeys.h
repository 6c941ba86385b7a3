#pragma once

// Which control of a form an access key reaches.
#include "FormControl.h"

#include <functional>
#include <vector>

namespace brimsel::forms {

/// The controls of `form` that act on an access key, in the order the window offers keys to
/// them: the windowless ones in creation order, then the windowed ones in creation order, as
/// the classic desktop keeps a parent's children.
std::vector<const Control*> accessKeyOrder(const Form& form);

/// Whether a control can take its access key now; a window answers for its own controls (enabled
/// and shown).
using TakesKeyNow = std::function<bool(const Control&)>;

/// The control that `key` reaches in `form`: the first, in that order, whose caption marks it
/// (without regard to case) and that can take it now. A control that cannot (disabled, hidden)
/// leaves the key to the next one marking it, as the classic desktop passes a key along until a
/// control takes it. Null when none does. Without `takesKeyNow`, the rows' own enabled state
/// answers.
const Control* accessKeyControl(const Form& form, char32_t key, const TakesKeyNow& takesKeyNow = {});

/// The controls of `form` on which a key typed alone is offered to the access keys, as with Alt:
/// those that can hold the focus and take no typed characters themselves (a check box, a push
/// button), in creation order.
std::vector<const Control*> plainKeyControls(const Form& form);

} // namespace brimsel::forms
