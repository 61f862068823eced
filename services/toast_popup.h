#pragma once
// TvnToast_Popup: short notifications in a small always-on-top window in a corner of the screen (gvnToast_Popup),
// one message at a time with paging between them. Each message carries a numeric id (its tag); a message stays
// until it is clicked, closed or deleted, or until its own time has run out. Nothing in this program posts one.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TvnImageList;
class TvnPopUpMenu;
class TvnTimer;
class TvnToast_Window;

// One message to post.
struct TRecord_Alert
{
    QString _Unique_ID;  // a decimal number
    int _Auto_Termiate_Time = 0;  // seconds; below 1: the message stays
    int _ImageIndex = -1;
    QString _Title;
    QString _Text;
};

// One posted message.
struct TData_Alert
{
    int _Index = 0;  // its position when it was posted
    QString _Unique_ID;
    int _Auto_Termiate_Time = 0;
    qint64 _Registerd_Time = 0;  // gNow_UnixTime of posting
};

class TvnToast_Popup
{
public:
    // The window (hidden, right-top) and the one-second timer; the owner carries the context menu.
    explicit TvnToast_Popup(QWidget* xcOwner = nullptr);
    ~TvnToast_Popup();
    TvnToast_Popup(const TvnToast_Popup&) = delete;
    TvnToast_Popup& operator=(const TvnToast_Popup&) = delete;

    // Appends the message (title, "<br><br>", text), records it and shows the window.
    void P_Add(const TRecord_Alert& xcRecord_Alert);
    // The same, the message going first.
    void P_Insert(const TRecord_Alert& xcRecord_Alert);
    // Removes the last message with the id and its last record; the window closes when no record remains.
    void P_Delete(const QString& xcUnique_ID);
    bool F_Is_Exist_Unique_ID(const QString& xcUnique_ID) const;
    // Removes the displayed message and its record.
    void P_Close_Current_Alarm_Message();
    // The displayed message's position counted from 1 (0: none), and its id as text and as a number.
    int F_Current_Index() const;
    QString F_Current_sIndex() const;
    int F_Current_Unique_ID() const;

    const std::vector<TData_Alert>& aoList_For_Data() const { return foList_For_Data; }
    TvnToast_Window* avnAlertWindow() const { return fvnAlertWindow.get(); }

    TEnum_Toast_Popup_Position aPosition() const { return fPosition; }
    // Moves the window to that corner or the centre.
    void P_Set_Position(TEnum_Toast_Popup_Position xcPosition);
    TvnImageList* avnImageList() const { return fImageList; }
    void P_Set_vnImageList(TvnImageList* xcImageList);
    // Raised with the clicked message's id; the click then closes a window of one message, or removes the message.
    std::function<void(int xcUnique_ID)> aOnClick;
    // A context menu for the window, owned by the owner, with this popup handler.
    void P_Set_On_Popup(const TNotifyEvent& xcOn_Popup);

    // One second: the newest message whose time (1 second or more) has run out goes.
    void P_on_Timer();

private:
    void P_Post(const TRecord_Alert& xcRecord_Alert, bool xcIs_First);
    void P_on_Message_Click();
    // Removes the last record with the id; closes the window when none remains.
    void P_Forget(const QString& xcUnique_ID);

    std::unique_ptr<TvnToast_Window> fvnAlertWindow;
    TvnImageList* fImageList = nullptr;
    TEnum_Toast_Popup_Position fPosition = TEnum_Toast_Popup_Position::tpp_Right_Top;
    QWidget* fOwner = nullptr;
    QPointer<TvnPopUpMenu> fvnPopUpMenu;
    std::vector<TData_Alert> foList_For_Data;
    std::unique_ptr<TvnTimer> fvnTimer;
};

// The program-wide toast service, created by the data module on the main window.
inline TvnToast_Popup* gvnToast_Popup = nullptr;
