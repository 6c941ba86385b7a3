#include "AboutForm.h"

#include "AccessKeys.h"
#include "FormFont.h"
#include "Place.h"
#include "ScreenCentre.h"
#include "controls/HyperLabel.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// C source declaring AboutIcon_xpm.
#include "pictures/AboutIcon.xpm"

namespace brimsel::ui {
namespace {

constexpr int ClientWidth = 344;
constexpr int ClientHeight = 170;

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

// The dialog's own lines and the widths they take in the font the dialog is laid out for.
const QString CompanionLine = QStringLiteral("Questo programma è di supporto a Orvatune v2.x o maggiore.");
const QString FirstInfoLine = QStringLiteral("Per informazioni, suggerimenti, rilevamento di errori e aggiornamenti");
const QString SecondInfoLine = QStringLiteral("futuri fare riferimento al seguente indirizzo :");
const QString VersionLine = QStringLiteral("Versione 1.1");
const QString ReleaseLine = QStringLiteral("Data Rilascio : 20.10.2000");

struct LaidOutLine {
    const QString& text;
    int width;
};

const LaidOutLine LaidOutLines[] = {
    {CompanionLine, 291}, {FirstInfoLine, 314}, {SecondInfoLine, 199}, {VersionLine, 59}, {ReleaseLine, 126},
};

// The window font, narrowed where needed so that every line keeps the width it was laid out
// for. A stand-in of the same pixel size is often a little wider than the original, enough to
// push the first information line out of its frame and the second into the web link.
QFont dialogFont()
{
    QFont font = formFont();
    const auto fits = [](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        for (const LaidOutLine& line : LaidOutLines)
            if (metrics.horizontalAdvance(line.text) > line.width)
                return false;
        return true;
    };
    for (int stretch = 99; !fits(font) && stretch >= 80; --stretch)
        font.setStretch(stretch);
    return font;
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(widget.foregroundRole(), colour);
    widget.setPalette(palette);
}

// A label that sizes itself to its text, with its left edge at `left`.
template <class Label = QLabel>
Label* autoLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* const label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(text);
    label->adjustSize();
    label->move(left, top);
    return label;
}

// A label that sizes itself to its text and keeps its right edge at `right`.
QLabel* rightAlignedLabel(QWidget* parent, const char* name, const QString& text, int right, int top)
{
    QLabel* const label = autoLabel(parent, name, text, 0, top);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->move(right - label->width(), top);
    return label;
}

// One of the two copies of the raised title: the name centred at the top of 330 x 44 pixels,
// drawn on what lies beneath.
QLabel* titleLabel(QWidget* panel, const char* name, int left, int top, const QColor& colour)
{
    auto* const label = place(new QLabel(QStringLiteral("Brimsel"), panel), name, left, top, 330, 44);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(titleFont());
    setTextColour(*label, colour);
    return label;
}

// A frame drawn as a one-pixel 3-D edge: sunken (dark above and left) or raised.
QFrame* bevelFrame(QFrame* frame, QFrame::Shadow shadow)
{
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(1);
    return frame;
}

} // namespace

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Informazioni"));
    setWindowIcon(QIcon(QPixmap(AboutIcon_xpm)));
    setFixedSize(ClientWidth, ClientHeight);
    // The font first: every control takes it as it is made, the links keep it as their own.
    setFont(dialogFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    createControls();
    ButtonOk->setFocus();
}

void TAboutForm::createControls()
{
    // Made in the order they are drawn: the frame first, under the lines it surrounds.
    Bevel1 = bevelFrame(place(new QFrame(this), "Bevel1", 8, 96, 329, 45), QFrame::Sunken);
    Label5 = autoLabel(this, "Label5", QStringLiteral("Realizzato dal gruppo Brimsel"), 8, 80);
    Label8 = rightAlignedLabel(this, "Label8", CompanionLine, 299, 64);
    Label9 = autoLabel(this, "Label9", FirstInfoLine, 14, 104);
    Label10 = autoLabel(this, "Label10", SecondInfoLine, 14, 120);

    const QString mail = QString::fromLatin1(MailAddress);
    HyperLabel1 = autoLabel<controls::THyperLabel>(this, "HyperLabel1", mail, 245, 80);
    HyperLabel1->setUrl(QStringLiteral("mailto:") + mail);
    const QString web = QString::fromLatin1(WebAddress);
    HyperLabel2 = autoLabel<controls::THyperLabel>(this, "HyperLabel2", web, 222, 120);
    HyperLabel2->setUrl(QStringLiteral("http://") + web);

    ButtonOk = place(new QPushButton(QStringLiteral("&Ok"), this), "ButtonOk", 130, 144, 95, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    // O, with Alt or, while the button has the focus, alone, goes through the window's access
    // keys; the button's own shortcut would make Alt+O ambiguous.
    ButtonOk->setShortcut(QKeySequence());
    (new AccessKeys(*this, {ButtonOk}))->offerPlainKeysOn(*ButtonOk);
    ButtonOk->installEventFilter(this);

    createPanel();
}

void TAboutForm::createPanel()
{
    Panel1 = bevelFrame(place(new QFrame(this), "Panel1", 5, 8, 330, 49), QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    // The white copy first, the navy one over it 2 pixels left and 1 up: the white shows as a
    // light edge below and right of the letters. Both reach past the panel, which clips them.
    Label1 = titleLabel(Panel1, "Label1", 5, 4, QColor(255, 255, 255));
    Label2 = titleLabel(Panel1, "Label2", 3, 3, QColor(0, 0, 128));
    Label3 = autoLabel(Panel1, "Label3", VersionLine, 8, 31);
    Label4 = rightAlignedLabel(Panel1, "Label4", ReleaseLine, 321, 31);
}

void TAboutForm::showEvent(QShowEvent* event)
{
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
