// The code page conversion on POSIX systems, through the C library's iconv.
#include "AnsiCodec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace brimsel::platform {
namespace {

// The player reads names in Windows-1252, the code page of its version record.
constexpr const char* CodePage = "CP1252";

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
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

// Length of the UTF-8 sequence that starts with `lead`, in valid UTF-8.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// The converters are opened on first use: ASCII reads the same in UTF-8 and in the code page,
// so a collection of ASCII names never loads the conversion modules at all.
struct AnsiCodec::Impl {
    const Converter& validator()
    {
        if (!validator_)
            validator_ = std::make_unique<Converter>("UTF-32LE", "UTF-8");
        return *validator_;
    }
    const Converter& toAnsi()
    {
        if (!toAnsi_)
            toAnsi_ = std::make_unique<Converter>(CodePage, "UTF-8");
        return *toAnsi_;
    }
    const Converter& toUtf8()
    {
        if (!toUtf8_)
            toUtf8_ = std::make_unique<Converter>("UTF-8", CodePage);
        return *toUtf8_;
    }

private:
    std::unique_ptr<Converter> validator_;
    std::unique_ptr<Converter> toAnsi_;
    std::unique_ptr<Converter> toUtf8_;
};

AnsiCodec::AnsiCodec() : impl_(std::make_unique<Impl>()) {}
AnsiCodec::~AnsiCodec() = default;

std::string AnsiCodec::toAnsi(std::string_view text) const
{
    if (isAscii(text))
        return std::string(text);
    std::string scratch;
    std::string_view check = text;
    if (!impl_->validator().convert(check, scratch))
        return std::string(text);

    std::string result;
    std::string_view rest = text;
    while (!impl_->toAnsi().convert(rest, result)) {
        // A valid character that the code page lacks: one "?" in its place.
        result += '?';
        rest.remove_prefix(std::min(rest.size(), sequenceLength(static_cast<unsigned char>(rest[0]))));
    }
    return result;
}

std::string AnsiCodec::toUtf8(std::string_view ansi) const
{
    if (isAscii(ansi))
        return std::string(ansi);
    std::string result;
    std::string_view rest = ansi;
    while (!impl_->toUtf8().convert(rest, result)) {
        result += '?';
        rest.remove_prefix(1);
    }
    return result;
}

} // namespace brimsel::platform
