#pragma once

#include "platform/IoError.h"

#include <stdexcept>

namespace brimsel::ui {

/// A failure of the file layer raised inside an event handler. It ends the handler and is shown
/// in the standard error report with the error's text.
class IoFailure : public std::runtime_error {
public:
    explicit IoFailure(const platform::IoError& error) : std::runtime_error(error.text), code_(error.code) {}

    int code() const { return code_; }

private:
    int code_;
};

} // namespace brimsel::ui
