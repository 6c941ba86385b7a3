/*
 * Takes paths apart and joins them as text alone, asking nothing of the system, by the rules of
 * the style passed in. pathRootLength marks the prefix that parentFolderOf must not cut into,
 * while folderPartOf and lastNameOf split at the last separator or the drive. pathLiesIn uses
 * foldedName to compare Windows paths. The views from lastNameOf and pathParts point into the
 * caller's string, which must outlive them.
 */
#include "Paths.h"

#include "Utf8.h"

#include <algorithm>

namespace brimsel::platform {

bool isPathSeparator(char c, PathStyle style)
{
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

char pathSeparator(PathStyle style)
{
    return style == PathStyle::Windows ? '\\' : '/';
}

std::size_t pathRootLength(std::string_view path, PathStyle style)
{
    if (style == PathStyle::Posix)
        return !path.empty() && path[0] == '/' ? 1 : 0;
    // "c:\a" gives 3, but "c:a" gives 2, as no separator follows the drive.
    if (path.size() >= 2 && path[1] == ':')
        return path.size() >= 3 && isPathSeparator(path[2], style) ? 3 : 2;
    if (path.size() >= 2 && isPathSeparator(path[0], style) && isPathSeparator(path[1], style)) {
        // A share: the server, the share's name and the separator after it.
        std::size_t end = path.find_first_of("\\/", 2);
        if (end != std::string_view::npos)
            end = path.find_first_of("\\/", end + 1);
        // In "\\server\share\a" the separator after the share is at index 14, so the root is 15
        // long; without that separator the whole path is root.
        return end == std::string_view::npos ? path.size() : end + 1;
    }
    // "\a": the root of the current drive.
    return !path.empty() && isPathSeparator(path[0], style) ? 1 : 0;
}

std::string joinPath(std::string_view folder, std::string_view name, PathStyle style)
{
    std::string path(folder);
    // An empty folder gets no separator, which would turn a relative name into a rooted one.
    if (!path.empty() && !isPathSeparator(path.back(), style))
        path += pathSeparator(style);
    path += name;
    return path;
}

std::string parentFolderOf(std::string_view path, PathStyle style)
{
    const std::size_t root = pathRootLength(path, style);
    std::size_t end = path.size();
    // Trailing separators go first, so "/a/b/" has the same parent as "/a/b".
    while (end > root && isPathSeparator(path[end - 1], style))
        --end;
    if (end <= root)
        return {};
    std::size_t nameStart = end;
    while (nameStart > root && !isPathSeparator(path[nameStart - 1], style))
        --nameStart;
    std::size_t parentEnd = nameStart;
    // Drops the whole run before the name ("a//b" gives "a"), but stops at the root, so "/a" keeps
    // its "/".
    while (parentEnd > root && isPathSeparator(path[parentEnd - 1], style))
        --parentEnd;
    return std::string(path.substr(0, parentEnd));
}

std::string folderPartOf(std::string_view path, PathStyle style)
{
    for (std::size_t end = path.size(); end > 0; --end)
        if (isPathSeparator(path[end - 1], style))
            return std::string(path.substr(0, end));
    if (style == PathStyle::Windows && path.size() >= 2 && path[1] == ':')
        return std::string(path.substr(0, 2));
    return {};
}

std::string_view lastNameOf(std::string_view path, PathStyle style)
{
    // The folder part is a prefix of the path, so its length is where the name starts.
    return path.substr(folderPartOf(path, style).size());
}

std::vector<PathPart> pathParts(std::string_view path, PathStyle style)
{
    std::vector<PathPart> parts;
    std::size_t at = 0;
    while (at < path.size()) {
        // The first character sets the kind of the run: "a//b" gives "a", "//" and "b".
        const bool separators = isPathSeparator(path[at], style);
        std::size_t end = at;
        while (end < path.size() && isPathSeparator(path[end], style) == separators)
            ++end;
        parts.push_back(PathPart{path.substr(at, end - at), separators});
        at = end;
    }
    return parts;
}

std::string foldedName(std::string_view name)
{
    // Capital and small letters lie 0x20 apart in both ranges, so C3 80 becomes C3 A0 and the
    // length in bytes stays the same.
    std::string text;
    text.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        const std::size_t length = utf8::decodeOne(name.substr(i), c, utf8::Surrogates::Accept);
        if (length == 0) {
            // A byte that starts no character is kept alone.
            text += name[i++];
            continue;
        }
        // The ASCII and Latin-1 capitals, but for the multiplication sign.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            utf8::append(text, c + 0x20);
        else
            text += name.substr(i, length);
        i += length;
    }
    return text;
}

bool pathLiesIn(std::string_view path, std::string_view folder, PathStyle style)
{
    std::string inner(path);
    std::string outer(folder);
    // The slashes must be replaced before the drive test, which looks for "\" alone and would give
    // "c:/a" a second separator.
    if (style == PathStyle::Windows) {
        inner = foldedName(inner);
        outer = foldedName(outer);
        std::replace(inner.begin(), inner.end(), '/', '\\');
        std::replace(outer.begin(), outer.end(), '/', '\\');
        // "c:name" lies in "c:", its parent, and in the drive's root as "c:\name" does.
        for (std::string* drivePath : {&inner, &outer})
            if (drivePath->size() > 2 && (*drivePath)[1] == ':' && (*drivePath)[2] != '\\')
                drivePath->insert(2, 1, '\\');
    }
    // With a separator ending both, the prefix test stops at whole names: "/ab/" does not begin
    // with "/a/", yet "/a" lies in itself.
    const char separator = pathSeparator(style);
    if (inner.empty() || inner.back() != separator)
        inner += separator;
    if (outer.empty() || outer.back() != separator)
        outer += separator;
    return inner.compare(0, outer.size(), outer) == 0;
}

} // namespace brimsel::platform
