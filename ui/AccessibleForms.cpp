#include "AccessibleForms.h"

#include "Place.h"
#include "controls/HyperLabel.h"
#include "forms/FormTables.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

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
    bool isDefault() const { return control && form->defaultButton == control->name; }

    const forms::Form* form;
    const forms::Control* control;
};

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
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
            QAccessibleInterface* const child = QAccessibleWidget::child(i);
            const auto* const widget = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
            if (!widget)
                continue;
            const Row row(*widget);
            if (!(row.control && row.control->decorative))
                children.append(child);
        }
        return children;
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
// and the drive selector has no label.
class DriveSelectorInterface : public QAccessibleWidget {
public:
    explicit DriveSelectorInterface(QComboBox* selector) : QAccessibleWidget(selector, QAccessible::ComboBox) {}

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
};

QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    // Qt asks once for each class up the object's hierarchy, the object's own first: that one is
    // answered, whatever Qt's own factory would make of its base classes. Only the forms' windows
    // and what lies on them are answered; every other window is left to Qt.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* const widget = static_cast<QWidget*>(object);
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
