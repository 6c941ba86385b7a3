#pragma once

#include "Attributes.h"
#include "IoError.h"
#include "Volumes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::platform {

/// What a listing's caller needs of an entry, told from its name and kind alone.
enum class EntryNeed {
    /// Nothing: the entry is passed over, and nothing more is read of it.
    None,
    /// Its whole attribute set, on which the caller decides: an entry whose attributes cannot
    /// be read ends the listing, as what it is cannot be told.
    Decisive,
    /// As much as can be told, for a report: where its attributes cannot be read, the entry
    /// comes with those its kind tells, and the listing goes on.
    Shown,
};

/// Lets a caller rule an entry out from its name and kind alone, so that the listing reads no
/// attributes for it, or take it for a report only.
using EntrySieve = std::function<EntryNeed(std::string_view name, EntryKind kind)>;

/// One delivered entry: its name as the file system holds it (UTF-8 where names are text, the
/// bytes as they are otherwise) and its attribute set.
struct DirEntry {
    std::string name;
    AttributeSet attributes = 0;
    /// What the sieve asked for it (Decisive without a sieve).
    EntryNeed need = EntryNeed::Decisive;
    /// False only for an entry shown for a report whose attributes could not all be read:
    /// `attributes` then holds what its kind tells (a folder, a file, a link).
    bool attributesKnown = true;
};

/// An open folder listing; closed when destroyed.
class FolderListing {
public:
    virtual ~FolderListing() = default;
    /// Moves to the next delivered entry and fills `entry`; false at the end, or when the
    /// listing broke off (see error()).
    virtual bool next(DirEntry& entry) = 0;
    /// Once next() has returned false: 0 when the listing reached its end, else the system's
    /// error number that broke it off, so that a folder read in part is never taken for a
    /// whole one.
    virtual int error() const { return 0; }
    /// With error(): the decisive entry whose attributes could not be read, when that broke the
    /// listing off; empty when the listing itself failed.
    virtual std::string failedEntry() const { return {}; }
};

/// The start of a listing: the open listing, or the system's error number when the folder
/// could not be listed.
struct ListingStart {
    std::unique_ptr<FolderListing> listing;
    int error = 0;
};

/// Whether writing a file may replace one that is there.
enum class Replace {
    /// Only where no entry of that name is there when the new file is put in place: one that
    /// appeared since the caller looked is left as it is (WriteStatus::Exists).
    No,
    Yes,
};

/// The result of writing the index file.
enum class WriteStatus {
    Written,
    CannotCreate, ///< the file could not be created (or may not be replaced); nothing changed
    Failed,       ///< a write, flush, close or the final replace failed; nothing changed
    Exists,       ///< with Replace::No, an entry of that name was there; nothing changed
};

/// Why writing a file in a folder would be refused, told without writing anything.
enum class WriteRefusal {
    None,
    ReadOnlyFile,       ///< the file there is read-only, and is kept as the user marked it
    IsFolder,           ///< a folder has the name, and a folder is never replaced
    FolderNotWritable,  ///< this user may not add a file to the folder
    ReadOnlyFileSystem, ///< the folder lies on a read-only medium or mount
    NoFreeInode,        ///< the file system has room for no new file
    PathTooLong,        ///< the system cannot take the path whole
    ProtectedFile,      ///< the file there is marked immutable or append-only, even for root
    AppendOnlyFolder,   ///< the folder takes new entries, but none may be replaced or removed
    OtherUsersFile,     ///< another user's file, in a folder where only owners may replace theirs
};

/// Whether reading a file follows a symbolic link that the path's last name is.
enum class FollowLink { No, Yes };

struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    /// Set when status is Failed. With CannotCreate, the system's reason why the file may not
    /// be made or put in place, where the system gave one; code 0 when the layer refused by its
    /// own rule (a read-only index, a folder of that name, a path too long).
    IoError error;
};

/// The result of the existence test.
struct Existence {
    bool exists = false;
    std::optional<IoError> failure; ///< the system could not tell: the disk failed
};

/// The result of reading a file.
enum class ReadStatus {
    Read,
    NotAFile, ///< the path names a folder, a pipe, a device: nothing that is read as a file
    Failed,   ///< the file could not be opened or read
};

struct ReadResult {
    ReadStatus status = ReadStatus::Read;
    std::string bytes;      ///< the file's first bytes, at most as many as were asked for
    std::uint64_t size = 0; ///< the file's whole size
    IoError error;          ///< set when status is Failed
};

/// A folder held open from the first look at it to the last write in it, so that everything done
/// through it reaches that one folder, even when its path comes to name another meanwhile (a
/// sync tool or a user moving folders). Entries in it are named by their own names.
class OpenFolder {
public:
    virtual ~OpenFolder() = default;

