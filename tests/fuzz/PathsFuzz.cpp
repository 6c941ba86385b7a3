// The path module (platform/Paths.h) in both styles. The fuzzed bytes are a style, chosen by
// the first byte's lowest bit ("P" POSIX, "W" Windows), then up to three strings between NUL
// bytes: a path, a name and another path.
//
// Checked: a root is a root of its own and has no parent; a parent is a start of its path and
// shorter, the path lies in it, and the chain of parents ends; the folder part ends where the
// last name begins; joining a name adds one separator at most, the result lies in the folder and
// its parent is the folder again; every path lies in itself, "lies in" is transitive and, on
// Windows, blind to case and to which slash was used; folding keeps the size, is idempotent
// and leaves no capital it is meant to fold.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace brimsel::fuzz {
namespace {

using platform::PathStyle;

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool hasSeparator(std::string_view text, PathStyle style)
{
    return std::any_of(text.begin(), text.end(), [style](char c) { return platform::isPathSeparator(c, style); });
}

void checkRootAndParents(const std::string& path, PathStyle style)
{
    const std::size_t root = platform::pathRootLength(path, style);
    require(root <= path.size(), "a root lies within its path", {path});
    const std::string rootPart = path.substr(0, root);
    require(platform::pathRootLength(rootPart, style) == root, "a root is a root of its own", {path});
    require(platform::parentFolderOf(rootPart, style).empty(), "a root has no parent", {path});

    std::string current = path;
    for (std::size_t steps = 0; !current.empty(); ++steps) {
        const std::string parent = platform::parentFolderOf(current, style);
        require(startsWith(current, parent) && parent.size() < current.size(),
                "a parent is a shorter start of its path", {current, parent});
        require(parent.empty() || parent.size() >= root, "a parent keeps the root", {current, parent});
        require(parent.empty() || platform::pathLiesIn(current, parent, style), "a path lies in its parent",
                {current, parent});
        require(steps <= path.size(), "the chain of parents ends", {path});
        current = parent;
    }

    const std::string folder = platform::folderPartOf(path, style);
    const bool drive = style == PathStyle::Windows && folder.size() == 2 && folder[1] == ':';
    require(startsWith(path, folder) && !hasSeparator(std::string_view(path).substr(folder.size()), style)
                && (folder.empty() || drive || platform::isPathSeparator(folder.back(), style)),
            "the folder part ends where the last name begins", {path, folder});
}

void checkJoin(const std::string& folder, const std::string& name, PathStyle style)
{
    // A name is never empty and holds no separator; on Windows it holds no colon either, which
    // would make a drive of a folder's last letter.
    if (folder.empty() || name.empty() || hasSeparator(name, style)
        || (style == PathStyle::Windows && name.find(':') != std::string::npos))
        return;
    const std::string joined = platform::joinPath(folder, name, style);
    const bool separatorThere = platform::isPathSeparator(folder.back(), style);
    require(startsWith(joined, folder) && joined.size() == folder.size() + name.size() + (separatorThere ? 0 : 1)
                && joined.substr(joined.size() - name.size()) == name,
            "a join puts one separator at most between folder and name", {folder, name, joined});
    require(platform::pathLiesIn(joined, folder, style), "a joined path lies in its folder", {folder, name, joined});
    require(platform::folderPartOf(joined, style) == joined.substr(0, joined.size() - name.size()),
            "the folder part of a joined path is all but the name", {folder, name, joined});

    const std::string parent = platform::parentFolderOf(joined, style);
    const std::size_t joinedRoot = platform::pathRootLength(joined, style);
    if (parent.empty()) {
        // Only a name that completes a share's root ("\\server" and "share") has no folder above it.
        require(joinedRoot == joined.size(), "a joined path has its folder as parent", {folder, name, joined});
        return;
    }
    const std::string_view tail = std::string_view(joined).substr(std::min(parent.size(), joined.size()));
    require(startsWith(joined, parent) && tail.size() >= name.size() && tail.substr(tail.size() - name.size()) == name
                && std::all_of(tail.begin(), tail.end() - static_cast<std::ptrdiff_t>(name.size()),
                               [style](char c) { return platform::isPathSeparator(c, style); }),
            "the parent of a joined path is its folder", {folder, name, joined, parent});
    const std::size_t folderRoot = platform::pathRootLength(folder, style);
    if (!separatorThere && folderRoot < folder.size() && folderRoot == joinedRoot)
        require(parent == folder, "the parent of a joined path is its folder as written", {folder, name, parent});
}

std::string withBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

void checkLiesIn(const std::string& path, const std::string& other, PathStyle style)
{
    require(platform::pathLiesIn(path, path, style), "a path lies in itself", {path});
    const bool inside = platform::pathLiesIn(path, other, style);
    const std::string above = platform::parentFolderOf(other, style);
    if (inside && !above.empty())
        require(platform::pathLiesIn(path, above, style), "lying in is transitive", {path, other, above});
    if (style != PathStyle::Windows)
        return;
    require(inside == platform::pathLiesIn(platform::foldedName(path), other, style)
                && inside == platform::pathLiesIn(path, platform::foldedName(other), style),
            "on Windows, lying in is blind to case", {path, other});
    require(inside == platform::pathLiesIn(withBackslashes(path), other, style)
                && inside == platform::pathLiesIn(path, withBackslashes(other), style),
            "on Windows, lying in is blind to the kind of slash", {path, other});
}

// A capital that folding lowers: A to Z, and in UTF-8 the Latin-1 capitals but the
// multiplication sign.
bool foldsDown(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

void checkFolding(const std::string& name)
{
    const std::string folded = platform::foldedName(name);
    require(folded.size() == name.size(), "folding keeps the size", {name, folded});
    require(platform::foldedName(folded) == folded, "folding twice folds once", {name, folded});
    require(std::none_of(folded.begin(), folded.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
            "folding leaves no ASCII capital", {name, folded});
    if (!platform::utf8::isWellFormed(name, platform::utf8::Surrogates::Accept))
        return;
    require(platform::utf8::isWellFormed(folded, platform::utf8::Surrogates::Accept), "folded UTF-8 is UTF-8",
            {name, folded});
    std::string_view rest = folded;
    while (!rest.empty()) {
        char32_t c = 0;
        rest.remove_prefix(platform::utf8::decodeOne(rest, c, platform::utf8::Surrogates::Accept));
        require(!foldsDown(c), "folding leaves no Latin-1 capital", {name, folded});
    }
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel::fuzz;
    if (size == 0)
        return 0;
    const PathStyle style = (data[0] & 1) ? PathStyle::Windows : PathStyle::Posix;
    std::vector<std::string> parts = splitAtNul(bytesOf(data + 1, size - 1));
    parts.resize(3);
    const std::string& path = parts[0];

    checkRootAndParents(path, style);
    checkJoin(path, parts[1], style);
    checkLiesIn(path, parts[2], style);
    checkFolding(path);
    return 0;
}
