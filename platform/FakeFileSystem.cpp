/*
 * Keeps a small disk in two maps, one from absolute path to entry and one from folder path to the
 * names in it, in the order they were added. Lookups first bring a path to one absolute form, and
 * add and remove change both maps together, so a listed name has its entry. Failures and changes
 * are planted ahead of time and consulted as the operations run. An open folder holds a path and
 * an identity number; comparing that number with the entry now at the path tells whether the
 * folder is still the same one.
 */
#include "FakeFileSystem.h"

#include "Paths.h"

#include <algorithm>
#include <stdexcept>

namespace brimsel::platform {
namespace {

// Gives the parent folder and the entry's own name: "/a/b" becomes "/a" and "b". A relative path,
// or one with no last name, throws instead of being stored under a key that lookups would miss.
std::pair<std::string, std::string> split(const std::string& path)
{
    const std::string_view name = lastNameOf(path, PathStyle::Posix);
    if (pathRootLength(path, PathStyle::Posix) == 0 || name.empty())
        throw std::invalid_argument("not an absolute path to an entry: " + path);
    return {parentFolderOf(path, PathStyle::Posix), std::string(name)};
}

class FakeListing final : public FolderListing {
public:
    FakeListing(std::vector<DirEntry> entries, int error, std::string failedEntry)
        : entries_(std::move(entries)), error_(error), failedEntry_(std::move(failedEntry))
    {
    }
    bool next(DirEntry& entry) override
    {
        if (position_ == entries_.size())
            return false;
        entry = entries_[position_++];
        return true;
    }
    // Stays 0 while entries are left, so a planted error shows only after the entries that precede
    // it have been handed out; with no entries it shows at once.
    int error() const override { return position_ == entries_.size() ? error_ : 0; }
    std::string failedEntry() const override { return position_ == entries_.size() ? failedEntry_ : std::string(); }

private:
    std::vector<DirEntry> entries_;
    std::size_t position_ = 0;
    int error_;
    std::string failedEntry_;
};

} // namespace

// The folder as it was when opened: reached by its path for as long as the path names it.
class FakeOpenFolder final : public OpenFolder {
public:
    // Keeps a reference to the file system, which must outlive this folder, and the identity the
    // entry had at opening.
    FakeOpenFolder(FakeFileSystem& fs, std::string path, unsigned identity)
        : fs_(fs), path_(std::move(path)), identity_(identity)
    {
    }

