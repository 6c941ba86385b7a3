// What the windows tell assistive technology and which keys reach what, row by row from the forms'
// tables (forms/Accessibility.h): read through the interfaces Qt hands a screen reader, and worked
// with keys, as a user without a pointer would.
#include "ui/AccessibleForms.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "controls/HyperLabel.h"
#include "forms/FormTables.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "ui/AboutForm.h"
#include "ui/MainForm.h"
#include "ui/MessageDialog.h"
#include "ui/Place.h"
#include "ui/SelectDirForm.h"
#include "ui/SpeedButton.h"
#include "ui/StandardErrorReport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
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

namespace {

const std::vector<const forms::Form*>& allForms()
{
    static const std::vector<const forms::Form*> all{&forms::mainForm(), &forms::selectDirForm(), &forms::aboutForm()};
    return all;
}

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
    QAccessibleActionInterface* const actions = control.actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    if (names.isEmpty())
        return QString();
    const QStringList bindings = actions->keyBindingsForAction(names.first());
    return bindings.isEmpty() ? control.text(QAccessible::Accelerator) : bindings.first();
}

// Whether a screen reader walking down from the window finds `control` among its parent's children.
bool amongItsParentsChildren(QAccessibleInterface& control)
{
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
    QStringList texts{item.text(QAccessible::Name)};
    for (int i = 0; i < item.childCount(); ++i)
        if (QAccessibleInterface* const child = item.child(i))
            texts += textsBelow(*child);
    return texts;
}

// The tab stops of `form`, in their tab order.
QStringList tabStops(const forms::Form& form)
{
    std::vector<const forms::Control*> stops;
    for (const forms::Control& control : form.controls)
        if (control.tabStop)
            stops.push_back(&control);
    std::sort(stops.begin(), stops.end(),
              [](const forms::Control* a, const forms::Control* b) { return *a->tabOrder < *b->tabOrder; });
    QStringList names;
    for (const forms::Control* control : stops)
        names << fromTable(control->name);
    return names;
}

} // namespace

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

private:
    // The window made from `form`, shown and active; made once per test.
    QWidget& shown(const forms::Form& form);
    QWidget* control(const forms::Form& form, const QString& name)
    {
        return brimsel::ui::controlWidget(shown(form), forms::controlNamed(form, name.toStdString()));
    }

    brimsel::platform::FakeFileSystem fileSystem_;
    brimsel::platform::AnsiCodec codec_ = brimsel::test::openCodec();
    QStringList opened_;
    std::unique_ptr<brimsel::ui::TMainForm> main_;
    std::unique_ptr<brimsel::ui::TSelectDirForm> folders_;
    std::unique_ptr<brimsel::ui::TAboutForm> about_;
};

void AccessibleFormsTest::init()
{
    opened_.clear();
    main_ = std::make_unique<brimsel::ui::TMainForm>(fileSystem_, codec_);
}

void AccessibleFormsTest::cleanup()
{
    brimsel::test::closeLeftoverModals();
    about_.reset();
    folders_.reset();
    main_.reset();
}

QWidget& AccessibleFormsTest::shown(const forms::Form& form)
{
    QWidget* window = main_.get();
    if (&form == &forms::selectDirForm()) {
        if (!folders_)
            folders_ = std::make_unique<brimsel::ui::TSelectDirForm>(main_->folderDialogs(), nullptr);
        window = folders_.get();
    } else if (&form == &forms::aboutForm()) {
        if (!about_)
            about_ = std::make_unique<brimsel::ui::TAboutForm>([this](const QString& url) { opened_ << url; });
        window = about_.get();
    }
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
    QCOMPARE(window->role(), brimsel::ui::accessibleRole(forms::roleOf(table)));
    // The folder dialog shows no caption, but is named all the same.
    QCOMPARE(window->text(QAccessible::Name).trimmed(), fromTable(forms::accessibleNameOf(table)));
}

