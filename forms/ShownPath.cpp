/*
 * Converts between the bytes a path has on disk and the text a window shows for it. Going out,
 * shownPath() decodes the names that are not UTF-8 and leaves root and separators alone. Coming
 * back, ShownPath::pathFor() tries the pair it holds and otherwise leaves the text to
 * pathOnDisk(); both find further names through resolveFrom(), which asks the file system name by
 * name from the left.
 */
#include "forms/ShownPath.h"

#include "platform/AnsiCodec.h"
#include "platform/FileSystem.h"
#include "platform/Utf8.h"

namespace brimsel::forms {
namespace {

// Calls `each` with every name of `path` after `from`, and `between` with every run of
// separators, in order.
template <class Name, class Separators>
void splitNames(std::string_view path, std::size_t from, platform::PathStyle style, Name each, Separators between)
{
    for (const platform::PathPart& part : platform::pathParts(path.substr(from), style)) {
        if (part.separators)
            between(part.text);
        else
            each(part.text);
    }
}

bool hasEntry(const platform::FileSystem& fs, const std::string& path)
{
    return fs.isFolder(path) || fs.fileExists(path).exists;
}

// `rest`, the names after `resolved` (a path on disk), found on disk name by name.
std::string resolveFrom(const platform::FileSystem& fs, std::string resolved, std::string_view rest,
                        const platform::AnsiCodec& codec, platform::PathStyle style)
{
    // `resolved` carries the bytes chosen so far, so a name below a Latin-1 folder is looked up in
    // that folder, not under its shown spelling.
    splitNames(
        rest, 0, style,
        [&](std::string_view name) {
            std::string asWritten = resolved + std::string(name);
            if (!hasEntry(fs, asWritten)) {
                const std::string inCodePage = codec.toAnsi(name);
                // An ASCII name is the same in both forms and needs no second lookup. A code page
                // form that is itself UTF-8 is passed over, since shownName() would have shown
                // those bytes undecoded.
                if (inCodePage != name && !platform::utf8::isWellFormed(inCodePage)
                    && hasEntry(fs, resolved + inCodePage)) {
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

std::string shownName(std::string_view name, const platform::AnsiCodec& codec)
{
    return platform::utf8::isWellFormed(name) ? std::string(name) : codec.toUtf8(name);
}

std::string shownPath(std::string_view path, const platform::AnsiCodec& codec, platform::PathStyle style)
{
    const std::size_t root = platform::pathRootLength(path, style);
    std::string shown(path.substr(0, root));
    splitNames(
        path, root, style, [&](std::string_view name) { shown += shownName(name, codec); },
        [&](std::string_view separators) { shown += separators; });
    return shown;
}

std::string pathOnDisk(const platform::FileSystem& fs, std::string_view text, const platform::AnsiCodec& codec,
                       platform::PathStyle style)
{
    const std::size_t root = platform::pathRootLength(text, style);
    return resolveFrom(fs, std::string(text.substr(0, root)), text.substr(root), codec, style);
}

std::string ShownPath::pathFor(const platform::FileSystem& fs, std::string_view text, const platform::AnsiCodec& codec,
                               platform::PathStyle style) const
{
    // An empty `shown_` would match the start of any text, so it is ruled out first.
    if (!shown_.empty() && text.substr(0, shown_.size()) == shown_) {
        // With "/Café" held for "/Caf\xE9", the text "/Café/Live" leaves "/Live", which is looked
        // up below "/Caf\xE9".
        const std::string_view rest = text.substr(shown_.size());
        if (rest.empty())
            return path_;
        // Only whole names count: "/Musica" hands nothing on to "/Musica2".
        if (platform::isPathSeparator(rest.front(), style) || platform::isPathSeparator(shown_.back(), style))
            return resolveFrom(fs, path_, rest, codec, style);
    }
    return pathOnDisk(fs, text, codec, style);
}

} // namespace brimsel::forms
