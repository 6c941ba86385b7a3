#pragma once

#include <string>
#include <string_view>

namespace brimsel::test {

/// A fresh folder under the user's temporary folder, made and removed through the wide API,
/// so that names outside the ANSI code page and entries carrying read-only, hidden or system
/// attributes come and go like any other.
class Win32TempFolder {
public:
    Win32TempFolder();
    ~Win32TempFolder();
    Win32TempFolder(const Win32TempFolder&) = delete;
    Win32TempFolder& operator=(const Win32TempFolder&) = delete;

    const std::wstring& wide() const { return path_; }
    /// The folder's path as UTF-8, as the file layer takes it.
    std::string path() const;
    /// `relative` inside this folder.
    std::wstring operator/(std::wstring_view relative) const;

    /// Makes the folder `relative` and any missing parents, then gives it `attributes` when
    /// they are not 0; returns its path.
    std::wstring mkdir(std::wstring_view relative, unsigned long attributes = 0) const;
    /// Writes a file; returns its path.
    std::wstring write(std::wstring_view relative, std::string_view contents = {}, unsigned long attributes = 0) const;

private:
    std::wstring path_;
};

/// Removes `path` and all it holds, whatever their attributes.
void removeTree(const std::wstring& path);

/// The whole contents of a file; empty when it cannot be read.
std::string readWholeFile(const std::wstring& path);

/// The names in a folder, sorted, joined by " ", without "." and "..".
std::string namesIn(const std::wstring& folder);

} // namespace brimsel::test
