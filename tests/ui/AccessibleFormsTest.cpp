// What the windows tell assistive technology and which keys reach what, row by row from the forms'
// tables (forms/Accessibility.h): read through the interfaces Qt hands a screen reader, and worked
// with keys, as a user without a pointer would.
#include "ui/AccessibleForms.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "controls/HyperLabel.h"
#include "forms/FormTables.h"
#include "forms/ReadingOrder.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "ui/AboutForm.h"
#include "ui/DirectoryListBox.h"
#include "ui/DriveComboBox.h"
#include "ui/MainForm.h"
#include "ui/MessageDialog.h"
#include "ui/Place.h"
#include "ui/PushButton.h"
#include "ui/SelectDirForm.h"
#include "ui/SpeedButton.h"
#include "ui/StandardErrorReport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace forms = brimsel::forms;
using brimsel::MessageAnswer;
using brimsel::MessageButtons;
using brimsel::MessageKind;
using brimsel::controls::THyperLabel;
using brimsel::test::ModalAnswerer;
using brimsel::ui::fromTable;
using brimsel::ui::TDirectoryListBox;

namespace {

// The tables in a fixed order, listed once and kept for the whole run. shown() tells the forms
// apart by address, so these must be pointers to the very objects the forms functions return, not
// to copies of them.
const std::vector<const forms::Form*>& allForms()
{
    static const std::vector<const forms::Form*> all{&forms::mainForm(), &forms::selectDirForm(), &forms::aboutForm()};
    return all;
}

// Test rows carry a form's name as text, and this turns it back into the table. A name that is in
// no table ends the whole run through qFatal, which does not return, so no value is needed after
// it.
const forms::Form& formNamed(const QString& name)
{
    for (const forms::Form* form : allForms())
        if (fromTable(form->name) == name)
            return *form;
    qFatal("no form %s", qPrintable(name));
}

// The key binding a screen reader reads, as Qt's AT-SPI bridge gives it: that of the first
// action, else the accelerator text; none for a control without actions.
QString keyBinding(QAccessibleInterface& control)
{
    // A control may have no action interface at all; it then counts as one with no actions and
    // gives an empty binding.
    QAccessibleActionInterface* const actions = control.actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    if (names.isEmpty())
        return QString();
    // The accelerator text is used only when the first action lists no binding. If it lists
    // several, the first one counts and the rest are ignored.
    const QStringList bindings = actions->keyBindingsForAction(names.first());
    return bindings.isEmpty() ? control.text(QAccessible::Accelerator) : bindings.first();
}

// Whether a screen reader walking down from the window finds `control` among its parent's children.
bool amongItsParentsChildren(QAccessibleInterface& control)
{
    // The comparison below is by pointer. It works because Qt keeps one interface for each object
    // and hands out the same one through child() and through queryAccessibleInterface(). A control
    // without a parent counts as not found.
    QAccessibleInterface* const parent = control.parent();
    if (!parent)
        return false;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i) == &control)
            return true;
    return false;
}

// Every text a screen reader finds in `item` and below it.
QStringList textsBelow(QAccessibleInterface& item)
{
    // The item's own name comes first, then those of its children, depth first. Empty names are
    // kept, and a child for which Qt gives no interface is passed over.
    QStringList texts{item.text(QAccessible::Name)};
    for (int i = 0; i < item.childCount(); ++i)
        if (QAccessibleInterface* const child = item.child(i))
            texts += textsBelow(*child);
    return texts;
}

// The tab stops of `form`, in their tab order.
QStringList tabStops(const forms::Form& form)
{
    // Pointers are gathered, not rows, so that sorting leaves the table as it is.
    std::vector<const forms::Control*> stops;
    for (const forms::Control& control : form.controls)
        if (control.tabStop)
            stops.push_back(&control);
    // The comparison reads tabOrder without looking whether it is set, so each row marked as a tab
    // stop must have one. Stops with the orders 2, 0 and 1 come out as 0, 1, 2, whatever their
    // places in the table.
    std::sort(stops.begin(), stops.end(),
              [](const forms::Control* a, const forms::Control* b) { return *a->tabOrder < *b->tabOrder; });
    QStringList names;
    for (const forms::Control* control : stops)
        names << fromTable(control->name);
    return names;
}

} // namespace

