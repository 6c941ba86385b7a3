#include "AccessibleForms.h"

#include "Place.h"
#include "controls/HyperLabel.h"
#include "forms/FormTables.h"
#include "forms/ReadingOrder.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace brimsel::ui {
namespace {

// Qt asks for an interface of every control it shows, screen reader or not: names are compared
// where they stand, without a copy. The forms' names are ASCII.
bool isNamed(const QObject& object, std::string_view name)
{
    return object.objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// The form a window of the program was made from, by its name; null for any other window, such as
// a message box, which Qt's own interfaces describe.
const forms::Form* formOf(const QWidget& window)
{
    for (const forms::Form* form : {&forms::mainForm(), &forms::selectDirForm(), &forms::aboutForm()})
        if (isNamed(window, form->name))
            return form;
    return nullptr;
}

// The row of `form` that `widget` was made for: named after it, in the place the row gives it.
const forms::Control* rowOf(const forms::Form& form, const QWidget& widget)
{
    const QWidget* const parent = widget.parentWidget();
    if (!parent)
        return nullptr;
    for (const forms::Control& control : form.controls) {
        if (!isNamed(widget, control.name))
            continue;
        const bool inPlace = control.parent.empty() ? parent == widget.window() : isNamed(*parent, control.parent);
        return inPlace ? &control : nullptr;
    }
    return nullptr;
}

// A control's form and row, looked up each time they are needed: Qt makes a control's interface
// as soon as the control changes in a way a tool could notice (its caption set, shown), which can
// be before the control has the name that ties it to its row.
struct Row {
    explicit Row(const QWidget& widget) : form(formOf(*widget.window())), control(form ? rowOf(*form, widget) : nullptr)
    {
    }

    QString shortcut() const { return control ? fromTable(forms::shortcutOf(*form, *control)) : QString(); }
    std::string_view name() const { return control ? control->name : std::string_view(); }
    bool isDefault() const { return control && form->defaultButton == control->name; }

    const forms::Form* form;
    const forms::Control* control;
};

// Whether `window` is the active window, as a screen reader is told. Qt tells the change as its
// platform windows gain and lose the focus, before the application counts another window as the
// active one: asked then, a window over which a box opens would still say it is active, and one
// to which the focus comes back from a box would still say it is not, so that a screen reader
// would hear "activate" then "deactivate" for a window that ends as it started. The window that
// has the focus is known first.
bool hasWindowFocus(const QWidget& window)
{
    const QWindow* const focused = QGuiApplication::focusWindow();
    return focused && focused == window.windowHandle();
}

// A window of the forms, or a panel on one: its children less the rows drawn only for their looks
// (a frame, the shadow copy of a title), which a screen reader would otherwise read twice or as
// an empty frame.
class FormInterface : public QAccessibleWidget {
public:
    explicit FormInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    // Qt would call the main window a "filler", as it does any plain widget, though it is the
    // program's frame.
    QAccessible::Role role() const override
    {
        if (widget()->isWindow()) {
            const forms::Form* const form = formOf(*widget());
            return form ? accessibleRole(forms::roleOf(*form)) : QAccessible::Window;
        }
        const Row row(*widget());
        return row.control ? accessibleRole(forms::roleOf(*row.control)) : QAccessible::Border;
    }

    // A dialog shown modally says so, and a screen reader then keeps to it; a window is active
    // while it has the focus (hasWindowFocus).
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->isWindow()) {
            state.modal = widget()->isModal();
            state.active = hasWindowFocus(*widget());
        }
        return state;
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)) : -1;
    }

private:
    // In the order a sighted user reads them (forms::readingOrder); a child that is no row of the
    // form comes after the rows, in the order Qt gives.
    QList<QAccessibleInterface*> shownChildren() const
    {
        const forms::Form* const form = formOf(*widget()->window());
        std::vector<std::size_t> order;
        if (form)
            order = forms::readingOrder(*form, widget()->isWindow() ? std::string_view() : Row(*widget()).name());
        QList<QAccessibleInterface*> rows(static_cast<qsizetype>(order.size()), nullptr);
        QList<QAccessibleInterface*> others;
        for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
            QAccessibleInterface* const child = QAccessibleWidget::child(i);
            const auto* const widget = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
            if (!widget)
                continue;
            const Row row(*widget);
            if (!row.control) {
                others.append(child);
                continue;
            }
            const auto place =
                std::find(order.begin(), order.end(), static_cast<std::size_t>(row.control - form->controls.data()));
            if (place != order.end())
                rows[place - order.begin()] = child;
        }
        rows.removeAll(nullptr);
        return rows + others;
    }
};

// A control that one action presses, with the key that reaches it as the forms give it: Qt's own
// interfaces read a button's key from its shortcut, which the windows leave empty so that their
// access keys can pass a key from a control that cannot take it to the next one.
class PressableInterface : public QAccessibleWidget {
public:
    PressableInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Accelerator)
            return Row(*widget()).shortcut();
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? caption() : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.defaultButton = Row(*widget()).isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (widget()->isEnabled())
            press();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString shortcut = action == pressAction() ? Row(*widget()).shortcut() : QString();
        return shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
    }

protected:
    virtual QString caption() const = 0;
    virtual void press() = 0;
};

