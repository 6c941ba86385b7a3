#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace brimsel {

/// One record of the album table and of ALBUMS.INF, 260 bytes, held in memory exactly as the
/// file holds it:
///
///   offset 0, 256 bytes  Name   length byte L (0..255), then 255 character bytes of which the
///                               first L are the value; the rest carry no meaning to a reader
///                               and keep whatever an earlier, longer value left there
///   offset 256, 4 bytes  Count  signed 32-bit, little-endian: in record 1, 1 when a title is
///                               present and 0 when not; otherwise the album's disc folders
///
/// The fields are kept as bytes so the record is its own file image on any host.
struct TAlbumRecord {
    static constexpr std::size_t NameCapacity = 255;

    std::array<std::uint8_t, 256> Name{};
    std::array<std::uint8_t, 4> Count{};

    /// Stores `value` into `Name`: the length byte and the first min(length, 255) bytes, and
    /// nothing else, so that the bytes after a shorter value stay as they were.
    void storeName(std::string_view value)
    {
        const std::size_t length = value.size() < NameCapacity ? value.size() : NameCapacity;
        Name[0] = static_cast<std::uint8_t>(length);
        for (std::size_t i = 0; i < length; ++i)
            Name[i + 1] = static_cast<std::uint8_t>(value[i]);
    }

    std::string_view name() const { return {reinterpret_cast<const char*>(Name.data() + 1), Name[0]}; }

    void setCount(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < Count.size(); ++i)
            Count[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    std::int32_t count() const
    {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < Count.size(); ++i)
            bits |= std::uint32_t{Count[i]} << (8 * i);
        return static_cast<std::int32_t>(bits);
    }

    /// The record's 260 bytes as they go into the file.
    std::string_view bytes() const { return {reinterpret_cast<const char*>(this), sizeof *this}; }
};

static_assert(sizeof(TAlbumRecord) == 260, "a record is 260 bytes in memory as on disk");
static_assert(offsetof(TAlbumRecord, Count) == 256, "Count follows the 256-byte Name field");
static_assert(std::is_standard_layout_v<TAlbumRecord> && std::is_trivially_copyable_v<TAlbumRecord>,
              "records are moved and written as plain bytes");

} // namespace brimsel