// Qt Test runs each slot once for every row of its _data function, with init() before and
// cleanup() after each row, so no row sees windows or opened links left by another. The main
// window is made in init(); the other two are made by shown() when a test first asks for them. A
// slot that looks up a control through control() therefore also shows and activates the window it
// is in.
class AccessibleFormsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachWindowHasTheRoleAndNameOfItsForm_data();
    void eachWindowHasTheRoleAndNameOfItsForm();
    void everyRowTellsWhatItsFormSays_data();
    void everyRowTellsWhatItsFormSays();
    void statesFollowTheControls();
    void fieldKeysPressWhatTheFormsSend_data();
    void fieldKeysPressWhatTheFormsSend();
    void aFieldKeyWhoseButtonCannotBePressedStaysInTheField();
    void tabGoesThroughTheFormsTabStops_data();
    void tabGoesThroughTheFormsTabStops();
    void aLinkTabbedToShowsItsFocusAndOpensOnEnterOrSpace_data();
    void aLinkTabbedToShowsItsFocusAndOpensOnEnterOrSpace();
    void theActionOfEachButtonAndLinkPressesIt_data();
    void theActionOfEachButtonAndLinkPressesIt();
    void messageBoxesAreAlertsReadAndAnsweredByKeys_data();
    void messageBoxesAreAlertsReadAndAnsweredByKeys();
    void childrenComeInReadingOrder_data();
    void childrenComeInReadingOrder();
    void theTitleBoxControlsTheTitleField();
    void theDriveSelectorTellsTheDriveItShows();
    void aFolderLineIsCurrentOnlyWhileTheListHasTheFocus();

private:
    // The window made from `form`, shown and active; made once per test.
    QWidget& shown(const forms::Form& form);
    // Looking a control up shows its window as a side effect. Where a loop variable or a local
    // reference is called control too, the tests have to write this->control to reach this
    // function.
    QWidget* control(const forms::Form& form, const QString& name)
    {
        return brimsel::ui::controlWidget(shown(form), forms::controlNamed(form, name.toStdString()));
    }

    brimsel::platform::FakeFileSystem fileSystem_;
    brimsel::platform::AnsiCodec codec_ = brimsel::test::openCodec();
    // The addresses the about window asked to open, in order. They are only noted here, so no
    // browser is started by a test.
    QStringList opened_;
    // The windows stand after the file system and the codec that the main window is built from.
    // Members are destroyed in reverse order, so the windows go first even if cleanup() has not
    // run.
    std::unique_ptr<brimsel::ui::TMainForm> main_;
    std::unique_ptr<brimsel::ui::TSelectDirForm> folders_;
    std::unique_ptr<brimsel::ui::TAboutForm> about_;
};

// The main window is made for each test, also for those of the other forms: shown() takes the
// folder dialogs from it, and several tests tick its check box whatever form they are about. It is
// not shown yet.
void AccessibleFormsTest::init()
{
    opened_.clear();
    main_ = std::make_unique<brimsel::ui::TMainForm>(fileSystem_, codec_);
}

void AccessibleFormsTest::cleanup()
{
    // Modal boxes that a failed test left open are closed before the windows go. The main window
    // goes last, because the folder dialog was made with what it handed out.
    brimsel::test::closeLeftoverModals();
    about_.reset();
    folders_.reset();
    main_.reset();
}

QWidget& AccessibleFormsTest::shown(const forms::Form& form)
{
    // Any form that is neither the folder dialog nor the about window ends up here, at the main
    // window.
    QWidget* window = main_.get();
    if (&form == &forms::selectDirForm()) {
        // Made at the first call only. Later calls in the same test get the same window, so
        // pointers to its controls stay good until cleanup().
        if (!folders_)
            folders_ = std::make_unique<brimsel::ui::TSelectDirForm>(main_->folderDialogs(), nullptr);
        window = folders_.get();
    } else if (&form == &forms::aboutForm()) {
        if (!about_)
            about_ = std::make_unique<brimsel::ui::TAboutForm>([this](const QString& url) { opened_ << url; });
        window = about_.get();
    }
    // Focus and key checks need an active window. A window that does not become active in time
    // gives only a warning, and the test goes on to its own checks. One that is already visible is
    // returned as it is, without being activated again.
    if (!window->isVisible()) {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("%s did not become active", qPrintable(window->objectName()));
    }
    return *window;
}

