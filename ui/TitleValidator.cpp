#include "TitleValidator.h"

#include "index/Title.h"

namespace brimsel::ui {

TitleValidator::TitleValidator(const platform::AnsiCodec& codec, QObject* parent) : QValidator(parent), codec_(codec)
{
}

QValidator::State TitleValidator::validate(QString& input, int& position) const
{
    while (titleCharacters(codec_, input.toStdString()) > MaxTitleCharacters) {
        // The character before the cursor, or the last one when the cursor is at the start;
        // a surrogate pair goes as the one character it is.
        int end = position > 0 ? position : static_cast<int>(input.size());
        const int length = end >= 2 && input[end - 1].isLowSurrogate() && input[end - 2].isHighSurrogate() ? 2 : 1;
        input.remove(end - length, length);
        if (position > 0)
            position -= length;
    }
    return Acceptable;
}

} // namespace brimsel::ui