    /// Lists the folder, as FileSystem::list lists one by its path.
    virtual ListingStart list(AttributeSet requested, const EntrySieve& sieve) const = 0;

    /// Lists the folder `name` in this one, the entry of that name as it is now; where the
    /// system lets it be told, a symbolic link that has taken the name is not followed.
    virtual ListingStart listFolder(std::string_view name, AttributeSet requested, const EntrySieve& sieve) const = 0;

    /// 0 while the path it was opened by names this folder still; else a system error number
    /// (for FileSystem::describeError) that says it does not: the folder was removed, moved away
    /// or replaced.
    virtual int placeError() const = 0;

    /// Bytes available to this user on the volume that holds the folder; -1 when unknown.
    virtual std::int64_t freeSpace() const = 0;

    /// Whether an entry `name` exists and does not carry the directory bit; or the error that
    /// kept the system from telling, which is never taken for "absent". Only what the entry is
    /// counts, never the hidden and system marks that Wine and Samba keep.
    virtual Existence fileExists(std::string_view name) const = 0;

    /// Reads at most `limit` bytes from the start of the file `name`, as FileSystem::readFile.
    virtual ReadResult readFile(std::string_view name, std::size_t limit, FollowLink follow) const = 0;

    /// Why writeFile would refuse to put a file named `name` here, found out without writing
    /// anything. A refusal that only the attempt shows (a disk that fails) is not foreseen.
    virtual WriteRefusal refusalToWrite(std::string_view name) const = 0;

    /// Creates the file `name` with `contents`, or with `replace` replaces the one there, so
    /// that a failure at any point leaves any earlier file exactly as it was. `contents` is
    /// written in one piece. An entry that is no regular file (a link, a device) is replaced
    /// itself, never what it leads to; a folder or a read-only file never is. A file that would
    /// be refused (refusalToWrite) is refused before anything is written. Where the folder's
    /// path no longer names it, the file is not put in place (Failed). Once the new file is in
    /// place, nothing is reported as a failure: what fails then (closing it after its contents
    /// are on disk) changes nothing there.
    virtual WriteResult writeFile(std::string_view name, std::string_view contents, Replace replace) = 0;
};

/// The few file operations that building the index needs. One implementation per system, and
/// an in-memory one for tests.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// `name` inside `folder`, with the system's separator and without doubling one that
    /// `folder` already ends with.
    virtual std::string join(std::string_view folder, std::string_view name) const = 0;

    /// Lists every entry of `folder` (the pattern "*.*"), passing over those that carry a
    /// hidden, system or volume-label bit not in `requested` and those that `sieve` rejects.
    virtual ListingStart list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const = 0;

    /// True when `path` names an existing folder (the directory bit alone is tested).
    virtual bool isFolder(std::string_view path) const = 0;

    /// Whether an entry named `path` exists and does not carry the directory bit; or the error
    /// that kept the system from telling, which is never taken for "absent".
    virtual Existence fileExists(std::string_view path) const = 0;

    /// Opens the folder `path` for a build, which may write through it; nothing when `path`
    /// names no existing folder (the same test as isFolder). A folder that this user may not
    /// list opens all the same, and its listing then fails with the system's reason.
    virtual std::unique_ptr<OpenFolder> openFolder(std::string_view path) = 0;

    /// Reads at most `limit` bytes from the start of the file `path` and tells its whole size,
    /// so that a caller can judge a file by its size without reading all of a large one. Only a
    /// regular file is opened at all: opening a device can have effects of its own. With
    /// FollowLink::No a symbolic link is not a file to be read.
    virtual ReadResult readFile(std::string_view path, std::size_t limit, FollowLink follow) const = 0;

    /// The process's current directory in the system's own form (an absolute path without a
    /// trailing separator, except at a root): where it was removed meanwhile, the path it had,
    /// as far as the system still tells it; empty when the system cannot tell.
    virtual std::string currentDirectory() const = 0;

    /// Makes `path`, which may be relative, the process's current directory. Returns the error
    /// when the system refuses; nothing changes then.
    virtual std::optional<IoError> changeDirectory(std::string_view path) = 0;

    /// The volumes present now that a user would pick a destination on, in the system's order;
    /// the system's own mounts (pseudo file systems and the like) are left out.
    virtual std::vector<Volume> volumes() const = 0;

    /// The file layer's error for a system error number that `list`, a listing or an open
    /// folder reported. By default the number is taken as a Windows system error code.
    virtual IoError describeError(int error) const { return IoError::fromCode(error); }

    /// What the system error number `error`, from `list`, a listing or an open folder, says of
    /// the folder. By default the number is taken as a Windows system error code.
    virtual ListingError classifyListingError(int error) const { return classifyWindowsListingError(error); }
};

} // namespace brimsel::platform
