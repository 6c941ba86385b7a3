#pragma once

#include "OpenCodec.h"
#include "platform/AnsiCodec.h"

namespace brimsel::fuzz {

/// The system's code page conversion, opened once for all of a target's runs.
inline const platform::AnsiCodec& sharedCodec()
{
    static const platform::AnsiCodec codec = test::openCodec();
    return codec;
}

} // namespace brimsel::fuzz