void AccessibleFormsTest::everyRowTellsWhatItsFormSays_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("row");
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

    const forms::Role role = forms::roleOf(control);
    // A row drawn only for its looks is not among the children a screen reader walks through.
    QCOMPARE(amongItsParentsChildren(*exposed), role != forms::Role::None);
    if (role == forms::Role::None)
        return;
    QCOMPARE(exposed->role(), brimsel::ui::accessibleRole(role));
    QCOMPARE(exposed->text(QAccessible::Name), fromTable(forms::accessibleNameOf(table, control)));
    QCOMPARE(keyBinding(*exposed), fromTable(forms::shortcutOf(table, control)));
    QCOMPARE(exposed->state().disabled, !control.enabled);
    // Tab reaches every tab stop; the speed buttons never take the focus, their keys reach them.
    if (control.tabStop)
        QVERIFY(exposed->state().focusable);
    if (control.kind == forms::ControlKind::SpeedButton)
        QVERIFY(!exposed->state().focusable);
    QCOMPARE(exposed->state().defaultButton, table.defaultButton == control.name);
    // A control that shows no caption shows its name when the pointer rests on it.
    QCOMPARE(widget->toolTip(), fromTable(control.accessibleName));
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
    const forms::Form& form = forms::mainForm();
    shown(form);
    QAccessibleInterface* const box = QAccessible::queryAccessibleInterface(main_->TitleCheckBox);
    QAccessibleInterface* const title = QAccessible::queryAccessibleInterface(main_->TitleEdit);
    QVERIFY(!box->state().checked);
    QVERIFY(title->state().disabled);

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
            if (field.kind != forms::ControlKind::Edit)
                continue;
            for (const auto& key : keys) {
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
    main_->TitleCheckBox->setChecked(true);
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (const forms::Control& control : table.controls)
        if (auto* const button = qobject_cast<QAbstractButton*>(this->control(table, fromTable(control.name))))
            clicks[button->objectName()] = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    QVERIFY(pressed.isEmpty() || clicks.count(pressed));

    // Whatever the button opens (the folder dialog, a message) is closed at once.
    const ModalAnswerer answerer;
    QWidget* const edit = control(table, field);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key(key), modifiers);

    for (const auto& [name, spy] : clicks)
        QVERIFY2(spy->count() == (name == pressed ? 1 : 0), qPrintable(name + QStringLiteral(" clicked")));
    if (pressed.isEmpty())
        QVERIFY(window.isVisible());
}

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
    QVERIFY(!stops.isEmpty());

    const forms::Form& table = formNamed(form);
    shown(table);
    // The title field is a tab stop only while the check box is ticked.
    main_->TitleCheckBox->setChecked(true);
    QCOMPARE(QApplication::focusWidget()->objectName(), stops.front());
    for (int i = 1; i <= stops.size(); ++i) {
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
    const QImage resting = label->grab().toImage();
    while (QApplication::focusWidget() != label) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != about.findChild<QWidget*>(QStringLiteral("ButtonOk")));
    }
    QVERIFY2(label->grab().toImage() != resting, "the focused link looks as it does without the focus");

    QTest::keyClick(label, Qt::Key(key), modifiers);
    QCOMPARE(opened_, QStringList{label->url()});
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
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    const ModalAnswerer answerer;
    if (auto* const link = qobject_cast<THyperLabel*>(widget)) {
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened_, QStringList{link->url()});
        return;
    }
    QSignalSpy clicked(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked);
    QVERIFY(clicked.isValid());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.count(), 1);
}

void AccessibleFormsTest::messageBoxesAreAlertsReadAndAnsweredByKeys_data()
{
    QTest::addColumn<QString>("box");          // "Information", "Warning", "Error" or "report"
    QTest::addColumn<QString>("keys");         // "Enter", "Esc", "Space", "Alt+Y" or "Alt+N"
    QTest::addColumn<QString>("answer");       // "Ok", "Yes" or "No"
    QTest::addColumn<QStringList>("bindings"); // of the buttons, in the order they were added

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
    const QString caption = box == QLatin1String("report") ? QString::fromLatin1(forms::ApplicationTitle) : box;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    QStringList shownBindings;
    const auto readAndAnswer = [&](QWidget& modal) {
        QAccessibleInterface* const alert = QAccessible::queryAccessibleInterface(&modal);
        role = alert->role();
        name = alert->text(QAccessible::Name);
        texts = textsBelow(*alert);
        for (QAbstractButton* button : static_cast<QMessageBox&>(modal).buttons())
            shownBindings << keyBinding(*QAccessible::queryAccessibleInterface(button));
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

    QString answered = QStringLiteral("Ok");
    if (box == QLatin1String("report")) {
        brimsel::ui::showStandardErrorReport(text);
    } else {
        const auto kind = box == QLatin1String("Warning") ? MessageKind::Warning
            : box == QLatin1String("Error")               ? MessageKind::Error
                                                          : MessageKind::Information;
        const auto buttons = kind == MessageKind::Warning ? MessageButtons::YesNo : MessageButtons::Ok;
        const MessageAnswer chosen = brimsel::ui::showMessageDialog(nullptr, text, kind, buttons);
        answered = chosen == MessageAnswer::Yes ? QStringLiteral("Yes")
            : chosen == MessageAnswer::No       ? QStringLiteral("No")
                                                : QStringLiteral("Ok");
    }

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.unexpected(), 0);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, caption);
    QVERIFY2(std::any_of(texts.begin(), texts.end(), [&text](const QString& read) { return read.contains(text); }),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(shownBindings, bindings);
    QCOMPARE(answered, answer);
}

QTEST_MAIN(AccessibleFormsTest)
#include "AccessibleFormsTest.moc"