void AccessibleFormsTest::eachWindowHasTheRoleAndNameOfItsForm_data()
{
    QTest::addColumn<QString>("form");
    for (const forms::Form* form : allForms())
        QTest::newRow(qPrintable(fromTable(form->name))) << fromTable(form->name);
}

void AccessibleFormsTest::eachWindowHasTheRoleAndNameOfItsForm()
{
    QFETCH(QString, form);
    const forms::Form& table = formNamed(form);
    QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&shown(table));
    QVERIFY(window);
    // Both sides go through the table: its role is translated into Qt's by the same function that
    // the rows' roles go through in everyRowTellsWhatItsFormSays().
    QCOMPARE(window->role(), brimsel::ui::accessibleRole(forms::roleOf(table)));
    // The folder dialog shows no caption, but is named all the same.
    QCOMPARE(window->text(QAccessible::Name).trimmed(), fromTable(forms::accessibleNameOf(table)));
}

void AccessibleFormsTest::everyRowTellsWhatItsFormSays_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("row");
    // The rows come from the tables themselves, so a control added to a form is tested without any
    // change here.
    for (const forms::Form* form : allForms())
        for (const forms::Control& control : form->controls)
            QTest::addRow("%s.%s", qPrintable(fromTable(form->name)), qPrintable(fromTable(control.name)))
                << fromTable(form->name) << fromTable(control.name);
}

void AccessibleFormsTest::everyRowTellsWhatItsFormSays()
{
    QFETCH(QString, form);
    QFETCH(QString, row);
    const forms::Form& table = formNamed(form);
    const forms::Control& control = forms::controlNamed(table, row.toStdString());
    QWidget* const widget = this->control(table, row);
    QVERIFY(widget);
    QAccessibleInterface* const exposed = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(exposed);

    // The role decides how much is checked. With Role::None the control must be missing from its
    // parent's children and the test ends there; with any other role it must be present, and the
    // remaining checks follow.
    const forms::Role role = forms::roleOf(control);
    // A row drawn only for its looks is not among the children a screen reader walks through.
    QCOMPARE(amongItsParentsChildren(*exposed), role != forms::Role::None);
    if (role == forms::Role::None)
        return;
    QCOMPARE(exposed->role(), brimsel::ui::accessibleRole(role));
    QCOMPARE(exposed->text(QAccessible::Name), fromTable(forms::accessibleNameOf(table, control)));
    QCOMPARE(keyBinding(*exposed), fromTable(forms::shortcutOf(table, control)));
    // The table's starting state is what is expected, since nothing has been pressed or typed
    // since the window was made.
    QCOMPARE(exposed->state().disabled, !control.enabled);
    // Tab reaches every tab stop; the speed buttons never take the focus, their keys reach them.
    if (control.tabStop)
        QVERIFY(exposed->state().focusable);
    if (control.kind == forms::ControlKind::SpeedButton)
        QVERIFY(!exposed->state().focusable);
    // This works both ways: the form's default button must say that it is one, and any other row
    // must not.
    QCOMPARE(exposed->state().defaultButton, table.defaultButton == control.name);
    // A control that shows no caption shows its name when the pointer rests on it.
    QCOMPARE(widget->toolTip(), fromTable(control.accessibleName));
    // The label relation is looked at only where the row named by labelledBy is a QLabel; for
    // another kind of widget nothing more is checked. Exactly one relation is wanted, so a second
    // label claiming the same control fails as well.
    if (!control.labelledBy.empty()) {
        QWidget* const label = this->control(table, fromTable(control.labelledBy));
        if (qobject_cast<QLabel*>(label)) {
            const auto labels = exposed->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->object(), label);
        }
    }
}

void AccessibleFormsTest::statesFollowTheControls()
{
    // The two interfaces are fetched once and read again after each key, as state() is worked out
    // anew at every call. The first Space must tick the box and enable the field, and the second
    // must undo both, so neither state can be one that was merely set at the start.
    const forms::Form& form = forms::mainForm();
    shown(form);
    QAccessibleInterface* const box = QAccessible::queryAccessibleInterface(main_->TitleCheckBox);
    QAccessibleInterface* const title = QAccessible::queryAccessibleInterface(main_->TitleEdit);
    QVERIFY(!box->state().checked);
    QVERIFY(title->state().disabled);

    // The focus is set by hand because keyClick() sends the key to the given widget whether it has
    // the focus or not, and the focused state is checked below.
    main_->TitleCheckBox->setFocus();
    QTest::keyClick(main_->TitleCheckBox, Qt::Key_Space);
    QVERIFY(box->state().checked);
    QVERIFY(box->state().focused);
    QVERIFY(!title->state().disabled);

    QTest::keyClick(main_->TitleCheckBox, Qt::Key_Space);
    QVERIFY(!box->state().checked);
    QVERIFY(title->state().disabled);
}

