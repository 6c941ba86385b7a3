#pragma once

// Paths as the two systems write them, for every part of the program that takes one apart:
// POSIX ("/a/b", root "/") and Windows ("c:\a\b", root "c:\" or "c:", shares
// "\\server\share\", "/" taken as well as "\", names compared without regard to case). Paths
// are the file layer's strings (UTF-8, or bytes that are not).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::platform {

enum class PathStyle { Posix, Windows };

/// The style of the system being built for.
#ifdef _WIN32
constexpr PathStyle NativePathStyle = PathStyle::Windows;
#else
constexpr PathStyle NativePathStyle = PathStyle::Posix;
#endif

/// Whether `c` separates folders in paths of `style`.
bool isPathSeparator(char c, PathStyle style = NativePathStyle);

/// The separator that `style` writes.
char pathSeparator(PathStyle style = NativePathStyle);

/// The length of the root that begins `path`: "/" on POSIX; "c:\" (or "c:"), "\\server\share\",
/// or "\" (the current drive's) on Windows. 0 for a relative path.
std::size_t pathRootLength(std::string_view path, PathStyle style = NativePathStyle);

/// `name` inside `folder`, with the style's separator and without doubling one that `folder`
/// already ends with ("c:" gives "c:\name", that drive's root). An empty folder gives the name.
std::string joinPath(std::string_view folder, std::string_view name, PathStyle style = NativePathStyle);

/// The folder above `path`: the path without its last name, keeping the separator of a root
/// ("/a/b" gives "/a", "/a" gives "/", "c:\a" gives "c:\"). Empty for a root, and for a name
/// with no folder above it.
std::string parentFolderOf(std::string_view path, PathStyle style = NativePathStyle);

/// Everything of `path` up to and including its last separator, or its drive ("c:" of
/// "c:name"); empty for a bare name.
std::string folderPartOf(std::string_view path, PathStyle style = NativePathStyle);

/// The last name of `path`: what follows its last separator (or its drive, "name" of
/// "c:name"); empty when it ends with a separator.
std::string_view lastNameOf(std::string_view path, PathStyle style = NativePathStyle);

/// A stretch of a path: one name, or one run of separators.
struct PathPart {
    std::string_view text;
    bool separators = false;
};

/// The names of `path` and the runs of separators between them, in order, taken from its start
/// as it stands (a caller that keeps the root apart passes what follows it).
std::vector<PathPart> pathParts(std::string_view path, PathStyle style = NativePathStyle);

/// True when `path` is `folder` or lies inside it, names compared as `style` compares them.
bool pathLiesIn(std::string_view path, std::string_view folder, PathStyle style = NativePathStyle);

/// `name` with its ASCII and Latin-1 letters (UTF-8 C3 80 to C3 9E) in lower case, byte for
/// byte otherwise: how Windows names that differ in case alone are made equal.
std::string foldedName(std::string_view name);

} // namespace brimsel::platform
