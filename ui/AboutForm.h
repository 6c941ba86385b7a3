#pragma once

#include "controls/HyperLabel.h"
#include "forms/FormTables.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace brimsel::ui {

/// The About dialog: product name, version, release date, the companion program, the credit
/// line and two links, a mail link and a web link. The main window creates, shows and destroys
/// one per click of "&About...", and start-up keeps one hidden instance.
///
/// "&Ok", Enter and Esc end it with Accepted; the close box with Rejected. No caller uses the
/// result.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    /// The mail address and web page the links lead to.
    static constexpr const char* MailAddress = forms::AboutMailAddress;
    static constexpr const char* WebAddress = forms::AboutWebAddress;

    /// `openLink` opens the links; by default the desktop does.
    explicit TAboutForm(controls::LinkOpener openLink = controls::openWithDesktop, QWidget* owner = nullptr);

    // The controls, in the order they are declared; created in the order they are drawn, each
    // over the ones before it.
    QPushButton* ButtonOk;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label8;
    QFrame* Bevel1;
    QLabel* Label9;
    QLabel* Label10;
    controls::THyperLabel* HyperLabel1;
    controls::THyperLabel* HyperLabel2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls(const controls::LinkOpener& openLink);
    void createPanel();
};

} // namespace brimsel::ui