    ListingStart list(AttributeSet requested, const EntrySieve& sieve) const override
    {
        // Listing comes before the place check because a change planted with beforeListing runs
        // inside it; checked the other way round, a folder removed by that change would go
        // unnoticed.
        ListingStart start = fs_.list(path_, requested, sieve);
        // Gone by the time it is read, as a removed folder reads on a real system.
        if (const int moved = placeError())
            return ListingStart{nullptr, moved};
        return start;
    }
    ListingStart listFolder(std::string_view name, AttributeSet requested, const EntrySieve& sieve) const override
    {
        ListingStart start = fs_.list(fs_.join(path_, name), requested, sieve);
        // This tests the outer folder, not `name`; a missing `name` has already been reported by
        // the listing itself.
        if (const int moved = placeError())
            return ListingStart{nullptr, moved};
        return start;
    }
    int placeError() const override
    {
        // The path alone is not enough: a folder opened with identity 4, removed and added again
        // has a higher number, so the old handle gets FileNotFound.
        const FakeFileSystem::Entry* now = fs_.find(path_);
        return now && now->identity == identity_ ? 0 : FakeFileSystem::FileNotFound;
    }
    std::int64_t freeSpace() const override { return fs_.freeSpace(path_); }
    Existence fileExists(std::string_view name) const override { return fs_.fileExists(fs_.join(path_, name)); }
    ReadResult readFile(std::string_view name, std::size_t limit, FollowLink follow) const override
    {
        return fs_.readFile(fs_.join(path_, name), limit, follow);
    }
    WriteRefusal refusalToWrite(std::string_view name) const override
    {
        return fs_.refusalToWrite(fs_.join(path_, name));
    }
    WriteResult writeFile(std::string_view name, std::string_view contents, Replace replace) override
    {
        // Checked before the file system's writeFile is called, so a planted write result or
        // appearing file is not used up by a write to a folder that is gone.
        if (const int moved = placeError())
            return WriteResult{WriteStatus::Failed, IoError::fromCode(moved)};
        return fs_.writeFile(fs_.join(path_, name), contents, replace);
    }

private:
    FakeFileSystem& fs_;
    std::string path_;
    unsigned identity_;
};

FakeFileSystem::FakeFileSystem()
{
    // The root is stored directly because add needs a parent folder and a name, and the root has
    // neither.
    entries_["/"] = Entry{Attribute::Directory, {}, ++identities_};
    children_["/"];
}

void FakeFileSystem::add(const std::string& path, AttributeSet attributes, std::string contents)
{
    const auto [parent, name] = split(path);
    const auto folder = children_.find(parent);
    if (folder == children_.end())
        throw std::invalid_argument("no folder " + parent);
    // This test must come before the entry is stored, or the name would never be new. Adding a
    // path again replaces the entry without listing its name twice.
    if (!entries_.count(path))
        folder->second.push_back(name);
    // A fresh number even for a path already present, so handles to the earlier entry no longer
    // match.
    entries_[path] = Entry{attributes, std::move(contents), ++identities_};
    // Gives a new folder an empty list of names, which is what makes it listable; a folder added
    // again keeps the names it had.
    if (attributes & Attribute::Directory)
        children_[path];
}

std::string FakeFileSystem::absolute(std::string_view path) const
{
    // An empty path names nothing, as on the real systems.
    if (path.empty())
        return {};
    std::vector<std::string_view> steps;
    const std::string whole = pathRootLength(path, PathStyle::Posix) != 0 ? std::string(path) : join(current_, path);
    // Resolves the steps from left to right: with "/a/b" current, "../c/./d" becomes "/a/c/d". A
    // ".." at the root is ignored, so "/../x" is "/x".
    for (const PathPart& part : pathParts(whole, PathStyle::Posix)) {
        if (part.separators || part.text == ".")
            continue;
        if (part.text != "..")
            steps.push_back(part.text);
        else if (!steps.empty())
            steps.pop_back();
    }
    std::string result;
    for (const std::string_view step : steps)
        result += "/" + std::string(step);
    return result.empty() ? "/" : result;
}

const FakeFileSystem::Entry* FakeFileSystem::find(std::string_view path) const
{
    const auto found = entries_.find(absolute(path));
    return found == entries_.end() ? nullptr : &found->second;
}

std::optional<std::string> FakeFileSystem::contents(const std::string& path) const
{
    const Entry* entry = find(path);
    if (!entry || (entry->attributes & Attribute::Directory))
        return std::nullopt;
    return entry->contents;
}

std::string FakeFileSystem::join(std::string_view folder, std::string_view name) const
{
    return joinPath(folder, name, PathStyle::Posix);
}

ListingStart FakeFileSystem::list(std::string_view path, AttributeSet requested, const EntrySieve& sieve) const
{
    const std::string folder = absolute(path);
    if (beforeListing_ && beforeListing_->first == folder) {
        // Moved out and cleared before it runs, so the change happens once and may itself list
        // this folder or plant another change. The lookups below come after it and see its effect.
        const std::function<void()> change = std::move(beforeListing_->second);
        beforeListing_.reset();
        change();
    }
    if (const auto failure = unlistable_.find(folder); failure != unlistable_.end())
        return ListingStart{nullptr, failure->second};
    const auto names = children_.find(folder);
    // A path that has an entry but no list of names is not a folder (267); one without an entry is
    // not found (3).
    if (names == children_.end())
        return ListingStart{nullptr, find(folder) ? NotAFolder : PathNotFound};

    std::vector<DirEntry> delivered;
    // Offers an entry; false when its attributes could not be read and that ends the listing.
    auto offer = [&](const std::string& name, AttributeSet attributes, int hidden) {
        const EntryKind kind = entryKindOf(attributes);
        const EntryNeed need = sieve ? sieve(name, kind) : EntryNeed::Decisive;
        // Decided before the unreadable attributes are considered, so an entry the sieve rules out
        // cannot break the listing off.
        if (need == EntryNeed::None)
            return true;
        if (hidden != 0 && need == EntryNeed::Decisive)
            return false;
        // For a report, only the kind survives: a hidden folder (18) is shown as a plain folder
        // (16), and so passes the filter below even when hidden entries were not requested.
        if (hidden != 0)
            attributes = attributesOfKind(kind);
        if (deliveredFor(attributes, requested))
            delivered.push_back(DirEntry{name, attributes, need, hidden == 0});
        return true;
    };
    // Like a Windows folder other than a drive's root, every folder here lists "." and "..".
    offer(".", Attribute::Directory, 0);
    offer("..", Attribute::Directory, 0);
    for (const std::string& name : names->second) {
        const std::string entry = join(folder, name);
        const auto hidden = hiddenAttributes_.find(entry);
        const int error = hidden == hiddenAttributes_.end() ? 0 : hidden->second;
        // Entries gathered so far are still delivered; the error and the failing name follow them.
        if (!offer(name, find(entry)->attributes, error))
            return ListingStart{std::make_unique<FakeListing>(std::move(delivered), error, name), 0};
    }
    const auto broken = broken_.find(folder);
    const int error = broken == broken_.end() ? 0 : broken->second;
    return ListingStart{std::make_unique<FakeListing>(std::move(delivered), error, std::string()), 0};
}

std::unique_ptr<OpenFolder> FakeFileSystem::openFolder(std::string_view path)
{
    const std::string folder = absolute(path);
    const Entry* entry = find(folder);
    // Planted listing errors are not consulted here, so an unlistable folder opens and fails only
    // when listed.
    if (!entry || !(entry->attributes & Attribute::Directory))
        return nullptr;
    return std::make_unique<FakeOpenFolder>(*this, folder, entry->identity);
}

bool FakeFileSystem::isFolder(std::string_view path) const
{
    const Entry* entry = find(path);
    return entry && (entry->attributes & Attribute::Directory);
}

std::int64_t FakeFileSystem::freeSpace(std::string_view path) const
{
    spaceQueriedFor_.assign(path);
    return freeSpace_;
}

Existence FakeFileSystem::fileExists(std::string_view path) const
{
    const Entry* entry = find(path);
    return Existence{entry && !(entry->attributes & Attribute::Directory), std::nullopt};
}

void FakeFileSystem::remove(const std::string& path)
{
    const std::string whole = absolute(path);
    const auto [parent, name] = split(whole);
    if (const auto folder = children_.find(whole); folder != children_.end()) {
        // Loops over a copy because each nested call erases its name from the original list. The
        // list itself goes only afterwards, since those calls look it up by the parent's path and
        // would create it anew.
        for (const std::string& child : std::vector<std::string>(folder->second))
            remove(join(whole, child));
        children_.erase(whole);
    }
    entries_.erase(whole);
    std::vector<std::string>& names = children_[parent];
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

WriteResult FakeFileSystem::writeFile(std::string_view path, std::string_view contents, Replace replace)
{
    // Runs first so that the new file is already there for the checks below; with Replace::No, the
    // write then ends in Exists.
    if (appearing_) {
        add(absolute(appearing_->first), Attribute::Archive, appearing_->second);
        appearing_.reset();
    }
    if (nextWrite_) {
        WriteResult result = std::move(*nextWrite_);
        nextWrite_.reset();
        return result;
    }
    // Refusals outrank Exists: a read-only file gives CannotCreate even with Replace::No.
    if (refusalToWrite(path) != WriteRefusal::None)
        return WriteResult{WriteStatus::CannotCreate, {}};
    if (find(path) && replace == Replace::No)
        return WriteResult{WriteStatus::Exists, {}};
    add(absolute(path), Attribute::Archive, std::string(contents));
    return WriteResult{};
}

WriteRefusal FakeFileSystem::refusalToWrite(std::string_view path) const
{
    const Entry* entry = find(path);
    // The folder test comes first, so a read-only folder (17) is reported as a folder.
    if (entry && (entry->attributes & Attribute::Directory))
        return WriteRefusal::IsFolder;
    if (entry && (entry->attributes & Attribute::ReadOnly))
        return WriteRefusal::ReadOnlyFile;
    return WriteRefusal::None;
}

ReadResult FakeFileSystem::readFile(std::string_view path, std::size_t limit, FollowLink) const
{
    const auto failed = [](int error) { return ReadResult{ReadStatus::Failed, {}, 0, IoError::fromCode(error)}; };
    if (const auto failure = unreadable_.find(absolute(path)); failure != unreadable_.end())
        return failed(failure->second);
    const Entry* entry = find(path);
    if (!entry)
        return failed(FileNotFound);
    if (entry->attributes & Attribute::Directory)
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};
    // The size is that of the whole file, whatever the limit: 10 bytes read with limit 4 give 4
    // bytes and size 10.
    return ReadResult{ReadStatus::Read, entry->contents.substr(0, limit), entry->contents.size(), {}};
}

std::optional<IoError> FakeFileSystem::changeDirectory(std::string_view path)
{
    const std::string folder = absolute(path);
    if (const auto failure = unlistable_.find(folder); failure != unlistable_.end())
        return IoError::fromCode(failure->second);
    if (!isFolder(folder))
        return IoError::fromCode(find(folder) ? NotAFolder : PathNotFound);
    // Reached only when nothing failed, so a refused change leaves the current directory as it
    // was.
    current_ = folder;
    return std::nullopt;
}

} // namespace brimsel::platform
