#pragma once

// What a fuzz target does when one of its invariants fails: it names the invariant and shows the
// values behind it on standard error, then aborts, which libFuzzer reports as a crash and keeps
// the input that caused it.
#include <initializer_list>
#include <string>
#include <string_view>

namespace brimsel::fuzz {

/// Aborts, naming `invariant` and showing each of `values`, unless `holds`. The values are only
/// formatted on failure, so a check costs nothing while it holds.
void require(bool holds, std::string_view invariant, std::initializer_list<std::string_view> values = {});

/// `bytes` with every byte visible: printable ASCII as it is, anything else as \xNN.
std::string visible(std::string_view bytes);

} // namespace brimsel::fuzz
