// Names converted to the player's code page (platform/AnsiCodec.h) and the name an album record
// stores (index/AlbumRules.h storedAlbumName): the fuzzed bytes are a folder name, UTF-8 or not,
// and also an index's name field read back.
//
// Checked against Windows-1252's own table: a UTF-8 name becomes one byte per character, the
// code page's byte or "?" where it lacks the character; a name that is not UTF-8 is kept byte
// for byte; a stored name has at most 255 bytes, its flags say exactly whether a character was
// replaced and whether it was cut, and a name that lost nothing comes back whole from the
// index; any bytes read from an index become UTF-8 with one character per byte.
#include "Cp1252.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SharedCodec.h"
#include "index/AlbumRecord.h"
#include "index/AlbumRules.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace brimsel::fuzz {
namespace {

using platform::utf8::Surrogates;

constexpr std::size_t NameCapacity = TAlbumRecord::NameCapacity;

void checkStoredName(std::string_view name)
{
    const platform::AnsiCodec& codec = sharedCodec();
    const std::string ansi = codec.toAnsi(name);
    const StoredName stored = storedAlbumName(codec, name);
    require(stored.bytes.size() <= NameCapacity, "a stored name fits its record", {name});
    require(stored.cut == (ansi.size() > NameCapacity), "a name is cut exactly when it passes 255 bytes", {name});
    require(stored.bytes == std::string_view(ansi).substr(0, NameCapacity),
            "a stored name is the converted name's start", {name, stored.bytes});

    if (!platform::utf8::isWellFormed(name, Surrogates::Reject)) {
        require(ansi == name, "a name that is not UTF-8 is kept byte for byte", {name, ansi});
        require(!stored.substituted, "nothing is replaced in a name that is not UTF-8", {name});
        return;
    }
    const std::string expected = expectedAnsi(name);
    require(ansi == expected, "UTF-8 becomes Windows-1252, \"?\" for what it lacks", {name, ansi, expected});
    bool lacking = false;
    std::string_view rest = name;
    while (!rest.empty() && !lacking) {
        char32_t c = 0;
        rest.remove_prefix(platform::utf8::decodeOne(rest, c, Surrogates::Reject));
        lacking = !cp1252Byte(c);
    }
    require(stored.substituted == lacking, "a name is marked replaced exactly when the code page lacks a character",
            {name});
    if (!lacking) {
        // The cut falls between characters, each one byte in the code page.
        const std::string back = codec.toUtf8(stored.bytes);
        require(name.substr(0, back.size()) == back && (stored.cut || back.size() == name.size()),
                "a name that lost no character reads back as it was, up to the cut", {name, back});
    }
}

void checkReadBack(std::string_view ansi)
{
    const platform::AnsiCodec& codec = sharedCodec();
    const std::string text = codec.toUtf8(ansi);
    const std::string expected = expectedUtf8(ansi);
    require(text == expected, "Windows-1252 becomes UTF-8, \"?\" for the undefined bytes", {ansi, text, expected});
    const std::string again = codec.toAnsi(text);
    std::string undefinedAsMark(ansi);
    std::replace_if(
        undefinedAsMark.begin(), undefinedAsMark.end(),
        [](char c) { return !cp1252Character(static_cast<unsigned char>(c)); }, '?');
    require(again == undefinedAsMark, "a name read from an index is stored again as it was", {ansi, again});
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel::fuzz;
    const std::string_view bytes = bytesOf(data, size);
    checkStoredName(bytes);
    checkReadBack(bytes);
    return 0;
}
