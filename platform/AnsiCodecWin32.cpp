// The code page conversion on Windows: the system's ANSI code page, through the system's own
// conversion routines.
#include "AnsiCodec.h"

#include "Win32Text.h"

#include <windows.h>

namespace brimsel::platform {
namespace {

constexpr wchar_t Replacement = 0xFFFD;

bool isSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

struct AnsiCodec::Impl {
    UINT codePage = GetACP();
    bool isUtf8() const { return codePage == CP_UTF8; }
};

// The system's own conversion routines are always there.
std::optional<AnsiCodec> AnsiCodec::open(std::string& /*error*/)
{
    return AnsiCodec(std::make_unique<Impl>());
}

AnsiCodec::AnsiCodec(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}
AnsiCodec::~AnsiCodec() = default;
AnsiCodec::AnsiCodec(AnsiCodec&&) noexcept = default;
AnsiCodec& AnsiCodec::operator=(AnsiCodec&&) noexcept = default;

std::string AnsiCodec::toAnsi(std::string_view text) const
{
    std::wstring wide;
    if (!decodeName(text, wide))
        return std::string(text);
    if (wide.empty())
        return {};
    DWORD flags = 0;
    if (!impl_->isUtf8()) {
        // No ANSI code page holds a character beyond U+FFFF, and the system would put one
        // default character for each half of its pair: make it one character, which it lacks.
        std::wstring single;
        single.reserve(wide.size());
        for (std::size_t i = 0; i < wide.size(); ++i) {
            if (isSurrogate(wide[i])) {
                if (i + 1 < wide.size() && wide[i] <= 0xDBFF && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF)
                    ++i;
                single += Replacement;
            } else {
                single += wide[i];
            }
        }
        wide.swap(single);
        // The code page's default character for whatever it lacks, not a look-alike.
        flags = WC_NO_BEST_FIT_CHARS;
    }
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(impl_->codePage, flags, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(impl_->codePage, flags, wide.data(), length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::string AnsiCodec::toUtf8(std::string_view ansi) const
{
    if (ansi.empty())
        return {};
    const int length = static_cast<int>(ansi.size());
    const int size = MultiByteToWideChar(impl_->codePage, 0, ansi.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(impl_->codePage, 0, ansi.data(), length, wide.data(), size);
    // The single-byte code pages give the bytes they leave undefined as the C1 control
    // characters of the same value; no text holds those.
    for (wchar_t& c : wide)
        if (c >= 0x80 && c <= 0x9F)
            c = L'?';
    return narrowName(wide);
}

} // namespace brimsel::platform
