#pragma once

#include "platform/AnsiCodec.h"

#include <stdexcept>
#include <string>

namespace brimsel::test {

/// The system's code page conversion; a test cannot go on without it.
inline platform::AnsiCodec openCodec()
{
    std::string error;
    std::optional<platform::AnsiCodec> codec = platform::AnsiCodec::open(error);
    if (!codec)
        throw std::runtime_error(error);
    return std::move(*codec);
}

} // namespace brimsel::test
