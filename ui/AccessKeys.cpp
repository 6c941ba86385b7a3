#include "AccessKeys.h"

#include "forms/AccessKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brimsel::ui {

namespace {

// The access key a button's caption marks, as Qt text; empty when it marks none.
QString accessKeyOf(const QAbstractButton& button)
{
    const std::optional<char32_t> key = forms::accessKeyOf(button.text().toStdString());
    return key ? QString::fromUcs4(&*key, 1) : QString();
}

} // namespace

AccessKeys::AccessKeys(QWidget& window, std::vector<QAbstractButton*> buttons)
    : QObject(&window), buttons_(std::move(buttons))
{
    // An Alt key that reaches no button is typed nowhere, as on the classic desktop.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    std::set<QString> keys;
    for (const QAbstractButton* button : buttons_)
        if (const QString key = accessKeyOf(*button); !key.isEmpty())
            keys.insert(key.toUpper());
    for (const QString& key : keys) {
        // Shift makes no difference to an access key.
        for (const char* modifiers : {"Alt+", "Alt+Shift+"}) {
            auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(modifiers) + key), &window);
            connect(shortcut, &QShortcut::activated, this, [this, key] { offer(key.front()); });
        }
    }
}

void AccessKeys::offerPlainKeysOn(QWidget& control)
{
    plainKeyControls_.push_back(&control);
    control.installEventFilter(this);
}

bool AccessKeys::offer(QChar key) const
{
    // Only a button that can be pressed now takes its key; a disabled or hidden one leaves it
    // to the next button marking the same key.
    std::vector<QAbstractButton*> pressable;
    std::vector<std::string> captions;
    for (QAbstractButton* button : buttons_) {
        if (button->isEnabled() && button->isVisibleTo(button->window())) {
            pressable.push_back(button);
            captions.push_back(button->text().toStdString());
        }
    }
    const std::optional<std::size_t> target =
        forms::accessKeyTarget(std::vector<std::string_view>(captions.begin(), captions.end()), key.unicode());
    if (!target)
        return false;
    pressable[*target]->click();
    return true;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint() || text[0].isSpace())
        return false;
    // Alt with a key that matched an access key never gets here: its shortcut took it.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::AltModifier)
        return true;
    const bool takesNoCharacters =
        std::find(plainKeyControls_.begin(), plainKeyControls_.end(), watched) != plainKeyControls_.end();
    return modifiers == Qt::NoModifier && takesNoCharacters && offer(text[0]);
}

} // namespace brimsel::ui
