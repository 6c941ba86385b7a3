#pragma once

#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>

namespace brimsel::test {

/// A fresh folder under the system's temporary folder, removed with all it holds when the
/// object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    /// `relative` inside this folder.
    std::string operator/(std::string_view relative) const;

    /// Makes the folder `relative` and any missing parents; returns its path.
    std::string mkdir(std::string_view relative, mode_t mode = 0755) const;
    /// Writes a file (and any missing parent folders); returns its path.
    std::string write(std::string_view relative, std::string_view contents = {}, mode_t mode = 0644) const;

private:
    std::string path_;
};

/// Files of this process may not grow past `bytes` from now on, as on a full disk: a write
/// that reaches the limit comes up short instead of killing the process. For a child process.
void limitFileSize(rlim_t bytes);

/// The whole contents of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

/// The names in a folder, sorted, without "." and "..".
std::string listNames(const std::string& folder);

} // namespace brimsel::test
