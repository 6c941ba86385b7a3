#include "AboutForm.h"

#include "AccessKeys.h"
#include "AccessibleForms.h"
#include "FormFont.h"
#include "Pictures.h"
#include "Place.h"
#include "PushButton.h"
#include "ScreenCentre.h"
#include "ShownFocus.h"
#include "WindowStates.h"
#include "controls/HyperLabel.h"
#include "forms/FormTables.h"
#include "forms/TextStretch.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <vector>

namespace brimsel::ui {
namespace {

// The raised title is laid out for "Times New Roman" bold italic at 21 pixels; Liberation Serif
// has the same metrics and stands in where that family is missing.
QFont titleFont()
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    font.setBold(true);
    font.setItalic(true);
    font.setStyleHint(QFont::Serif);
    return font;
}

const forms::Control& control(const char* name)
{
    return forms::controlNamed(forms::aboutForm(), name);
}

// The window font, narrowed where needed so that every line keeps the width it was laid out
// for. A stand-in of the same pixel size is often a little wider than the original, enough to
// push the first information line out of its frame and the second into the web link.
QFont dialogFont()
{
    const QFont font = formFont();
    const auto measure = [&font](int stretch) {
        QFont candidate = font;
        if (stretch != forms::FullStretch)
            candidate.setStretch(stretch);
        const QFontMetrics metrics(candidate);
        std::vector<forms::TextWidth> lines;
        for (const forms::Control& line : forms::aboutForm().controls)
            if (line.kind == forms::ControlKind::Label && line.autoSize)
                lines.push_back({metrics.horizontalAdvance(fromTable(line.caption)), line.bounds.width});
        return lines;
    };
    QFont fitting = font;
    if (const int stretch = forms::fittingStretch(measure); stretch != forms::FullStretch)
        fitting.setStretch(stretch);
    return fitting;
}

void setTextColour(QWidget& widget, forms::Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(widget.foregroundRole(),
                     QColor(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour)));
    widget.setPalette(palette);
}

// A label of the table, with its text, sized and placed as the table has it.
template <class Label = QLabel>
Label* textLabel(QWidget* parent, const forms::Control& line)
{
    auto* const label = new Label(parent);
    label->setText(fromTable(line.caption));
    if (line.alignment == forms::Alignment::Right)
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return place(label, line);
}

// One of the two copies of the raised title: the name centred at the top of its rectangle,
// drawn on what lies beneath.
QLabel* titleLabel(QWidget* panel, const forms::Control& copy)
{
    auto* const label = place(new QLabel(fromTable(copy.caption), panel), copy);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(titleFont());
    if (copy.textColour)
        setTextColour(*label, *copy.textColour);
    return label;
}

// A frame drawn as a one-pixel 3-D edge: lowered (dark above and left) or raised.
QFrame* bevelFrame(QFrame* frame, forms::Edge edge)
{
    frame->setFrameStyle(QFrame::Panel | (edge == forms::Edge::Lowered ? QFrame::Sunken : QFrame::Raised));
    frame->setLineWidth(1);
    return frame;
}

} // namespace

TAboutForm::TAboutForm(controls::LinkOpener openLink, QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      openLink_(std::move(openLink))
{
    installFormAccessibility();
    const forms::Form& form = forms::aboutForm();
    setObjectName(fromTable(form.name));
    setWindowTitle(fromTable(form.caption));
    setFixedSize(form.clientWidth, form.clientHeight);
    refuseWindowStates(*this, DialogRefusedStates);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TAboutForm::setVisible(bool visible)
{
    if (visible && !ButtonOk)
        createControls();
    QDialog::setVisible(visible);
}

void TAboutForm::createControls()
{
    setWindowIcon(QIcon(picture(Picture::AboutIcon)));
    // The font first: every control takes it as it is made, the links keep it as their own.
    setFont(dialogFont());
    // Made in the table's order, which is the order they are drawn: the frame first, under the
    // lines it surrounds.
    Bevel1 = bevelFrame(place(new QFrame(this), control("Bevel1")), control("Bevel1").edge);
    Label5 = textLabel(this, control("Label5"));
    Label8 = textLabel(this, control("Label8"));
    Label9 = textLabel(this, control("Label9"));
    Label10 = textLabel(this, control("Label10"));
    HyperLabel1 = textLabel<controls::THyperLabel>(this, control("HyperLabel1"));
    HyperLabel1->setUrl(fromTable(control("HyperLabel1").url));
    HyperLabel1->setLinkOpener(openLink_);
    HyperLabel2 = textLabel<controls::THyperLabel>(this, control("HyperLabel2"));
    HyperLabel2->setUrl(fromTable(control("HyperLabel2").url));
    HyperLabel2->setLinkOpener(openLink_);

    ButtonOk = place(new FocusMarkedButton(fromTable(control("ButtonOk").caption), this), control("ButtonOk"));
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    // O, with Alt or, while the button has the focus, alone, goes through the window's access
    // keys; the button's own shortcut would make Alt+O ambiguous.
    ButtonOk->setShortcut(QKeySequence());
    new AccessKeys(*this, forms::aboutForm());
    ButtonOk->installEventFilter(this);

    createPanel();
    // "&Ok" first, then the two links, so that a keyboard alone can open them.
    applyTabOrder(*this, forms::aboutForm());
    ButtonOk->setFocus();
    exposeForm(*this, forms::aboutForm());
}

void TAboutForm::createPanel()
{
    Panel1 = bevelFrame(place(new QFrame(this), control("Panel1")), control("Panel1").edge);
    Panel1->setAutoFillBackground(true);
    // The white copy first, the navy one over it 2 pixels left and 1 up: the white shows as a
    // light edge below and right of the letters. Both reach past the panel, which clips them.
    Label1 = titleLabel(Panel1, control("Label1"));
    Label2 = titleLabel(Panel1, control("Label2"));
    Label3 = textLabel(Panel1, control("Label3"));
    Label4 = textLabel(Panel1, control("Label4"));
}

void TAboutForm::showEvent(QShowEvent* event)
{
    showFocusFromTheStart(*this);
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    // A focused push button takes Enter with any modifier held; here Enter counts only alone.
    if (watched == ButtonOk && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    // "&Ok" is the cancel button too: Esc presses it, where QDialog would reject.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        ButtonOk->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brimsel::ui
