#pragma once

// The promise of cli/Printable.h seen from the terminal's side: whatever names, titles and paths
// came from outside, what the command line prints cannot drive a terminal.
#include <string_view>

namespace brimsel::fuzz {

/// Aborts through require() unless `text` is well-formed UTF-8 with no control character but the
/// line end: no C0 control other than "\n", no DEL, no C1 control (U+0080 to U+009F, which an
/// 8-bit terminal takes as CSI and the like). `invariant` names the stream.
void requireTerminalSafe(std::string_view text, std::string_view invariant);

} // namespace brimsel::fuzz
