/*
 * Puts off a directory's heading until that directory first asks for a stream, with a separate due
 * flag for each stream.
 */
#include "DirectoryStreams.h"

#include "CliTexts.h"
#include "Printable.h"

#include <ostream>

namespace brimsel::cli {

DirectoryStreams::DirectoryStreams(std::ostream& out, std::ostream& err, bool severalDirectories)
    : out_(out), err_(err), several_(severalDirectories)
{
}

void DirectoryStreams::enter(std::string_view directory)
{
    if (!several_)
        return;
    heading_ = std::string(texts::DirectoryHeading) + printable(directory);
    outDue_ = true;
    errDue_ = true;
}

std::ostream& DirectoryStreams::out()
{
    return headed(out_, outDue_);
}

std::ostream& DirectoryStreams::err()
{
    return headed(err_, errDue_);
}

// The heading goes out on request, so callers must ask again after enter(): a reference kept from
// before would skip it.
std::ostream& DirectoryStreams::headed(std::ostream& stream, bool& due)
{
    if (due) {
        due = false;
        stream << heading_ << '\n';
    }
    return stream;
}

} // namespace brimsel::cli