void AccessibleFormsTest::fieldKeysPressWhatTheFormsSend_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // empty for none

    // Qt has separate key codes for the main Enter key and the one on the keypad, and the latter
    // also carries KeypadModifier. Both stand for the same FieldKey, so a field must treat them
    // alike.
    const struct {
        forms::FieldKey key;
        const char* name;
        Qt::Key qtKey;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {forms::FieldKey::Enter, "Enter", Qt::Key_Return, Qt::NoModifier},
        {forms::FieldKey::Enter, "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {forms::FieldKey::F4, "F4", Qt::Key_F4, Qt::NoModifier},
        {forms::FieldKey::AltDown, "Alt+Down", Qt::Key_Down, Qt::AltModifier},
    };
    for (const forms::Form* form : allForms())
        for (const forms::Control& field : form->controls) {
            // Only edit fields are tried, each with all the keys above, which gives four rows for
            // a field.
            if (field.kind != forms::ControlKind::Edit)
                continue;
            for (const auto& key : keys) {
                // Without a target the name is left empty, and the test then expects that the key
                // presses no button. Those rows matter as much as the others: they catch a field
                // that answers a key the form does not give it.
                const forms::Control* const target = forms::fieldKeyTarget(*form, field, key.key);
                QTest::addRow("%s.%s, %s", qPrintable(fromTable(form->name)), qPrintable(fromTable(field.name)),
                              key.name)
                    << fromTable(form->name) << fromTable(field.name) << int(key.qtKey) << key.modifiers
                    << (target ? fromTable(target->name) : QString());
            }
        }
}

void AccessibleFormsTest::fieldKeysPressWhatTheFormsSend()
{
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);

    const forms::Form& table = formNamed(form);
    QWidget& window = shown(table);
    // The title field is disabled until the box is ticked, and a disabled widget cannot take the
    // focus, so without this its rows would fail at the focus check below. For the other forms it
    // makes no difference.
    main_->TitleCheckBox->setChecked(true);
    // Every button of the form is watched, not just the expected one, so that a key which presses
    // the wrong button or two at once is noticed. The spies are kept by object name, which has to
    // equal the name in the table.
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (const forms::Control& control : table.controls)
        if (auto* const button = qobject_cast<QAbstractButton*>(this->control(table, fromTable(control.name))))
            clicks[button->objectName()] = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    // If the expected button had no spy, the loop below would want a count of 0 from all the
    // others and could pass without the button ever being looked at.
    QVERIFY(pressed.isEmpty() || clicks.count(pressed));

    // Whatever the button opens (the folder dialog, a message) is closed at once.
    const ModalAnswerer answerer;
    QWidget* const edit = control(table, field);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key(key), modifiers);

    // The expected button must have been clicked exactly once and the others not at all. With an
    // empty name no button matches, so each count must be 0.
    for (const auto& [name, spy] : clicks)
        QVERIFY2(spy->count() == (name == pressed ? 1 : 0), qPrintable(name + QStringLiteral(" clicked")));
    // A key that presses nothing must not close the window by another way either, which the click
    // counts alone would not show.
    if (pressed.isEmpty())
        QVERIFY(window.isVisible());
}

// Two ways in which a button cannot be pressed are tried together, one for each key: disabled for
// Enter and hidden for F4. The answerer is there in case something opens after all; it keeps the
// test from hanging, and its empty list of seen windows shows that nothing did.
void AccessibleFormsTest::aFieldKeyWhoseButtonCannotBePressedStaysInTheField()
{
    shown(forms::mainForm());
    main_->SpeedButton2->setEnabled(false);
    main_->SpeedButton1->hide();
    QSignalSpy execute(main_->SpeedButton2, &QAbstractButton::clicked);
    QSignalSpy folder(main_->SpeedButton1, &QAbstractButton::clicked);
    const ModalAnswerer answerer;
    main_->DirEdit->setFocus();
    QTest::keyClick(main_->DirEdit, Qt::Key_Return);
    QTest::keyClick(main_->DirEdit, Qt::Key_F4);
    QCOMPARE(execute.count(), 0);
    QCOMPARE(folder.count(), 0);
    QCOMPARE(answerer.seen().size(), std::size_t{0});
}

