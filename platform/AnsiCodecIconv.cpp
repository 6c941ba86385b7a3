// The code page conversion on POSIX systems, through the C library's iconv.
#include "AnsiCodec.h"
#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace brimsel::platform {
namespace {

// The player reads names in Windows-1252, the code page of its version record.
constexpr const char* CodePage = "CP1252";

// One conversion opened with iconv_open, closed when it goes.
class Converter {
public:
    /// Opens the conversion; nothing, with `error` saying why, when iconv cannot make it.
    static std::unique_ptr<Converter> open(const char* to, const char* from, std::string& error)
    {
        const iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            error = std::string("iconv cannot convert from ") + from + " to " + to;
            return nullptr;
        }
        return std::make_unique<Converter>(cd);
    }
    explicit Converter(iconv_t cd) : cd_(cd) {}
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts as much of `in` as it can into `out`; returns false with errno set when it
    /// stops early. `in` is advanced past what was converted.
    bool convert(std::string_view& in, std::string& out) const
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[256];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data()); // iconv's signature; it does not write here
            std::size_t srcLeft = in.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            in.remove_prefix(in.size() - srcLeft);
            if (rc == static_cast<std::size_t>(-1) && error != E2BIG) {
                errno = error;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Where the first tag character (U+E0000 to U+E007F, UTF-8 F3 A0 80 80 to F3 A0 81 BF) starts in
// well-formed UTF-8 `text`, or npos. glibc's iconv drops these without a word, where the code
// page lacks them like any other character beyond U+FFFF.
std::size_t findTagCharacter(std::string_view text)
{
    for (std::size_t at = text.find("\xF3\xA0"); at != std::string_view::npos; at = text.find("\xF3\xA0", at + 1))
        if (at + 2 < text.size() && (text[at + 2] == '\x80' || text[at + 2] == '\x81'))
            return at;
    return std::string_view::npos;
}

} // namespace

// The three conversions, all opened before any is used, so that a system without them is
// found out at start-up rather than in the middle of a build.
struct AnsiCodec::Impl {
    std::unique_ptr<Converter> validator; // UTF-8 checked by converting it to UTF-32
    std::unique_ptr<Converter> toAnsi;
    std::unique_ptr<Converter> toUtf8;
};

std::optional<AnsiCodec> AnsiCodec::open(std::string& error)
{
    auto impl = std::make_unique<Impl>();
    impl->validator = Converter::open("UTF-32LE", "UTF-8", error);
    if (impl->validator)
        impl->toAnsi = Converter::open(CodePage, "UTF-8", error);
    if (impl->toAnsi)
        impl->toUtf8 = Converter::open("UTF-8", CodePage, error);
    if (!impl->toUtf8)
        return std::nullopt;
    return AnsiCodec(std::move(impl));
}

AnsiCodec::AnsiCodec(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}
AnsiCodec::~AnsiCodec() = default;
AnsiCodec::AnsiCodec(AnsiCodec&&) noexcept = default;
AnsiCodec& AnsiCodec::operator=(AnsiCodec&&) noexcept = default;

std::string AnsiCodec::toAnsi(std::string_view text) const
{
    if (isAscii(text))
        return std::string(text);
    std::string scratch;
    std::string_view check = text;
    if (!impl_->validator->convert(check, scratch))
        return std::string(text);

    std::string result;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t tag = findTagCharacter(rest);
        std::string_view part = rest.substr(0, tag);
        while (!impl_->toAnsi->convert(part, result)) {
            // A valid character that the code page lacks: one "?" in its place.
            result += '?';
            // The text was checked to be UTF-8; a byte that starts nothing still moves on by one.
            const std::size_t length = utf8::sequenceLength(static_cast<unsigned char>(part[0]));
            part.remove_prefix(std::min(part.size(), std::max<std::size_t>(length, 1)));
        }
        if (tag == std::string_view::npos)
            break;
        result += '?';
        rest.remove_prefix(tag + 4);
    }
    return result;
}

std::string AnsiCodec::toUtf8(std::string_view ansi) const
{
    if (isAscii(ansi))
        return std::string(ansi);
    std::string result;
    std::string_view rest = ansi;
    while (!impl_->toUtf8->convert(rest, result)) {
        result += '?';
        rest.remove_prefix(1);
    }
    return result;
}

} // namespace brimsel::platform
