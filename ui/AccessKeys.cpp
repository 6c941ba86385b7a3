#include "AccessKeys.h"

#include "Place.h"
#include "forms/AccessKeys.h"
#include "forms/FormAccessKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <algorithm>
#include <optional>
#include <set>

namespace brimsel::ui {

AccessKeys::AccessKeys(QWidget& window, const forms::Form& form) : QObject(&window), window_(window), form_(form)
{
    // An Alt key that reaches no control is typed nowhere, as on the classic desktop.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    std::set<char32_t> keys;
    for (const forms::Control* control : forms::accessKeyOrder(form))
        if (const std::optional<char32_t> key = forms::accessKeyOf(control->caption))
            keys.insert(QChar::toUpper(*key));
    for (const char32_t key : keys) {
        const QString text = QString::fromUcs4(&key, 1);
        // Shift makes no difference to an access key.
        for (const char* modifiers : {"Alt+", "Alt+Shift+"}) {
            auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(modifiers) + text), &window);
            connect(shortcut, &QShortcut::activated, this, [this, text] { offer(text.front()); });
        }
    }
    for (const forms::Control* control : forms::plainKeyControls(form))
        if (QWidget* const widget = window.findChild<QWidget*>(fromTable(control->name))) {
            plainKeyControls_.push_back(widget);
            widget->installEventFilter(this);
        }
}

QAbstractButton* AccessKeys::buttonFor(const forms::Control& control) const
{
    return window_.findChild<QAbstractButton*>(fromTable(control.name));
}

bool AccessKeys::offer(QChar key) const
{
    // Only a control that can be pressed now takes its key; a disabled or hidden one leaves it
    // to the next control marking the same key.
    const auto takesKeyNow = [this](const forms::Control& control) {
        const QAbstractButton* const button = buttonFor(control);
        return button && button->isEnabled() && button->isVisibleTo(&window_);
    };
    const forms::Control* const target = forms::accessKeyControl(form_, key.unicode(), takesKeyNow);
    if (!target)
        return false;
    buttonFor(*target)->click();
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