void AccessibleFormsTest::tabGoesThroughTheFormsTabStops_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("stops");
    for (const forms::Form* form : allForms())
        QTest::newRow(qPrintable(fromTable(form->name))) << fromTable(form->name) << tabStops(*form);
}

void AccessibleFormsTest::tabGoesThroughTheFormsTabStops()
{
    QFETCH(QString, form);
    QFETCH(QStringList, stops);
    // An empty list would make stops.front() below invalid.
    QVERIFY(!stops.isEmpty());

    const forms::Form& table = formNamed(form);
    shown(table);
    // The title field is a tab stop only while the check box is ticked.
    main_->TitleCheckBox->setChecked(true);
    // The focus must start on the first stop without any key, as the loop only checks where each
    // Tab leads from there.
    QCOMPARE(QApplication::focusWidget()->objectName(), stops.front());
    // There is one Tab more than there are steps between the stops, so that the return to the
    // start is tested too. With three stops, i is 1, 2, 3 and the expected indexes are 1, 2, 0.
    for (int i = 1; i <= stops.size(); ++i) {
        // The key goes to whatever has the focus at that moment, so each step starts from where
        // the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.at(i % stops.size()));
    }
}

void AccessibleFormsTest::aLinkTabbedToShowsItsFocusAndOpensOnEnterOrSpace_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char* link : {"HyperLabel1", "HyperLabel2"}) {
        QTest::addRow("%s, Enter", link) << link << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("%s, keypad Enter", link)
            << link << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::addRow("%s, Space", link) << link << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }
}

void AccessibleFormsTest::aLinkTabbedToShowsItsFocusAndOpensOnEnterOrSpace()
{
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const forms::Form& form = forms::aboutForm();
    QWidget& about = shown(form);
    auto* const label = qobject_cast<THyperLabel*>(control(form, link));
    QVERIFY(label);
    // The picture without focus has to be taken before the Tab loop. If the link had the focus
    // from the start, both pictures would be the same and the comparison below would fail.
    const QImage resting = label->grab().toImage();
    // Tab is pressed until the link has the focus. Coming to ButtonOk first means that the link
    // was passed over or is no tab stop; the check then fails the test, where the loop would
    // otherwise go round forever.
    while (QApplication::focusWidget() != label) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != about.findChild<QWidget*>(QStringLiteral("ButtonOk")));
    }
    QVERIFY2(label->grab().toImage() != resting, "the focused link looks as it does without the focus");

    QTest::keyClick(label, Qt::Key(key), modifiers);
    // The whole list is compared, so a key that opened the link twice fails as well as one that
    // opened nothing.
    QCOMPARE(opened_, QStringList{label->url()});
    // The key must stop at the link and not go on to close the window.
    QVERIFY(about.isVisible());
    // The link keeps the colour it had.
    QCOMPARE(label->fontColour(), QColor(0, 0, 128));
}

void AccessibleFormsTest::theActionOfEachButtonAndLinkPressesIt_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("row");
    for (const forms::Form* form : allForms())
        for (const forms::Control& control : form->controls) {
            // Rows are chosen by role and not by kind of control, so whatever is announced as a
            // button or a link must also work as one.
            const forms::Role role = forms::roleOf(control);
            if (role == forms::Role::PushButton || role == forms::Role::Link)
                QTest::addRow("%s.%s", qPrintable(fromTable(form->name)), qPrintable(fromTable(control.name)))
                    << fromTable(form->name) << fromTable(control.name);
        }
}

