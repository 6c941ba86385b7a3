#include "AccessKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <algorithm>
#include <set>

namespace brimsel::ui {

QChar accessKeyOf(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1];
        ++i;
    }
    return {};
}

AccessKeys::AccessKeys(QWidget& window, std::vector<QAbstractButton*> buttons)
    : QObject(&window), buttons_(std::move(buttons))
{
    // An Alt key that reaches no button is typed nowhere, as on the classic desktop.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    std::set<QChar> keys;
    for (const QAbstractButton* button : buttons_)
        if (const QChar key = accessKeyOf(button->text()); !key.isNull())
            keys.insert(key.toUpper());
    for (const QChar key : keys) {
        // Shift makes no difference to an access key.
        for (const char* modifiers : {"Alt+", "Alt+Shift+"}) {
            auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(modifiers) + key), &window);
            connect(shortcut, &QShortcut::activated, this, [this, key] { offer(key); });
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
    for (QAbstractButton* button : buttons_) {
        if (!button->isEnabled() || !button->isVisibleTo(button->window()))
            continue;
        const QChar own = accessKeyOf(button->text());
        if (!own.isNull() && own.toUpper() == key.toUpper()) {
            button->click();
            return true;
        }
    }
    return false;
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
