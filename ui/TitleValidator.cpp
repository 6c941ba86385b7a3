/*
 * Cuts title text down as it is edited: forms::keepTitleWithinLimit() works on a copy, and text
 * and cursor are written back together only when it returns true.
 */
#include "TitleValidator.h"

#include "forms/TitleField.h"

namespace brimsel::ui {

TitleValidator::TitleValidator(const platform::AnsiCodec& codec, QObject* parent) : QValidator(parent), codec_(codec)
{
}

QValidator::State TitleValidator::validate(QString& input, int& position) const
{
    std::u16string text(reinterpret_cast<const char16_t*>(input.utf16()), static_cast<std::size_t>(input.size()));
    // A negative position would become a huge unsigned value, so it counts as 0.
    std::size_t cursor = static_cast<std::size_t>(std::max(position, 0));
    if (forms::keepTitleWithinLimit(text, cursor, codec_)) {
        input = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        position = static_cast<int>(cursor);
    }
    return Acceptable;
}

} // namespace brimsel::ui