void AccessibleFormsTest::theActionOfEachButtonAndLinkPressesIt()
{
    QFETCH(QString, form);
    QFETCH(QString, row);

    const forms::Form& table = formNamed(form);
    QWidget* const widget = control(table, row);
    QAccessibleInterface* const exposed = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface* const actions = exposed->actionInterface();
    QVERIFY(actions);
    // value(0) gives an empty string when there are no actions, so that case fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    // Some buttons may open a modal window, which has to be answered before the test can go on.
    const ModalAnswerer answerer;
    // A link is no QAbstractButton and has no click to spy on; its press shows in the list of
    // opened addresses. That is checked at once, so the link must open within doAction() and not
    // later.
    if (auto* const link = qobject_cast<THyperLabel*>(widget)) {
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened_, QStringList{link->url()});
        return;
    }
    // A widget that is no QAbstractButton gives a null pointer here and a spy that is not valid,
    // which the next line turns into a failure.
    QSignalSpy clicked(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked);
    QVERIFY(clicked.isValid());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Qt's press action for buttons animates the press and clicks only when the button comes up
    // again, so the count is waited for while events are handled.
    QTRY_COMPARE(clicked.count(), 1);
}

void AccessibleFormsTest::messageBoxesAreAlertsReadAndAnsweredByKeys_data()
{
    QTest::addColumn<QString>("box");          // "Information", "Warning", "Error" or "report"
    QTest::addColumn<QString>("keys");         // "Enter", "Esc", "Space", "Alt+Y" or "Alt+N"
    QTest::addColumn<QString>("answer");       // "Ok", "Yes" or "No"
    QTest::addColumn<QStringList>("bindings"); // of the buttons, in the order they were added

    // One empty string, not an empty list: the box has a single button, and that button has no key
    // binding.
    const QStringList ok{QString()};
    const QStringList yesNo{QStringLiteral("Alt+Y"), QStringLiteral("Alt+N")};
    QTest::newRow("information, Enter") << "Information"
                                        << "Enter"
                                        << "Ok" << ok;
    QTest::newRow("information, Esc") << "Information"
                                      << "Esc"
                                      << "Ok" << ok;
    QTest::newRow("error, Space") << "Error"
                                  << "Space"
                                  << "Ok" << ok;
    QTest::newRow("error report, Enter") << "report"
                                         << "Enter"
                                         << "Ok" << ok;
    // For a question, Enter and Esc must give different answers: Yes is the default and No is the
    // way out.
    QTest::newRow("question, Enter") << "Warning"
                                     << "Enter"
                                     << "Yes" << yesNo;
    QTest::newRow("question, Esc") << "Warning"
                                   << "Esc"
                                   << "No" << yesNo;
    QTest::newRow("question, Alt+N") << "Warning"
                                     << "Alt+N"
                                     << "No" << yesNo;
    QTest::newRow("question, Alt+Y") << "Warning"
                                     << "Alt+Y"
                                     << "Yes" << yesNo;
}

