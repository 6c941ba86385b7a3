#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brimsel::platform {

/// Converts between the program's text (UTF-8) and the single-byte code page that the index
/// file holds. One implementation per system.
class AnsiCodec {
public:
    /// Opens the conversions. Nothing, with `error` saying why, where the system lacks one:
    /// a program ends its start-up there rather than store names it cannot convert.
    static std::optional<AnsiCodec> open(std::string& error);

    ~AnsiCodec();
    AnsiCodec(AnsiCodec&&) noexcept;
    AnsiCodec& operator=(AnsiCodec&&) noexcept;
    AnsiCodec(const AnsiCodec&) = delete;
    AnsiCodec& operator=(const AnsiCodec&) = delete;

    /// `text` in the code page, with one "?" for each character the code page lacks. Text that
    /// is not valid UTF-8 is returned byte for byte, as the name it came from.
    std::string toAnsi(std::string_view text) const;

    /// `ansi` as UTF-8, with "?" for each byte the code page leaves undefined.
    std::string toUtf8(std::string_view ansi) const;

private:
    struct Impl;
    explicit AnsiCodec(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace brimsel::platform
