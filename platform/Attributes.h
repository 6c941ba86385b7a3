#pragma once

#include <cstdint>

namespace brimsel::platform {

/// The Windows file attribute bits that the index rules are written in. Every file layer
/// reports an entry's attributes in these terms, whatever its own file system keeps.
using AttributeSet = std::uint32_t;

namespace Attribute {
constexpr AttributeSet ReadOnly = 1;
constexpr AttributeSet Hidden = 2;
constexpr AttributeSet System = 4;
constexpr AttributeSet VolumeLabel = 8;
constexpr AttributeSet Directory = 16;
constexpr AttributeSet Archive = 32;
constexpr AttributeSet ReparsePoint = 1024;
} // namespace Attribute

/// The bits that a listing passes over unless the caller requests them.
constexpr AttributeSet SpecialAttributes = Attribute::Hidden | Attribute::System | Attribute::VolumeLabel;

/// True when a listing that was asked for `requested` delivers an entry carrying `attributes`:
/// an entry with the hidden, system or volume-label bit is delivered only when that bit was
/// requested too. Every other entry, files included, is delivered.
constexpr bool deliveredFor(AttributeSet attributes, AttributeSet requested)
{
    return (attributes & SpecialAttributes & ~requested) == 0;
}

} // namespace brimsel::platform
