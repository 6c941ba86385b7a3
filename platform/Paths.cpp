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
    if (path.size() >= 2 && path[1] == ':')
        return path.size() >= 3 && isPathSeparator(path[2], style) ? 3 : 2;
    if (path.size() >= 2 && isPathSeparator(path[0], style) && isPathSeparator(path[1], style)) {
        // A share: the server, the share's name and the separator after it.
        std::size_t end = path.find_first_of("\\/", 2);
        if (end != std::string_view::npos)
            end = path.find_first_of("\\/", end + 1);
        return end == std::string_view::npos ? path.size() : end + 1;
    }
    // "\a": the root of the current drive.
    return !path.empty() && isPathSeparator(path[0], style) ? 1 : 0;
}

std::string joinPath(std::string_view folder, std::string_view name, PathStyle style)
{
    std::string path(folder);
    if (!path.empty() && !isPathSeparator(path.back(), style))
        path += pathSeparator(style);
    path += name;
    return path;
}

std::string parentFolderOf(std::string_view path, PathStyle style)
{
    const std::size_t root = pathRootLength(path, style);
    std::size_t end = path.size();
    while (end > root && isPathSeparator(path[end - 1], style))
        --end;
    if (end <= root)
        return {};
    std::size_t nameStart = end;
    while (nameStart > root && !isPathSeparator(path[nameStart - 1], style))
        --nameStart;
    std::size_t parentEnd = nameStart;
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

std::string foldedName(std::string_view name)
{
    std::string text(name);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'A' && byte <= 'Z') {
            text[i] = static_cast<char>(byte + 32);
        } else if (byte == 0xC3 && i + 1 < text.size()
                   && utf8::isContinuation(static_cast<unsigned char>(text[i + 1]))) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // Latin-1's capitals, but for the multiplication sign.
            if (next <= 0x9E && next != 0x97)
                text[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
    return text;
}

bool pathLiesIn(std::string_view path, std::string_view folder, PathStyle style)
{
    std::string inner(path);
    std::string outer(folder);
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
    const char separator = pathSeparator(style);
    if (inner.empty() || inner.back() != separator)
        inner += separator;
    if (outer.empty() || outer.back() != separator)
        outer += separator;
    return inner.compare(0, outer.size(), outer) == 0;
}

} // namespace brimsel::platform
