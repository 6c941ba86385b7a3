#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/types.h>
#endif

namespace brimsel::test {

#ifdef _WIN32
/// Windows attribute bits (FILE_ATTRIBUTE_...) that an entry is given once it is made; none
/// leaves the entry as the system made it.
struct Attributes {
    unsigned long bits = 0;
};
#endif

/// A fresh folder under the system's temporary folder, removed with all it holds when the
/// object goes. Paths go in and come out as the file layer takes them: UTF-8 (or, on POSIX, any
/// bytes), with the system's separator; a "/" in a relative path is taken as that separator.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    /// `relative` inside this folder.
    std::string operator/(std::string_view relative) const;

#ifdef _WIN32
    /// Makes the folder `relative` and any missing parents, then gives it `attributes`;
    /// returns its path.
    std::string mkdir(std::string_view relative, Attributes attributes = {}) const;
    /// Writes a file (and any missing parent folders), then gives it `attributes`; returns its
    /// path.
    std::string write(std::string_view relative, std::string_view contents = {}, Attributes attributes = {}) const;
    /// `relative` inside this folder (the folder itself when empty) in the form the wide API
    /// takes.
    std::wstring wide(std::string_view relative = {}) const;
#else
    /// Makes the folder `relative` and any missing parents, then gives it `mode`; returns its
    /// path.
    std::string mkdir(std::string_view relative, mode_t mode = 0755) const;
    /// Writes a file (and any missing parent folders), then gives it `mode`; returns its path.
    std::string write(std::string_view relative, std::string_view contents = {}, mode_t mode = 0644) const;
#endif

private:
    std::string path_;
};

/// What makes an entry read-only, for TempDir::write and TempDir::mkdir. Not every Windows file
/// system keeps the bit on a folder (Wine keeps none).
#ifdef _WIN32
inline constexpr Attributes ReadOnlyFile{0x1}; // FILE_ATTRIBUTE_READONLY
inline constexpr Attributes ReadOnlyFolder{0x1};
#else
inline constexpr mode_t ReadOnlyFile = 0444;
inline constexpr mode_t ReadOnlyFolder = 0555;
#endif

/// Makes a folder that the system reports as hidden and returns its path. On POSIX the name must
/// start with "." for that; Windows hides a folder by its attribute alone.
std::string mkdirHidden(const TempDir& dir, std::string_view relative);

/// A path as the file layer takes it, in std::filesystem's form: the same bytes on POSIX, the
/// name the wide API opens on Windows.
std::filesystem::path nativePath(std::string_view path);

/// The whole contents of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

/// The names in a folder, sorted, joined by " ", without "." and "..".
std::string listNames(const std::string& folder);

/// Removes `path` and all it holds, read-only entries included; a link is removed, not
/// followed.
void removeTree(const std::string& path);

#ifndef _WIN32
/// Files of this process may not grow past `bytes` from now on, as on a full disk: a write
/// that reaches the limit comes up short instead of killing the process. For a child process.
void limitFileSize(rlim_t bytes);
#endif

} // namespace brimsel::test
