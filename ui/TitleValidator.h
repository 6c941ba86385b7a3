#pragma once

#include <QValidator>

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::ui {

/// Keeps the title field within the title's length, counted as the index stores the title.
/// Like an edit's length limit it never refuses an edit outright: what would pass the limit is
/// cut from the end of what was just typed or pasted, which is what lies before the cursor.
class TitleValidator : public QValidator {
    Q_OBJECT

public:
    TitleValidator(const platform::AnsiCodec& codec, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    const platform::AnsiCodec& codec_;
};

} // namespace brimsel::ui
