// The whole index build (index/IndexBuildCommand.h) over the fake file layer, on a collection
// that the fuzzed bytes make: album folders and what they hold, with any names and attribute
// sets; folders that cannot be listed or break off midway, entries whose attributes cannot be
// read; the music folder replaced by another while it or an album is read; an old index of any
// bytes; the free space; a write that fails; the title and the answer to the question. Each
// collection is built twice, once with the command line's report of the scan watching.
//
// Checked: the report changes nothing (the outcome, the table, what is on disk), and what it
// prints is safe for a terminal; a written index is the table's image, 1 to 200 records of 260
// bytes that read back to the table, its albums those of the collection with their disc folders
// counted, in sort order, behind the title asked for; a build that writes has read everything
// whole (whatever could not be read ends it); a build that does not write leaves the disk as it
// was.
#include "EscapedText.h"
#include "FuzzCheck.h"
#include "SharedCodec.h"
#include "cli/Printable.h"
#include "index/AlbumRules.h"
#include "index/BuildReport.h"
#include "index/IndexBuildCommand.h"
#include "index/IndexFileReader.h"
#include "index/Title.h"
#include "platform/FakeFileSystem.h"

#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>
#include <optional>

namespace brimsel::fuzz {
namespace {

using platform::AttributeSet;
using platform::Attribute::Directory;

const std::string Music = "/m";

// Error codes as the fake layer gives them: a folder gone, access denied, a medium that fails.
constexpr int ErrorCodes[] = {2, 3, 5, 21, 23, 1117};

// What the bytes made: the entries in the order they were added, and what fails.
struct Collection {
    struct Entry {
        std::string path;
        AttributeSet attributes;
    };
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, int>> unlistable;
    std::vector<std::pair<std::string, int>> broken;
    std::vector<std::pair<std::string, int>> hiddenAttributes;
    std::optional<std::string> swappedAt; ///< the folder whose listing sees the music folder replaced
    std::optional<std::string> oldIndex;
    std::int64_t freeSpace = std::int64_t{1} << 40;
    std::optional<platform::WriteResult> failedWrite;
    BuildRequest request{Music, false, {}};
    MessageAnswer answer = MessageAnswer::Yes;
};

bool isFolder(const Collection::Entry& entry)
{
    return (entry.attributes & Directory) && !(entry.attributes & platform::Attribute::ReparsePoint);
}

std::string parentOf(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

// An entry's name: any bytes but a separator and NUL, neither "." nor "..".
std::optional<std::string> consumeName(FuzzedDataProvider& bytes)
{
    std::string name = bytes.ConsumeRandomLengthString(300);
    if (name.empty() || platform::isDotEntry(name) || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return std::nullopt;
    return name;
}

// Mostly a plain folder, sometimes any set at all.
AttributeSet consumeAttributes(FuzzedDataProvider& bytes, AttributeSet usual)
{
    return bytes.ConsumeBool() ? usual : bytes.ConsumeIntegral<AttributeSet>();
}

int consumeError(FuzzedDataProvider& bytes)
{
    return bytes.PickValueInArray(ErrorCodes);
}

const std::string& pickFolder(FuzzedDataProvider& bytes, const std::vector<std::string>& folders)
{
    return folders[bytes.ConsumeIntegralInRange<std::size_t>(0, folders.size() - 1)];
}

// Adds an entry whose path is new; the folders grow by it where it is one.
void addEntry(Collection& collection, std::vector<std::string>& folders, const std::string& path,
              AttributeSet attributes)
{
    for (const Collection::Entry& entry : collection.entries)
        if (entry.path == path)
            return;
    collection.entries.push_back({path, attributes});
    if (isFolder(collection.entries.back()))
        folders.push_back(path);
}

Collection consumeCollection(FuzzedDataProvider& bytes)
{
    static const char* const DiscNames[] = {"CD1", "CD2", "CD3", "CD4", "cd1", "Cd4", "CD5", "CD01", "CD 1", "Disc1"};
    Collection collection;
    std::vector<std::string> folders{Music};
    while (bytes.remaining_bytes() > 0 && collection.entries.size() < 600) {
        switch (bytes.ConsumeIntegralInRange(0, 11)) {
        case 0:
            if (const std::optional<std::string> name = consumeName(bytes))
                addEntry(collection, folders, Music + "/" + *name, consumeAttributes(bytes, Directory));
            break;
        case 1: {
            const std::string& folder = pickFolder(bytes, folders);
            const std::string name =
                bytes.ConsumeBool() ? bytes.PickValueInArray(DiscNames) : consumeName(bytes).value_or("CD2");
            addEntry(collection, folders, folder + "/" + name, consumeAttributes(bytes, Directory));
            break;
        }
        case 2:
            if (const std::optional<std::string> name = consumeName(bytes))
                addEntry(collection, folders, pickFolder(bytes, folders) + "/" + *name,
                         consumeAttributes(bytes, platform::Attribute::Archive));
            break;
        case 3: collection.unlistable.emplace_back(pickFolder(bytes, folders), consumeError(bytes)); break;
        case 4: collection.broken.emplace_back(pickFolder(bytes, folders), consumeError(bytes)); break;
        case 5:
            if (!collection.entries.empty()) {
                const std::size_t last = collection.entries.size() - 1;
                collection.hiddenAttributes.emplace_back(
                    collection.entries[bytes.ConsumeIntegralInRange<std::size_t>(0, last)].path, consumeError(bytes));
            }
            break;
        case 6: {
            // Many albums at once, to pass the table's 199.
            const int count = bytes.ConsumeIntegralInRange(1, 210);
            for (int i = 0; i < count; ++i)
                addEntry(collection, folders, Music + "/Album " + std::to_string(i), Directory);
            break;
        }
        case 7: collection.freeSpace = bytes.ConsumeIntegralInRange<std::int64_t>(-1, 60000); break;
        case 8:
            collection.failedWrite = platform::WriteResult{
                bytes.PickValueInArray({platform::WriteStatus::CannotCreate, platform::WriteStatus::Failed,
                                        platform::WriteStatus::Exists}),
                platform::IoError::fromCode(consumeError(bytes))};
            break;
        case 9: collection.swappedAt = pickFolder(bytes, folders); break;
        case 10: collection.oldIndex = bytes.ConsumeRandomLengthString(600); break;
        case 11:
            collection.request.hasTitle = bytes.ConsumeBool();
            collection.request.title = bytes.ConsumeRandomLengthString(70);
            collection.answer = bytes.ConsumeBool() ? MessageAnswer::Yes : MessageAnswer::No;
            break;
        }
    }
    return collection;
}

// Answers every question with the collection's answer.
class Answering final : public CommandFrontEnd {
public:
    explicit Answering(MessageAnswer answer) : answer_(answer) {}
    MessageAnswer showMessage(std::string_view, MessageKind, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer_;
    }

private:
    MessageAnswer answer_;
};

// One build of the collection, on a fake file layer of its own, and what it left.
class Run {
public:
    Run(const Collection& collection, bool reported) : report_(Music)
    {
        install(collection);
        Answering frontEnd(collection.answer);
        outcome = command_.run(collection.request, frontEnd, reported ? &report_ : nullptr).outcome;
        index = fs_.contents(Music + "/ALBUMS.INF");
        swapped = fs_.isFolder(Music + "/Altro");
        if (reported)
            for (const std::string& line : report_.leftOut(fs_, cli::printable))
                requireTerminalSafe(line, "a line of the report");
    }

    const AlbumTable& table() const { return command_.table(); }

    BuildOutcome outcome;
    std::optional<std::string> index;
    bool swapped = false; ///< the music folder was replaced while it was read

private:
    void install(const Collection& collection)
    {
        fs_.addFolder(Music);
        for (const Collection::Entry& entry : collection.entries)
            fs_.add(entry.path, entry.attributes);
        if (collection.oldIndex)
            fs_.add(Music + "/ALBUMS.INF", platform::Attribute::Archive, *collection.oldIndex);
        for (const auto& [folder, error] : collection.unlistable)
            fs_.makeUnlistable(folder, error);
        for (const auto& [folder, error] : collection.broken)
            fs_.breakListing(folder, error);
        for (const auto& [entry, error] : collection.hiddenAttributes)
            fs_.hideAttributes(entry, error);
        if (collection.swappedAt)
            fs_.beforeListing(*collection.swappedAt, [this] {
                fs_.remove(Music);
                fs_.addFolder(Music);
                fs_.addFolder(Music + "/Altro");
            });
        fs_.setFreeSpace(collection.freeSpace);
        if (collection.failedWrite)
            fs_.failNextWrite(*collection.failedWrite);
    }

    platform::FakeFileSystem fs_;
    IndexBuildCommand command_{fs_, sharedCodec()};
    BuildReport report_;
};

bool isAlbum(const Collection::Entry& entry)
{
    return parentOf(entry.path) == Music && entry.attributes == Directory;
}

bool failsIn(const std::vector<std::pair<std::string, int>>& failing, const std::string& path)
{
    return std::any_of(failing.begin(), failing.end(), [&](const auto& failure) { return failure.first == path; });
}

// Whether anything a whole scan reads was made to fail: a folder it lists, or an entry whose
// attributes decide (any folder of the music folder, a folder named like a disc in an album).
bool readsAFailure(const Collection& collection)
{
    std::vector<std::string> listed{Music};
    for (const Collection::Entry& entry : collection.entries)
        if (isAlbum(entry))
            listed.push_back(entry.path);
    for (const std::string& folder : listed)
        if (failsIn(collection.unlistable, folder) || failsIn(collection.broken, folder))
            return true;
    for (const Collection::Entry& entry : collection.entries) {
        const std::string parent = parentOf(entry.path);
        const bool listedParent = std::find(listed.begin(), listed.end(), parent) != listed.end();
        const bool decisive = isFolder(entry) && (parent == Music || isDiscFolderName(nameOf(entry.path)));
        if (listedParent && decisive && failsIn(collection.hiddenAttributes, entry.path))
            return true;
    }
    return false;
}

// The album records a whole scan makes, stored name and disc count, sorted to compare.
std::vector<std::pair<std::string, std::int32_t>> expectedAlbums(const Collection& collection)
{
    std::vector<std::pair<std::string, std::int32_t>> albums;
    for (const Collection::Entry& album : collection.entries) {
        if (!isAlbum(album))
            continue;
        std::int32_t discs = 0;
        for (const Collection::Entry& entry : collection.entries)
            if (parentOf(entry.path) == album.path && entry.attributes == Directory
                && isDiscFolderName(nameOf(entry.path)))
                ++discs;
        albums.emplace_back(storedAlbumName(sharedCodec(), nameOf(album.path)).bytes, discs);
    }
    std::sort(albums.begin(), albums.end());
    return albums;
}

void checkWritten(const Collection& collection, const Run& run)
{
    const AlbumTable& table = run.table();
    require(run.index == table.fileImage(), "the index written is the table's image");
    require(table.albumCount() >= 1 && table.albumCount() <= AlbumTable::Slots, "1 to 200 records");
    require(!readsAFailure(collection), "a build that read a failure wrote an index");
    require(!run.swapped, "an index written after the music folder was replaced");
    require(collection.freeSpace >= std::int64_t{table.albumCount()} * 260, "written without room for it");

    IndexContents contents;
    require(readIndex(*run.index, contents) == IndexDefect::None, "the index reads back");
    require(static_cast<std::int32_t>(contents.albums.size()) == table.albumCount() - 1, "every record reads back");
    std::vector<std::pair<std::string, std::int32_t>> written;
    for (std::size_t i = 0; i < contents.albums.size(); ++i) {
        const IndexContents::Album& album = contents.albums[i];
        written.emplace_back(album.name, album.discFolders);
        if (i > 0)
            require(compareSortKeys(contents.albums[i - 1].name, album.name) <= 0, "albums in sort order",
                    {visible(contents.albums[i - 1].name), visible(album.name)});
    }
    std::sort(written.begin(), written.end());
    require(written == expectedAlbums(collection), "the albums of the collection, their discs counted");

    const std::string title = sharedCodec().toAnsi(collection.request.title);
    const bool titled = collection.request.hasTitle && !isBlankTitle(title);
    require(contents.hasTitle == titled, "the title record says whether there is a title");
    if (titled)
        require(contents.title == title.substr(0, 255), "the title as typed", {visible(contents.title)});
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel;
    using namespace brimsel::fuzz;
    FuzzedDataProvider bytes(data, size);
    const Collection collection = consumeCollection(bytes);
    const Run plain(collection, false);
    const Run reported(collection, true);

    require(plain.outcome == reported.outcome, "the report changes how the build ends");
    require(plain.table().fileImage() == reported.table().fileImage(), "the report changes the table");
    require(plain.index == reported.index, "the report changes what is written");
    if (plain.outcome == BuildOutcome::Written) {
        checkWritten(collection, plain);
        return 0;
    }
    // Nothing written: the old index as it was, unless the folder that held it is gone.
    if (plain.swapped)
        require(!plain.index, "the folder put in the music folder's place got an index");
    else
        require(plain.index == collection.oldIndex, "a build that did not write changed the index");
    return 0;
}
