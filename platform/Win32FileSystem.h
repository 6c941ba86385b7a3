#pragma once

#include "FileSystem.h"

#include <functional>

namespace brimsel::platform {

/// The file layer on Windows, through the wide API so that no name is lost to the ANSI code
/// page on the way in. Attribute sets are the system's own; names are delivered as UTF-8 (a
/// lone surrogate kept as Win32Text.h says), so a name read from a folder opens that folder.
class Win32FileSystem final : public FileSystem {
public:
    /// Waits before try `attempt` (from 1) of the final replace, which another program may
    /// hold up for a moment by keeping the old index open.
    using RetryWait = std::function<void(int attempt)>;

    /// How often the final replace is tried in all, and the waits between tries: about a
    /// second in all.
    static constexpr int ReplaceAttempts = 5;
    static constexpr unsigned FirstRetryWaitMs = 50;

    Win32FileSystem();
    /// A file layer whose retries wait through `wait` instead of sleeping.
    explicit Win32FileSystem(RetryWait wait);

    std::string join(std::string_view folder, std::string_view name) const override;
    ListingStart list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const override;
    bool isFolder(std::string_view path) const override;
    Existence fileExists(std::string_view path) const override;
    std::unique_ptr<OpenFolder> openFolder(std::string_view path) override;
    ReadResult readFile(std::string_view path, std::size_t limit, FollowLink follow) const override;
    std::string currentDirectory() const override;
    std::optional<IoError> changeDirectory(std::string_view path) override;
    std::vector<Volume> volumes() const override;

    /// Waits before try `attempt` of the final replace.
    void waitBeforeTry(int attempt) const { wait_(attempt); }

private:
    RetryWait wait_;
};

/// Bytes available to this user on the volume that holds `path`; -1 when unknown.
std::int64_t freeSpaceAt(std::string_view path);

/// The most characters the system's file routines take in a path, less the terminating zero.
constexpr std::size_t MaxPathCharacters = 259;

} // namespace brimsel::platform