void AccessibleFormsTest::messageBoxesAreAlertsReadAndAnsweredByKeys()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    QFETCH(QStringList, bindings);

    const QString text = QStringLiteral("File ALBUMS.INF esistente. Sostituirlo ?");
    brimsel::ui::setApplicationTitle(QString::fromLatin1(forms::ApplicationTitle));
    // A box's caption is the same word that picks its kind in the rows, such as Warning. The error
    // report is the exception and carries the application's title.
    const QString caption = box == QLatin1String("report") ? QString::fromLatin1(forms::ApplicationTitle) : box;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    QStringList shownBindings;
    bool modal = false;
    // This runs while the box is open, inside the call that shows it. What it reads is copied to
    // the variables outside, because the box and its interfaces are gone afterwards. The
    // comparisons wait until then too: a QCOMPARE that fails in here would only leave this
    // function and not the test, and the box would stay unanswered.
    const auto readAndAnswer = [&](QWidget& shown) {
        QAccessibleInterface* const alert = QAccessible::queryAccessibleInterface(&shown);
        role = alert->role();
        modal = alert->state().modal;
        name = alert->text(QAccessible::Name);
        texts = textsBelow(*alert);
        // The cast is unchecked, so whatever is shown must be a QMessageBox.
        for (QAbstractButton* button : static_cast<QMessageBox&>(shown).buttons())
            shownBindings << keyBinding(*QAccessible::queryAccessibleInterface(button));
        // Keys go to the widget that the box itself gave the focus to, so the test also depends on
        // the right button having it when the box opens.
        QWidget* const focused = QApplication::focusWidget();
        if (keys == QLatin1String("Enter"))
            QTest::keyClick(focused, Qt::Key_Return);
        else if (keys == QLatin1String("Esc"))
            QTest::keyClick(focused, Qt::Key_Escape);
        else if (keys == QLatin1String("Space"))
            QTest::keyClick(focused, Qt::Key_Space);
        else
            QTest::keyClick(focused, keys.endsWith(QLatin1Char('Y')) ? Qt::Key_Y : Qt::Key_N, Qt::AltModifier);
    };
    const ModalAnswerer answerer({ModalAnswerer::Action(readAndAnswer)});

    // The error report returns no answer, so its row keeps this value. What that row proves is
    // that the key closed the box and what the box said.
    QString answered = QStringLiteral("Ok");
    if (box == QLatin1String("report")) {
        brimsel::ui::showStandardErrorReport(text);
    } else {
        // Only a warning asks a question here; the information and error boxes have the Ok button
        // alone. Any other word in the row counts as information.
        const auto kind = box == QLatin1String("Warning") ? MessageKind::Warning
            : box == QLatin1String("Error")               ? MessageKind::Error
                                                          : MessageKind::Information;
        const auto buttons = kind == MessageKind::Warning ? MessageButtons::YesNo : MessageButtons::Ok;
        // This returns only once readAndAnswer has pressed its key, so the variables it fills are
        // set by the time they are compared.
        const MessageAnswer chosen = brimsel::ui::showMessageDialog(nullptr, text, kind, buttons);
        answered = chosen == MessageAnswer::Yes ? QStringLiteral("Yes")
            : chosen == MessageAnswer::No       ? QStringLiteral("No")
                                                : QStringLiteral("Ok");
    }

    // Exactly one box must have come up. This also guards the checks that follow, which would
    // otherwise compare values that were never read.
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.unexpected(), 0);
    QCOMPARE(role, QAccessible::AlertMessage);
    // A screen reader keeps to a modal box.
    QVERIFY(modal);
    QCOMPARE(name, caption);
    // The message may be in any text at or below the box and may have other text around it. On
    // failure all the texts read are printed, with bars between them.
    QVERIFY2(std::any_of(texts.begin(), texts.end(), [&text](const QString& read) { return read.contains(text); }),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(shownBindings, bindings);
    QCOMPARE(answered, answer);
}

void AccessibleFormsTest::childrenComeInReadingOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("parent");
    for (const forms::Form* form : allForms())
        QTest::newRow(qPrintable(fromTable(form->name))) << fromTable(form->name) << QString();
    // The panel gets a row of its own because the window's children include only the panel, not
    // what is inside it.
    QTest::newRow("AboutForm.Panel1") << QStringLiteral("AboutForm") << QStringLiteral("Panel1");
}

// A screen reader goes through a window's children in the order Qt gives them: the forms' reading
// order, not the order the controls were made in.
void AccessibleFormsTest::childrenComeInReadingOrder()
{
    QFETCH(QString, form);
    QFETCH(QString, parent);
    const forms::Form& table = formNamed(form);
    QWidget& window = shown(table);
    // An empty parent name stands for the window itself, both here and in the call to
    // readingOrder() below.
    QWidget* const holder = parent.isEmpty() ? &window : control(table, parent);
    QVERIFY(holder);
    QAccessibleInterface* const exposed = QAccessible::queryAccessibleInterface(holder);
    QStringList read;
    for (int i = 0; i < exposed->childCount(); ++i)
        read << exposed->child(i)->object()->objectName();
    QStringList expected;
    // readingOrder() gives indexes into the form's controls, not names. If it gave 2, 0, 1, the
    // names of those three rows would be expected in that order. As whole lists are compared, a
    // child too many or too few fails like one out of place.
    const std::string panel = parent.toStdString();
    for (std::size_t index : forms::readingOrder(table, panel))
        expected << fromTable(table.controls[index].name);
    QCOMPARE(read, expected);
    // The two directions must agree: asking for the index of child i has to give i again, or a
    // reader moving from one child to the next would lose its place.
    for (int i = 0; i < exposed->childCount(); ++i)
        QCOMPARE(exposed->indexOfChild(exposed->child(i)), i);
}

// Qt tells a screen reader that a control controls whatever its signal is connected to: the box
// must name the field it turns on, not the window that handles it.
void AccessibleFormsTest::theTitleBoxControlsTheTitleField()
{
    shown(forms::mainForm());
    const auto controlled =
        QAccessible::queryAccessibleInterface(main_->TitleCheckBox)->relations(QAccessible::Controlled);
    // Just one target is allowed, so the window listed beside the field would fail too.
    QCOMPARE(controlled.size(), 1);
    QCOMPARE(controlled.front().first->object(), main_->TitleEdit);
}

