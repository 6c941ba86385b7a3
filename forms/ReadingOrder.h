#pragma once

// The order in which assistive technology goes through a form's controls: the order a sighted
// user reads them in, whatever order they were made in.
#include "FormControl.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace brimsel::forms {

/// The rows of `form` that lie on `parent` (on the form itself when it is empty) and that
/// assistive technology is told of, as indices into `form.controls`, in reading order: line by
/// line from the top, and on one line from the left. A row is on the line of the topmost row not
/// yet placed when its top lies above that row's middle, so a label drawn a few pixels lower than
/// the field beside it is read with the field. Rows drawn only for their looks are left out.
std::vector<std::size_t> readingOrder(const Form& form, std::string_view parent = {});

} // namespace brimsel::forms
