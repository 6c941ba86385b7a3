#pragma once

#include <cstdint>
#include <string_view>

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

/// What a listing knows of an entry before reading anything more from the disk.
enum class EntryKind { Folder, File, Link, Unknown };

/// The kind of an entry whose whole attribute set is known: a reparse point is a link, whatever
/// it points at.
constexpr EntryKind entryKindOf(AttributeSet attributes)
{
    if (attributes & Attribute::ReparsePoint)
        return EntryKind::Link;
    return (attributes & Attribute::Directory) ? EntryKind::Folder : EntryKind::File;
}

/// What an entry's kind alone tells of its attribute set, where no more can be read.
constexpr AttributeSet attributesOfKind(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder: return Attribute::Directory;
    case EntryKind::File: return Attribute::Archive;
    case EntryKind::Link: return Attribute::ReparsePoint;
    case EntryKind::Unknown: break;
    }
    return 0;
}

/// True for the entries "." and "..", which every folder but a root lists.
constexpr bool isDotEntry(std::string_view name)
{
    return name == "." || name == "..";
}

} // namespace brimsel::platform