// Closed, the drive selector reads the drive it shows, as its text and as the one selected line of
// its list; no line of that list says it has the focus.
void AccessibleFormsTest::theDriveSelectorTellsTheDriveItShows()
{
    shown(forms::selectDirForm());
    QComboBox* const selector = folders_->DriveComboBox;
    QVERIFY(selector->count() > 0);
    QAccessibleInterface* const exposed = QAccessible::queryAccessibleInterface(selector);
    QAccessibleTextInterface* const text = exposed->textInterface();
    QVERIFY(text);
    // The text interface is asked for its whole length, so text that is cut short or has something
    // added does not match.
    QCOMPARE(text->text(0, text->characterCount()), selector->currentText());
    QVERIFY(!selector->currentText().isEmpty());
    // Selected and current are separate things in a Qt view. The selection marks the drive shown,
    // while the current index is what Qt reports as focused, so closed the list must have the
    // first without the second.
    const QModelIndexList selected = selector->view()->selectionModel()->selectedRows(selector->modelColumn());
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().row(), selector->currentIndex());
    QVERIFY(!selector->view()->currentIndex().isValid());

    // Opened and closed again, it is the same.
    selector->showPopup();
    QVERIFY(selector->view()->currentIndex().isValid());
    selector->hidePopup();
    QVERIFY(!selector->view()->currentIndex().isValid());
    QCOMPARE(selector->view()->selectionModel()->selectedRows(selector->modelColumn()).size(), 1);
}

// Qt says the current line of a list is focused, whether the list has the focus or not: the
// highlighted folder is current only while the list has it, so that one object alone says so.
void AccessibleFormsTest::aFolderLineIsCurrentOnlyWhileTheListHasTheFocus()
{
    // The folders are added before shown() makes the dialog, so they are there when it first reads
    // the disk. The step to a neighbouring line further down needs more than one line in the list.
    fileSystem_.addFolder("/Musica");
    fileSystem_.addFolder("/Altro");
    shown(forms::selectDirForm());
    TDirectoryListBox* const list = folders_->DirectoryListBox;
    const int shownLine = list->navigation().shownItem();
    // The dialog opens with the focus on its OK button, which gives the state without focus that
    // is checked first: a highlighted row, but no current index.
    QCOMPARE(QApplication::focusWidget(), folders_->SDButtonOK);
    QCOMPARE(list->highlightedRow(), shownLine);
    QVERIFY(!list->currentIndex().isValid());
    // Counts the lines that say they have the focus. The children are asked anew at each call,
    // since their states change with the focus.
    const auto focusedLines = [list] {
        QAccessibleInterface* const exposed = QAccessible::queryAccessibleInterface(list);
        int focused = 0;
        for (int i = 0; i < exposed->childCount(); ++i)
            focused += exposed->child(i)->state().focused ? 1 : 0;
        return focused;
    };
    QCOMPARE(focusedLines(), 0);

    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(list->currentRow(), shownLine);
    QCOMPARE(focusedLines(), 1);
    QVERIFY(list->count() > 1);
    const int other = shownLine > 0 ? shownLine - 1 : shownLine + 1;
    QTest::keyClick(list, other < shownLine ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(list->highlightedRow(), other);

    // Losing the focus must clear the current index but keep the highlight on the line the user
    // moved to, not put it back on the one shown at first.
    folders_->SDButtonOK->setFocus(Qt::TabFocusReason);
    QVERIFY(!list->currentIndex().isValid());
    QCOMPARE(list->highlightedRow(), other);
    QCOMPARE(focusedLines(), 0);
    // The highlighted line is still what Enter or a double-click opens once the list has the
    // focus again.
    list->setFocus(Qt::TabFocusReason);
    // The current line is taken up again from the highlight. Checking against the line moved to,
    // and not the first one, shows that the move was remembered while the focus was elsewhere.
    QCOMPARE(list->currentRow(), other);
}

// Makes a QApplication, which the widgets need, and runs the slots. The .moc file has to be
// included because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(AccessibleFormsTest)
#include "AccessibleFormsTest.moc"
