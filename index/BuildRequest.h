#pragma once

#include <string>

namespace brimsel {

/// The inputs of one run of the index build command, read from the front end when the run
/// starts; nothing is read from it while the command runs.
struct BuildRequest {
    std::string destination; ///< the destination folder's path, exactly as the user gave it
    bool hasTitle = false;   ///< whether the compilation has a title
    std::string title;       ///< the title as typed (UTF-8); used only with hasTitle
};

} // namespace brimsel
