#pragma once

// The Qt window's line of its help between the options and the rest (forms/ProgramTexts.h).
#include <string_view>

namespace brimsel::app::texts {

constexpr std::string_view ToolkitOptions =
    "\n"
    "Sono accettate anche le opzioni standard di Qt, come -platform, -style e -reverse.\n";

} // namespace brimsel::app::texts
