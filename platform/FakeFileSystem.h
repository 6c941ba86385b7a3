#pragma once

#include "FileSystem.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace brimsel::platform {

/// An in-memory file layer for the cases that real folders cannot show on a test machine:
/// attribute bits that POSIX has no notion of, folders that cannot be listed although the
/// tests run as root, entries whose attributes cannot be read, a chosen amount of free space,
/// writes that fail, and folders that go while they are read.
/// Paths use "/"; a relative path is taken from the current directory, which starts at "/".
/// "/" itself always exists. Like its attributes, its error numbers are Windows system error
/// codes.
class FakeFileSystem final : public FileSystem {
public:
    static constexpr int FileNotFound = 2; ///< ERROR_FILE_NOT_FOUND
    static constexpr int PathNotFound = 3; ///< ERROR_PATH_NOT_FOUND
    static constexpr int AccessDenied = 5; ///< ERROR_ACCESS_DENIED
    static constexpr int NotAFolder = 267; ///< ERROR_DIRECTORY

    FakeFileSystem();

    /// Adds an entry to its parent folder, which must exist; a folder's listing starts empty.
    void add(const std::string& path, AttributeSet attributes, std::string contents = {});
    void addFolder(const std::string& path) { add(path, Attribute::Directory); }
    /// Listing the folder `path`, or making it the current directory, fails with the Windows
    /// system error code `error`; 0 lists it again.
    void makeUnlistable(const std::string& path, int error)
    {
        if (error == 0)
            unlistable_.erase(path);
        else
            unlistable_[path] = error;
    }
    /// Listing the folder `path` delivers its entries and then breaks off with the Windows
    /// system error code `error`, as on a failing disk.
    void breakListing(const std::string& path, int error) { broken_[path] = error; }
    /// Reading the file `path` fails with the Windows system error code `error`.
    void makeUnreadable(const std::string& path, int error) { unreadable_[path] = error; }
    /// The attributes of the entry `path` cannot be read, with the Windows system error code
    /// `error`: a listing of its folder breaks off there where the entry is decisive, and shows
    /// it with what its kind tells otherwise.
    void hideAttributes(const std::string& path, int error) { hiddenAttributes_[path] = error; }
    /// Just before the folder `path` is listed, `change` runs once, as another program that
    /// changes the disk while a build reads it.
    void beforeListing(std::string path, std::function<void()> change)
    {
        beforeListing_ = std::make_pair(std::move(path), std::move(change));
    }
    void setFreeSpace(std::int64_t bytes) { freeSpace_ = bytes; }
    /// The volumes it reports; "/" alone, a fixed disk, until set.
    void setVolumes(std::vector<Volume> volumes) { volumes_ = std::move(volumes); }
    /// The next writeFile returns `result` and changes nothing.
    void failNextWrite(WriteResult result) { nextWrite_ = std::move(result); }
    /// Just before the next writeFile looks, another program writes the file `path`.
    void appearBeforeNextWrite(std::string path, std::string contents)
    {
        appearing_ = std::make_pair(std::move(path), std::move(contents));
    }
    /// Removes the entry `path`, and all a folder holds. A folder added again at that path is
    /// another folder: one opened before does not reach it.
    void remove(const std::string& path);

    /// The contents of a file, when it exists.
    std::optional<std::string> contents(const std::string& path) const;
    /// The folder last asked for its free space.
    const std::string& spaceQueriedFor() const { return spaceQueriedFor_; }

    std::string join(std::string_view folder, std::string_view name) const override;
    ListingStart list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const override;
    bool isFolder(std::string_view path) const override;
    Existence fileExists(std::string_view path) const override;
    std::unique_ptr<OpenFolder> openFolder(std::string_view path) override;
    ReadResult readFile(std::string_view path, std::size_t limit, FollowLink follow) const override;
    std::string currentDirectory() const override { return current_; }
    std::optional<IoError> changeDirectory(std::string_view path) override;
    std::vector<Volume> volumes() const override { return volumes_; }

private:
    friend class FakeOpenFolder;

    struct Entry {
        AttributeSet attributes = 0;
        std::string contents;
        unsigned identity = 0; ///< tells apart entries that had the same path one after the other
    };
    const Entry* find(std::string_view path) const;
    std::int64_t freeSpace(std::string_view path) const;
    WriteResult writeFile(std::string_view path, std::string_view contents, Replace replace);
    WriteRefusal refusalToWrite(std::string_view path) const;
    /// `path` made absolute and without "." and ".." steps.
    std::string absolute(std::string_view path) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::vector<std::string>, std::less<>> children_;
    std::map<std::string, int, std::less<>> unlistable_;
    std::map<std::string, int, std::less<>> unreadable_;
    std::map<std::string, int, std::less<>> broken_;
    std::map<std::string, int, std::less<>> hiddenAttributes_;
    mutable std::optional<std::pair<std::string, std::function<void()>>> beforeListing_;
    unsigned identities_ = 0;
    std::string current_ = "/";
    std::vector<Volume> volumes_{Volume{"/", {}, VolumeKind::Fixed}};
    std::int64_t freeSpace_ = std::int64_t{1} << 40;
    mutable std::string spaceQueriedFor_;
    std::optional<WriteResult> nextWrite_;
    std::optional<std::pair<std::string, std::string>> appearing_;
};

} // namespace brimsel::platform