class ButtonInterface : public PressableInterface {
public:
    explicit ButtonInterface(QAbstractButton* button) : PressableInterface(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableInterface::state();
        state.pressed = button()->isDown();
        return state;
    }

protected:
    QString caption() const override { return fromTable(forms::readCaption(button()->text().toStdString())); }
    // As Qt's own buttons do: the click comes a moment later, so a tool that pressed a button that
    // opens a modal dialog has its answer at once rather than when the dialog closes.
    void press() override { button()->animateClick(); }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

class LinkInterface : public PressableInterface {
public:
    explicit LinkInterface(controls::THyperLabel* link) : PressableInterface(link, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableInterface::state();
        state.linked = true;
        return state;
    }

protected:
    QString caption() const override { return link()->text(); }
    void press() override { link()->HandleActivation(); }

private:
    controls::THyperLabel* link() const { return static_cast<controls::THyperLabel*>(widget()); }
};

// The drive selector as Qt describes a combo box that cannot be typed in, but named as the forms
// name it: on Linux Qt names a combo box by the line it shows and leaves its label to a relation,
// and the drive selector has no label. The drive it shows is its text, which a screen reader
// reads after the name, as it reads a combo box's text.
class DriveSelectorInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DriveSelectorInterface(QComboBox* selector) : QAccessibleWidget(selector, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface of a line that cannot be typed in or selected: the drive's caption.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return selector()->currentText();
        if (kind == QAccessible::Accelerator)
            return Row(*widget()).shortcut();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = selector()->view()->isVisible();
        return state;
    }

    // The list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(selector()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == selector()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (selector()->view()->isVisible())
            selector()->hidePopup();
        else
            selector()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override
    {
        const QString shortcut = Row(*widget()).shortcut();
        return shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
    }

private:
    QComboBox* selector() const { return static_cast<QComboBox*>(widget()); }
    QString shown() const { return selector()->currentText(); }
};

// A message box, described as Qt describes one (its caption as its name, its text as its value
// and description), but saying that it is modal.
class AlertInterface : public QAccessibleWidget {
public:
    explicit AlertInterface(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        switch (kind) {
        case QAccessible::Name: return own.isEmpty() ? box()->windowTitle() : own;
        case QAccessible::Description: return own.isEmpty() ? box()->text() : own;
        case QAccessible::Value: return box()->text();
        case QAccessible::Help: return box()->informativeText();
        default: return own;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = box()->isModal();
        state.active = hasWindowFocus(*box());
        return state;
    }

private:
    QMessageBox* box() const { return static_cast<QMessageBox*>(widget()); }
};

QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    // Qt asks once for each class up the object's hierarchy, the object's own first: that one is
    // answered, whatever Qt's own factory would make of its base classes. Only the forms' windows
    // and what lies on them are answered; every other window is left to Qt.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* const widget = static_cast<QWidget*>(object);
    if (auto* const box = qobject_cast<QMessageBox*>(widget); box && box->isWindow())
        return new AlertInterface(box);
    if (!formOf(*widget->window()))
        return nullptr;
    if (widget->isWindow() || className == QLatin1String("QFrame"))
        return new FormInterface(widget);
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget))
        return new ButtonInterface(static_cast<QAbstractButton*>(widget));
    if (auto* const link = qobject_cast<controls::THyperLabel*>(widget))
        return new LinkInterface(link);
    if (auto* const selector = qobject_cast<QComboBox*>(widget); selector && !selector->isEditable())
        return new DriveSelectorInterface(selector);
    return nullptr;
}

} // namespace

void installFormAccessibility()
{
    // Appends one function to Qt's list, once. Qt calls it only when it makes an interface.
    QAccessible::installFactory(&formAccessible);
}

void exposeForm(QWidget& window, const forms::Form& form)
{
    installFormAccessibility();
    // A window that shows its caption is named by it; the folder dialog shows none.
    if (form.caption.empty())
        window.setAccessibleName(fromTable(forms::accessibleNameOf(form)));
    for (const forms::Control& control : form.controls) {
        QWidget* const widget = controlWidget(window, control);
        if (!widget || forms::roleOf(control) == forms::Role::None)
            continue;
        widget->setAccessibleName(fromTable(forms::accessibleNameOf(form, control)));
        if (!control.accessibleName.empty())
            widget->setToolTip(fromTable(control.accessibleName));
        if (!control.labelledBy.empty())
            if (auto* const label =
                    qobject_cast<QLabel*>(controlWidget(window, forms::controlNamed(form, control.labelledBy))))
                label->setBuddy(widget);
    }
}

QAccessible::Role accessibleRole(forms::Role role)
{
    switch (role) {
    case forms::Role::None: return QAccessible::NoRole;
    case forms::Role::Window: return QAccessible::Window;
    case forms::Role::Dialog: return QAccessible::Dialog;
    case forms::Role::Alert: return QAccessible::AlertMessage;
    case forms::Role::Label: return QAccessible::StaticText;
    case forms::Role::Text: return QAccessible::EditableText;
    case forms::Role::PushButton: return QAccessible::Button;
    case forms::Role::CheckBox: return QAccessible::CheckBox;
    case forms::Role::Link: return QAccessible::Link;
    case forms::Role::List: return QAccessible::List;
    case forms::Role::ComboBox: return QAccessible::ComboBox;
    case forms::Role::Panel: return QAccessible::Pane;
    }
    return QAccessible::NoRole;
}

} // namespace brimsel::ui
