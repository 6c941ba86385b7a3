/*
 * Pairs each edit field with its form control once, in the constructor, then filters the field's
 * events. A key press is reduced to a field key, the form names the control it goes to, and that
 * button is clicked in the field's place; when any of these steps finds nothing, the key goes on
 * to the field.
 */
#include "FieldKeys.h"

#include "Place.h"
#include "forms/Accessibility.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <optional>

namespace brimsel::ui {
namespace {

std::optional<forms::FieldKey> fieldKeyOf(const QKeyEvent& event)
{
    // The keypad's Enter counts as Enter.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Modifiers are compared whole, so Shift+Enter gives no field key.
        if (modifiers == Qt::NoModifier)
            return forms::FieldKey::Enter;
        break;
    case Qt::Key_F4:
        if (modifiers == Qt::NoModifier)
            return forms::FieldKey::F4;
        break;
    case Qt::Key_Down:
        if (modifiers == Qt::AltModifier)
            return forms::FieldKey::AltDown;
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace

FieldKeys::FieldKeys(QWidget& window, const forms::Form& form) : QObject(&window), window_(window), form_(form)
{
    for (const forms::Control& control : form.controls) {
        if (control.kind != forms::ControlKind::Edit)
            continue;
        if (QWidget* const field = controlWidget(window, control)) {
            // The map keeps pointers into form.controls, so the form must outlive this object and
            // its controls must not move.
            fields_.emplace(field, &control);
            field->installEventFilter(this);
        }
    }
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto field = fields_.find(watched);
    const std::optional<forms::FieldKey> key = fieldKeyOf(*static_cast<QKeyEvent*>(event));
    if (field == fields_.end() || !key)
        return false;
    const forms::Control* const target = forms::fieldKeyTarget(form_, *field->second, *key);
    auto* const button = target ? qobject_cast<QAbstractButton*>(controlWidget(window_, *target)) : nullptr;
    if (!button || !button->isEnabled() || !button->isVisibleTo(&window_))
        return false;
    // The button's handlers run inside this call, so a modal dialog they open closes before the
    // key is reported as consumed.
    button->click();
    return true;
}

} // namespace brimsel::ui
