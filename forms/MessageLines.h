#pragma once

// What a message box shows below the command's own text: the line that tells what replacing an
// index would change, and what a build left out or altered after the success message. Both
// windows show the same lines, and keep the box on a screen of 1024 x 768 pixels.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::forms {

/// The most lines a message box adds below its text, the last of them saying how many more
/// there were.
constexpr std::size_t MostAddedLines = 15;

/// The most characters a line added shows without a space, where a box could break it: a longer
/// run (a name of 255 characters) loses its middle. Lines break at their spaces.
constexpr std::size_t MostWordCharacters = 60;

/// The lines a message box adds for `lines` (UTF-8): each as it is, but for a run of more than
/// MostWordCharacters without a space, which loses its middle ("…"); all of them where
/// MostAddedLines hold them, else the first ones and "… e altri N".
std::vector<std::string> linesToAdd(const std::vector<std::string>& lines);

/// `text` with `lines` below it, after an empty line; `text` alone when there are none.
std::string withLines(std::string_view text, const std::vector<std::string>& lines);

/// `text` as a sentence of its own: its first letter in capitals (ASCII only).
std::string asSentence(std::string_view text);

} // namespace brimsel::forms
