#pragma once

// What both windows tell in their message boxes around a build, once: the question tells below
// it what replacing would change, and the success message what the build left out or altered,
// from the report that watched the build. A window supplies only its message box.
#include "index/BuildReport.h"
#include "index/CommandFrontEnd.h"

#include <string>
#include <string_view>

namespace brimsel::forms {

class BoxFrontEnd : public CommandFrontEnd {
public:
    MessageAnswer askToReplace(const ReplaceQuestion& question) override;
    void showWritten(std::string_view text) override;

protected:
    /// The front end of a build of `table` watched by `report`, names shown through `codec`.
    BoxFrontEnd(const BuildReport& report, const AlbumTable& table, const platform::AnsiCodec& codec)
        : report_(report), table_(table), codec_(codec)
    {
    }

private:
    /// A name or a title from outside as the windows show it.
    std::string shown(std::string_view text) const;

    const BuildReport& report_;
    const AlbumTable& table_;
    const platform::AnsiCodec& codec_;
};

} // namespace brimsel::forms
