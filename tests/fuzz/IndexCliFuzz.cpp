// The whole of brimsel-index run in this process (cli/IndexCli.h runIndexCli): the fuzzed
// bytes are its arguments, separated by NUL bytes; the collection is a fixed one on the fake
// file layer, with names that must be escaped, an existing index, a malformed one, a read-only
// one and a folder named ALBUMS.INF. Each command line runs twice, on a fresh collection each
// time: without a terminal, and on a terminal whose user answers "n" and then "y".
//
// Checked: the exit status is 0, 1, 2 or 3, and 2 exactly for a wrong command line; nothing
// printed holds a raw control character or bytes that are not UTF-8; help, version, --list, a
// dry run and a wrong command line change nothing and read no answer, and neither does a run
// without a terminal; a build changes nothing but ALBUMS.INF files, removes nothing, writes only
// well-formed indexes with the title asked for, and replaces no existing index that the
// options or the user said to keep.
#include "EscapedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SharedCodec.h"
#include "cli/IndexCli.h"
#include "cli/Options.h"
#include "index/AlbumTable.h"
#include "index/IndexFileReader.h"
#include "index/Title.h"
#include "platform/FakeFileSystem.h"

#include <map>
#include <sstream>

namespace brimsel::fuzz {
namespace {

using platform::Attribute::Archive;
using platform::Attribute::Directory;
using platform::Attribute::Hidden;
using platform::Attribute::ReadOnly;

std::string indexImage(std::string_view title, std::string_view album)
{
    AlbumTable table;
    table.resetToTitle(title, true);
    table.appendAlbum(album, 2);
    return table.fileImage();
}

void addCollection(platform::FakeFileSystem& fs)
{
    fs.addFolder("/Musica");
    for (const char* album : {"Verdi - Aida", "Perch\xC3\xA9", "caf\xE9", "Tab\tRitorno\r", "\x1b[31mRosso\xC2\x9B",
                              "Nota \xF0\x9F\x8E\xB5", ".nascosta"})
        fs.addFolder(std::string("/Musica/") + album);
    fs.addFolder("/Musica/Verdi - Aida/CD1");
    fs.addFolder("/Musica/Verdi - Aida/CD3");
    fs.addFolder("/Musica/Verdi - Aida/Disc 2");
    fs.add("/Musica/Nascosta", Directory | Hidden);
    fs.add("/Musica/Sola lettura", Directory | ReadOnly);
    fs.add("/Musica/brano.mp3", Archive, "ID3");
    fs.add("/Musica/ALBUMS.INF", Archive, indexImage("Vecchio \x1b]0;titolo\x07", "Verdi - Aida"));
    fs.addFolder("/Vuota");
    fs.addFolder("/Rotto");
    fs.add("/Rotto/ALBUMS.INF", Archive, std::string(100, '\x1b'));
    fs.addFolder("/Protetto");
    fs.add("/Protetto/ALBUMS.INF", Archive | ReadOnly, indexImage("", "Uno"));
    fs.addFolder("/Cartella");
    fs.addFolder("/Cartella/ALBUMS.INF");
    fs.add("/note.txt", Archive, "testo");
}

struct Entry {
    platform::AttributeSet attributes = 0;
    std::string contents;
    bool operator==(const Entry& other) const { return attributes == other.attributes && contents == other.contents; }
};
using Snapshot = std::map<std::string, Entry>;

// Every entry of the fake file layer, read through the file layer's own interface.
void takeSnapshot(const platform::FileSystem& fs, const std::string& folder, Snapshot& snapshot)
{
    const platform::ListingStart start = fs.list(folder, platform::SpecialAttributes, {});
    require(start.listing != nullptr, "the collection can be listed", {folder});
    platform::DirEntry entry;
    while (start.listing->next(entry)) {
        if (platform::isDotEntry(entry.name))
            continue;
        const std::string path = fs.join(folder, entry.name);
        snapshot[path].attributes = entry.attributes;
        if (entry.attributes & Directory)
            takeSnapshot(fs, path, snapshot);
        else
            snapshot[path].contents = fs.readFile(path, std::size_t(1) << 20, platform::FollowLink::No).bytes;
    }
}

Snapshot snapshotOf(const platform::FileSystem& fs)
{
    Snapshot snapshot;
    takeSnapshot(fs, "/", snapshot);
    return snapshot;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// What a build may have written: well-formed indexes named ALBUMS.INF, with the title asked for.
void checkWrites(const Snapshot& before, const Snapshot& after, const cli::Options& options, bool mayReplace)
{
    const platform::AnsiCodec& codec = sharedCodec();
    const std::string storedTitle = codec.toAnsi(options.title);
    const bool titled = options.hasTitle && !isBlankTitle(storedTitle);
    for (const auto& [path, entry] : before)
        require(after.count(path) == 1, "a build removes nothing", {path});
    for (const auto& [path, entry] : after) {
        const auto old = before.find(path);
        if (old != before.end() && old->second == entry)
            continue;
        require(endsWith(path, "/ALBUMS.INF") && !(entry.attributes & Directory),
                "a build writes nothing but ALBUMS.INF", {path});
        require(old == before.end() || mayReplace, "an index kept by the options or the user stays as it was", {path});
        IndexContents contents;
        require(readIndex(entry.contents, contents) == IndexDefect::None, "a build writes a well-formed index", {path});
        require(contents.hasTitle == titled && (!titled || contents.title == storedTitle),
                "a build stores the title asked for", {path, contents.title});
    }
}

void run(const std::vector<std::string>& args, bool terminal)
{
    platform::FakeFileSystem fs;
    addCollection(fs);
    const Snapshot before = snapshotOf(fs);
    const std::string answers = "n\ny\n";
    std::istringstream in(answers);
    std::ostringstream out;
    std::ostringstream err;
    const int code = static_cast<int>(cli::runIndexCli(args, fs, sharedCodec(), cli::Console{in, out, err, terminal}));
    const Snapshot after = snapshotOf(fs);
    const bool unread = in.rdbuf()->in_avail() == static_cast<std::streamsize>(answers.size());

    require(code >= 0 && code <= 3, "the exit status is 0, 1, 2 or 3");
    requireTerminalSafe(out.str(), "standard output holds no raw control character");
    requireTerminalSafe(err.str(), "standard error holds no raw control character");
    require(terminal || unread, "without a terminal no answer is read");

    std::string error;
    const cli::Options options = cli::parseOptions(args, error);
    const bool titleTooLong = error.empty()
        && (options.action == cli::Action::Build || options.action == cli::Action::Check)
        && titleCharacters(sharedCodec(), options.title) > MaxTitleCharacters;
    require((code == 2) == (!error.empty() || titleTooLong), "status 2 is a wrong command line and nothing else",
            {error});
    const bool readsOnly = code == 2 || options.action != cli::Action::Build || options.dryRun;
    if (readsOnly) {
        require(before == after, "help, version, --list, a dry run or a wrong command line change nothing");
        require(unread, "help, version, --list, a dry run or a wrong command line ask nothing");
        require(code != 2 || out.str().empty(), "a wrong command line prints nothing on standard output");
        require(code != 3, "only a build keeps an index");
        return;
    }
    const bool mayReplace =
        options.replace == cli::ReplaceAnswer::Yes || (options.replace == cli::ReplaceAnswer::Ask && terminal);
    checkWrites(before, after, options, mayReplace);
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel::fuzz;
    const std::vector<std::string> args = splitAtNul(bytesOf(data, size));
    run(args, false);
    run(args, true);
    return 0;
}
