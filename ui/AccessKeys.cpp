#include "AccessKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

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
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        if (plain && key->text().size() == 1 && key->text()[0].isPrint() && !key->text()[0].isSpace()
            && offer(key->text()[0]))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brimsel::ui
