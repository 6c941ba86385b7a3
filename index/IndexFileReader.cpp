/*
 * Turns the bytes of an index into a title and albums, or into the defect that rules them out.
 * Both readIndexFile overloads pass what the file layer read to indexFrom, which tests the size
 * before readIndex parses the records.
 */
#include "IndexFileReader.h"

#include "AlbumRecord.h"
#include "platform/FileSystem.h"

#include <cstring>

namespace brimsel {

IndexDefect checkIndexSize(std::uintmax_t size)
{
    if (size == 0)
        return IndexDefect::Empty;
    // Tested before the upper limit, so 52001 bytes is a partial record and 52260 is too large.
    if (size % sizeof(TAlbumRecord) != 0)
        return IndexDefect::PartialRecord;
    if (size > MaxIndexSize)
        return IndexDefect::TooLarge;
    return IndexDefect::None;
}

IndexDefect readIndex(std::string_view bytes, IndexContents& contents)
{
    contents = {};
    if (const IndexDefect defect = checkIndexSize(bytes.size()); defect != IndexDefect::None)
        return defect;

    IndexContents read;
    for (std::size_t offset = 0; offset < bytes.size(); offset += sizeof(TAlbumRecord)) {
        TAlbumRecord record;
        // Copied out because the bytes need not be aligned for a record.
        std::memcpy(&record, bytes.data() + offset, sizeof record);
        if (offset == 0) {
            if (record.count() != 0 && record.count() != 1)
                return IndexDefect::BadTitleCount;
            read.hasTitle = record.count() == 1;
            read.title = std::string(record.name());
        } else {
            read.albums.push_back({std::string(record.name()), record.count()});
        }
    }
    // Handed over only once every record is read, so a bad title count leaves `contents` empty.
    contents = std::move(read);
    return IndexDefect::None;
}

namespace {

// One byte more than a well-formed index holds is enough to tell any file apart.
constexpr std::size_t ReadLimit = MaxIndexSize + 1;

IndexFile indexFrom(const platform::ReadResult& read)
{
    IndexFile file;
    if (read.status == platform::ReadStatus::Failed) {
        file.error = read.error;
        return file;
    }
    // From here on `readable` is true even with a defect; callers need wellFormed() before using
    // the contents.
    file.readable = true;
    if (read.status == platform::ReadStatus::NotAFile) {
        file.defect = IndexDefect::NotAFile;
        return file;
    }
    // Judges the reported size; readIndex then checks the length of the bytes actually read.
    file.defect = checkIndexSize(read.size);
    if (file.defect == IndexDefect::None)
        file.defect = readIndex(read.bytes, file.contents);
    return file;
}

} // namespace

IndexFile readIndexFile(const platform::FileSystem& fs, std::string_view path, platform::FollowLink follow)
{
    return indexFrom(fs.readFile(path, ReadLimit, follow));
}

IndexFile readIndexFile(const platform::OpenFolder& folder, std::string_view name, platform::FollowLink follow)
{
    return indexFrom(folder.readFile(name, ReadLimit, follow));
}

} // namespace brimsel
