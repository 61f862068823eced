#pragma once
// TvnPassword_Popup: the small popup in which a password button (bt_Password_With_Popup) takes its password. The
// password is typed twice in hidden fields; OK (or Enter) gives it to the button only when both agree, Escape,
// Cancel or a click outside leave the button as it was. An empty password typed twice clears the button's.

#include <QFrame>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TvnButton;

class TvnPassword_Popup : public QFrame
{
    Q_OBJECT

public:
    // A popup window of the button, deleted when it closes.
    explicit TvnPassword_Popup(TvnButton* xcButton);

    QLabel* vnLabel_Password = nullptr;
    QLineEdit* vnEdit_Password = nullptr;
    QLineEdit* vnEdit_Password_Again = nullptr;
    QPushButton* vnButton_OK = nullptr;
    QPushButton* vnButton_Cancel = nullptr;

    // Shows the popup below the button (above it when the screen has no room) with the focus in the first field.
    void P_Popup();
    // Whether both fields hold the same text.
    bool F_Is_Matching() const;
    // Gives the password to the button and closes, when both fields agree.
    void P_Accept();

protected:
    void keyPressEvent(QKeyEvent* xcEvent) override;

private:
    void P_on_Text_Changed();

    QPointer<TvnButton> fButton;
};

// The popup of the button that is open now; nullptr when none is.
TvnPassword_Popup* F_Open_Password_Popup();
