#pragma once

#include "AlbumRecord.h"

#include <string>

namespace brimsel {

/// The album table: exactly 200 record slots, numbered 1 to 200, and the number in use.
/// Slot 1 is the title record, slots 2 to AlbumCount the albums. The table starts zero-filled
/// and is never cleared: each build overwrites the slots it uses, and slots above AlbumCount
/// keep what an earlier build left there but are never written out.
class AlbumTable {
public:
    static constexpr std::int32_t Slots = 200;
    static constexpr std::int32_t MostAlbums = Slots - 1;

    /// Starts a build: AlbumCount 1 and record 1 holding `title` with Count 1, or the empty
    /// value with Count 0 when there is no title.
    void resetToTitle(std::string_view title, bool hasTitle);

    /// Appends an album record; false, storing nothing, when every slot is in use.
    bool appendAlbum(std::string_view name, std::int32_t discFolders);

    std::int32_t albumCount() const { return AlbumCount; }
    const TAlbumRecord& slot(std::int32_t number) const { return Albums.at(number - 1); }

    /// Exchanges two slots whole: all 260 bytes travel, stale name bytes included.
    void exchange(std::int32_t first, std::int32_t second);

    /// The file image: records 1 to AlbumCount in table order, 260 bytes each.
    std::string fileImage() const;

private:
    std::array<TAlbumRecord, Slots> Albums{};
    std::int32_t AlbumCount = 0;
};

} // namespace brimsel
