#pragma once

// The index command's questions and messages, in the program's message dialogs owned by the
// window that ran the command. The question tells below it what replacing would change, and the
// success message what the build left out or altered, from the report that watched the build.
#include "index/BuildReport.h"
#include "index/CommandFrontEnd.h"

#include <windows.h>

#include <string>

namespace brimsel {
class AlbumTable;
namespace platform {
class AnsiCodec;
} // namespace platform
} // namespace brimsel

namespace brimsel::win {

class MessageBoxFrontEnd final : public CommandFrontEnd {
public:
    /// The front end of a build of `table` watched by `report`, whose boxes `owner` owns.
    MessageBoxFrontEnd(HWND owner, const BuildReport& report, const AlbumTable& table, const platform::AnsiCodec& codec)
        : owner_(owner), report_(report), table_(table), codec_(codec)
    {
    }

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;
    MessageAnswer askToReplace(const ReplaceQuestion& question) override;
    void showWritten(std::string_view text) override;

private:
    /// A name or a title from outside as the window shows it.
    std::string shown(std::string_view text) const;

    HWND owner_;
    const BuildReport& report_;
    const AlbumTable& table_;
    const platform::AnsiCodec& codec_;
};

} // namespace brimsel::win
