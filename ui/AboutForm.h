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
///
/// It makes its controls when it is first shown: one that is never shown, such as the one
/// start-up keeps, has none.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    /// The mail address and web page the links lead to.
    static constexpr const char* MailAddress = forms::AboutMailAddress;
    static constexpr const char* WebAddress = forms::AboutWebAddress;

    /// `openLink` opens the links; by default the desktop does.
    explicit TAboutForm(controls::LinkOpener openLink = controls::openWithDesktop, QWidget* owner = nullptr);

    // The controls, in the order they are declared; created in the order they are drawn, each
    // over the ones before it. None until the dialog is first shown.
    QPushButton* ButtonOk = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    controls::THyperLabel* HyperLabel1 = nullptr;
    controls::THyperLabel* HyperLabel2 = nullptr;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void createPanel();

    controls::LinkOpener openLink_;
};

} // namespace brimsel::ui
