#pragma once

// Which control of a form an access key reaches.
#include "FormControl.h"

#include <vector>

namespace brimsel::forms {

/// The controls of `form` that act on an access key, in the order the window offers keys to
/// them: the windowless ones in creation order, then the windowed ones in creation order, as
/// the classic desktop keeps a parent's children.
std::vector<const Control*> accessKeyOrder(const Form& form);

/// The control that `key` reaches in `form`: the first, in that order, whose caption marks it
/// (without regard to case); null when none does.
const Control* accessKeyControl(const Form& form, char32_t key);

/// The controls of `form` on which a key typed alone is offered to the access keys, as with Alt:
/// those that can hold the focus and take no typed characters themselves (a check box, a push
/// button), in creation order.
std::vector<const Control*> plainKeyControls(const Form& form);

} // namespace brimsel::forms
