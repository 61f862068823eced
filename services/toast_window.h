#pragma once
// TvnToast_Window: the small always-on-top notification window of the toast service. It shows one message at a
// time (rich text with an optional picture) under a caption strip that carries the page indicator ("2 / 3") and
// the previous, next and close buttons (closing drops every message). It fades in when shown and does not take the
// focus.

#include "core/enums.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class TvnImageList;

// One message of the window: its rich text, its tag and its picture's index (-1: none).
struct TToast_Message
{
    QString _Text;
    int _Tag = 0;
    int _ImageIndex = -1;
};

class TvnToast_Window : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cWidth = 300;
    static constexpr int cHeight = 150;
    // The window's opacity once it has faded in (220 of 255).
    static constexpr double cOpacity = 220.0 / 255.0;

    // Frameless, always on top, 300 x 150, without messages.
    TvnToast_Window();

    // The images of the messages (not owned).
    void P_Set_Images(TvnImageList* xcImages) { fImages = xcImages; }

    void P_Append(const TToast_Message& xcMessage);
    void P_Insert_First(const TToast_Message& xcMessage);
    int F_Count() const { return static_cast<int>(fMessages.size()); }
    int F_Tag_At(int xcIndex) const { return fMessages.value(xcIndex)._Tag; }
    // The displayed message's position, counted from 0; -1 without messages.
    int aCurrent() const { return fMessages.isEmpty() ? -1 : fCurrent; }
    // Shows the message at the position (kept within the messages).
    void P_Show_Page(int xcIndex);
    // Removes the message; the window closes when none remains.
    void P_Remove_At(int xcIndex);
    // The displayed text and the page indicator.
    QString F_Shown_Text() const;
    QString F_Page_Text() const;

    // Shows the window where it stands, fading in, without taking the focus.
    void P_Show();
    // Moves the window to the corner (or the centre) of the screen's free area.
    void P_Place(TEnum_Toast_Popup_Position xcPosition);

    // Run when the displayed message is clicked.
    std::function<void()> aOn_Message_Click;
    // The menu that the caption's popup button (hint "WD1069") opens under itself; the button shows only while
    // there is one.
    void P_Set_Popup_Menu(QMenu* xcMenu);

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    // "vnButton_" and the name.
    QToolButton* F_New_Caption_Button(const QString& xcName, const QString& xcIcon_Name,
                                      const QString& xcHint_Word_ID);
    void P_Show_Current();

    QList<TToast_Message> fMessages;
    int fCurrent = 0;
    TvnImageList* fImages = nullptr;
    QLabel* fPage = nullptr;
    QLabel* fPicture = nullptr;
    QLabel* fText = nullptr;
    QToolButton* fButton_Previous = nullptr;
    QToolButton* fButton_Next = nullptr;
    QToolButton* fButton_Popup = nullptr;
    QPointer<QMenu> fPopup_Menu;
};
