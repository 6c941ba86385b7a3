#pragma once

#include "index/BuildReport.h"
#include "index/CommandFrontEnd.h"

class QWidget;

namespace brimsel {
class AlbumTable;
namespace platform {
class AnsiCodec;
} // namespace platform
} // namespace brimsel

namespace brimsel::ui {

/// The index command's front end in the window: the command's messages in the standard
/// message dialog, owned by the window that ran the command. The question tells below it what
/// replacing would change, and the success message what the build left out or altered, from
/// `report`, which watched the build of `table`.
class FormFrontEnd final : public CommandFrontEnd {
public:
    FormFrontEnd(QWidget* owner, const BuildReport& report, const AlbumTable& table, const platform::AnsiCodec& codec)
        : owner_(owner), report_(report), table_(table), codec_(codec)
    {
    }

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;
    MessageAnswer askToReplace(const ReplaceQuestion& question) override;
    void showWritten(std::string_view text) override;

private:
    /// A name or a title from outside as the window shows it.
    std::string shown(std::string_view text) const;

    QWidget* owner_;
    const BuildReport& report_;
    const AlbumTable& table_;
    const platform::AnsiCodec& codec_;
};

} // namespace brimsel::ui
