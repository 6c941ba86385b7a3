#include "MessageLines.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace brimsel::forms {
namespace {

namespace utf8 = platform::utf8;

// The byte offsets of the characters of `text`; a byte that starts no character counts as one.
std::vector<std::size_t> characterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(at);
        char32_t c = 0;
        const std::size_t length = utf8::decodeOne(text.substr(at), c, utf8::Surrogates::Reject);
        at += length == 0 ? 1 : length;
    }
    return starts;
}

// `word` with its middle left out where it has more than MostWordCharacters characters.
std::string shortenedWord(std::string_view word)
{
    const std::vector<std::size_t> starts = characterStarts(word);
    if (starts.size() <= MostWordCharacters)
        return std::string(word);
    // As many characters on either side of the gap, the gap itself one.
    const std::size_t kept = (MostWordCharacters - 1) / 2;
    return std::string(word.substr(0, starts[kept])) + "\xE2\x80\xA6"
        + std::string(word.substr(starts[starts.size() - kept]));
}

// `line` with every run of characters between its spaces no longer than a box can hold.
std::string shortened(std::string_view line)
{
    std::string result;
    std::size_t at = 0;
    while (at <= line.size()) {
        const std::size_t space = std::min(line.find(' ', at), line.size());
        result += shortenedWord(line.substr(at, space - at));
        if (space < line.size())
            result += ' ';
        at = space + 1;
    }
    return result;
}

} // namespace

std::vector<std::string> linesToAdd(const std::vector<std::string>& lines)
{
    std::vector<std::string> added;
    const bool all = lines.size() <= MostAddedLines;
    const std::size_t shown = all ? lines.size() : MostAddedLines - 1;
    for (std::size_t i = 0; i < shown; ++i)
        added.push_back(shortened(lines[i]));
    if (!all)
        added.push_back("\xE2\x80\xA6 e altri " + std::to_string(lines.size() - shown));
    return added;
}

std::string withLines(std::string_view text, const std::vector<std::string>& lines)
{
    std::string whole(text);
    if (!lines.empty())
        whole += '\n';
    for (const std::string& line : lines)
        whole += "\n" + line;
    return whole;
}

std::string asSentence(std::string_view text)
{
    std::string sentence(text);
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence;
}

} // namespace brimsel::forms
