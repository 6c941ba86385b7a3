/*
 * Turns a finished check into text: agreement goes to out(), everything else that is told goes to
 * err(). Only a differing index gets past the switch, to the summary from changeLine() and, when
 * verbose, two printSide() lines for each difference, the record on disk before the present one.
 */
#include "CheckReport.h"

#include "ChangeLine.h"
#include "CliTexts.h"
#include "DirectoryStreams.h"
#include "IndexListing.h"
#include "Printable.h"
#include "index/ErrorReport.h"
#include "index/IndexBuildCommand.h"
#include "platform/AnsiCodec.h"

#include <ostream>

namespace brimsel::cli {
namespace {

// One side of a record that differs: its count and name as --list shows them, or none.
void printSide(std::ostream& out, const RecordDifference& difference, std::string_view side,
               const std::optional<RecordDifference::Record>& record, const platform::AnsiCodec& codec)
{
    if (difference.number == 1)
        out << texts::TitleRecordLabel;
    else
        out << texts::RecordLabel << difference.number;
    out << side;
    // Absence is tested first because the later branches dereference the record. In record 1 the
    // count serves as a flag: 1 prints the name, any other value prints NoTitle instead.
    if (!record)
        out << texts::NoRecord;
    else if (difference.number == 1)
        out << (record->count == 1 ? printable(codec.toUtf8(record->name)) : std::string(texts::NoTitle));
    else
        printAlbumLine(out, record->count, codec.toUtf8(record->name));
    out << '\n';
}

} // namespace

void printCheck(DirectoryStreams& streams, const CheckResult& result, const AlbumTable& table,
                const platform::AnsiCodec& codec, bool verbose)
{
    switch (result.verdict) {
    case CheckVerdict::Agrees: streams.out() << texts::CheckAgrees << '\n'; return;
    case CheckVerdict::NoIndex: streams.err() << texts::CheckNoIndex << '\n'; return;
    case CheckVerdict::Ended:
        // The failure is optional: a check that ended without one prints nothing.
        if (result.failure)
            streams.err() << standardErrorReportText(result.failure->text) << '\n';
        return;
    case CheckVerdict::Differs: break;
    }
    std::ostream& err = streams.err();
    err << changeLine(result.existing, table, codec) << '\n';
    if (!verbose)
        return;
    for (const RecordDifference& difference : result.differences) {
        printSide(err, difference, texts::OnDisk, difference.onDisk, codec);
        printSide(err, difference, texts::Now, difference.now, codec);
    }
}

} // namespace brimsel::cli
