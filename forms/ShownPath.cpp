#include "forms/ShownPath.h"

#include "platform/AnsiCodec.h"
#include "platform/FileSystem.h"

namespace brimsel::forms {
namespace {

// Calls `each` with every name of `path` after `from`, and `between` with every run of
// separators, in order.
template <class Name, class Separators>
void splitNames(std::string_view path, std::size_t from, PathStyle style, Name each, Separators between)
{
    std::size_t at = from;
    while (at < path.size()) {
        std::size_t end = at;
        const bool separators = isPathSeparator(path[at], style);
        while (end < path.size() && isPathSeparator(path[end], style) == separators)
            ++end;
        if (separators)
            between(path.substr(at, end - at));
        else
            each(path.substr(at, end - at));
        at = end;
    }
}

bool hasEntry(const platform::FileSystem& fs, const std::string& path)
{
    return fs.isFolder(path) || fs.fileExists(path).exists;
}

// `rest`, the names after `resolved` (a path on disk), found on disk name by name.
std::string resolveFrom(const platform::FileSystem& fs, std::string resolved, std::string_view rest,
                        const platform::AnsiCodec& codec, PathStyle style)
{
    splitNames(
        rest, 0, style,
        [&](std::string_view name) {
            std::string asWritten = resolved + std::string(name);
            if (!hasEntry(fs, asWritten)) {
                const std::string inCodePage = codec.toAnsi(name);
                if (inCodePage != name && !isUtf8(inCodePage) && hasEntry(fs, resolved + inCodePage)) {
                    resolved += inCodePage;
                    return;
                }
            }
            resolved = std::move(asWritten);
        },
        [&](std::string_view separators) { resolved += separators; });
    return resolved;
}

} // namespace

bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, least = 0x10000;
        else
            return false;
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string shownName(std::string_view name, const platform::AnsiCodec& codec)
{
    return isUtf8(name) ? std::string(name) : codec.toUtf8(name);
}

std::string shownPath(std::string_view path, const platform::AnsiCodec& codec, PathStyle style)
{
    const std::size_t root = pathRootLength(path, style);
    std::string shown(path.substr(0, root));
    splitNames(
        path, root, style, [&](std::string_view name) { shown += shownName(name, codec); },
        [&](std::string_view separators) { shown += separators; });
    return shown;
}

std::string pathOnDisk(const platform::FileSystem& fs, std::string_view text, const platform::AnsiCodec& codec,
                       PathStyle style)
{
    const std::size_t root = pathRootLength(text, style);
    return resolveFrom(fs, std::string(text.substr(0, root)), text.substr(root), codec, style);
}

std::string ShownPath::pathFor(const platform::FileSystem& fs, std::string_view text, const platform::AnsiCodec& codec,
                               PathStyle style) const
{
    if (!shown_.empty() && text.substr(0, shown_.size()) == shown_) {
        const std::string_view rest = text.substr(shown_.size());
        if (rest.empty())
            return path_;
        // Only whole names count: "/Musica" hands nothing on to "/Musica2".
        if (isPathSeparator(rest.front(), style) || isPathSeparator(shown_.back(), style))
            return resolveFrom(fs, path_, rest, codec, style);
    }
    return pathOnDisk(fs, text, codec, style);
}

} // namespace brimsel::forms
