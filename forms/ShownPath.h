#pragma once

// How a window shows the names and paths of the file layer, and how a shown or typed path
// becomes the path on disk again. The file layer keeps a name's bytes as the disk has them; a
// name that is not UTF-8 (a Latin-1 name copied from an old FAT medium) would show as "?"
// marks and could not be typed back. Such a name shows decoded from the player's code page,
// Windows-1252, which is what it most likely is; and a path a dialog hands to a text field
// keeps the bytes it stands for beside the text, so it comes back exact.
#include "platform/Paths.h"

#include <string>
#include <string_view>

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::forms {

/// What a window shows for a name: the name itself when it is UTF-8, otherwise its bytes
/// decoded from the player's code page ("Caf\xE9" shows as "Café").
std::string shownName(std::string_view name, const platform::AnsiCodec& codec);

/// What a window shows for a path: its root as it is, and each name as shownName() shows it.
std::string shownPath(std::string_view path, const platform::AnsiCodec& codec,
                      platform::PathStyle style = platform::NativePathStyle);

/// The path on disk that `text`, a path as shown or typed, names. Name by name: the name as
/// written where the disk has an entry of that name; otherwise its bytes in the player's code
/// page where the disk has an entry of those (the name shownName() showed); otherwise the
/// name as written, so that a path that names nothing stays as it was typed.
std::string pathOnDisk(const platform::FileSystem& fs, std::string_view text, const platform::AnsiCodec& codec,
                       platform::PathStyle style = platform::NativePathStyle);

/// A path that a dialog handed to a text field as the text it shows for it. While the field
/// holds exactly that text, or that text followed by further names, it names that path byte for
/// byte, even where two folders show alike (a UTF-8 "Café" beside a Latin-1 one). Any other
/// text is a path typed by hand, found on disk by pathOnDisk().
class ShownPath {
public:
    ShownPath() = default;
    ShownPath(std::string shown, std::string path) : shown_(std::move(shown)), path_(std::move(path)) {}

    const std::string& shown() const { return shown_; }
    const std::string& path() const { return path_; }

    /// The path on disk that the field's `text` names.
    std::string pathFor(const platform::FileSystem& fs, std::string_view text, const platform::AnsiCodec& codec,
                        platform::PathStyle style = platform::NativePathStyle) const;

private:
    std::string shown_;
    std::string path_;
};

} // namespace brimsel::forms
