#pragma once

#include <string>
#include <string_view>

namespace brimsel::cli {

/// `text` (a name, a title or a path that came from outside) as it may go to a terminal, escaped
/// the way `ls --escape` shows names, so that it cannot drive the terminal or break a line:
/// `\a \b \t \n \v \f \r` for those controls, `\\` for a backslash, and three octal digits
/// (`\033`) for every other control byte (0x00-0x1F, 0x7F), for each byte of a C1 control
/// (U+0080-U+009F) in UTF-8 and for each byte that is not part of valid UTF-8, which an 8-bit
/// terminal may take for a control (0x9B is CSI there). Valid printable UTF-8 stays as it is.
/// On Windows a backslash stays as it is: it separates a path's folders and no name holds one.
std::string printable(std::string_view text);

} // namespace brimsel::cli
