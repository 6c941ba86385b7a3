#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace brimsel::cli {

/// Standard output and standard error of a run over several directories: each stream gets the
/// line "Directory: DIR" before the first line that a directory writes to it, so that either
/// stream read alone tells which directory each line belongs to; a stream that a directory
/// writes nothing to gets no line for it. With one directory no line is ever written.
class DirectoryStreams {
public:
    DirectoryStreams(std::ostream& out, std::ostream& err, bool severalDirectories);

    /// What is written from now on belongs to `directory`, the folder as the user gave it.
    void enter(std::string_view directory);

    /// Standard output, after the current directory's line if it is due there.
    std::ostream& out();
    /// Standard error, after the current directory's line if it is due there.
    std::ostream& err();

private:
    std::ostream& headed(std::ostream& stream, bool& due);

    std::ostream& out_;
    std::ostream& err_;
    bool several_;
    std::string heading_;
    bool outDue_ = false;
    bool errDue_ = false;
};

} // namespace brimsel::cli
