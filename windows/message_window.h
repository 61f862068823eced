#pragma once
// TForm_Message: the one modal window in which the program shows its information, questions and delete
// confirmations. Each message is a page; while the window is open a further message becomes a further page (its
// caller gets mrNone at once), and an identical text only counts up on its page. Every text also goes to the
// text-to-speech relay. The message service (TvnMessage_Window_Service) puts the five message functions on it.

#include "core/message_functions.h"
#include "windows/form_mother.h"

#include <QList>
#include <QPointer>

class TFrame_For_Message;

class TForm_Message : public TForm_Mother_PageControl
{
    Q_OBJECT

public:
    // Name "Form_Message", 446 x 404, close button only, title "WD0938", no default page, minimum width 450,
    // height fixed at 200 until a page sets it.
    explicit TForm_Message(QWidget* xcParent = nullptr);
    ~TForm_Message() override;

    using TForm_Mother::F_ShowModal;
    // Shows the record: as a page of the open window (result mrNone) or in a new modal window (its result).
    static int F_ShowModal(TRecord_Message xcRecord_Message);

    // Adds the record as a page, or counts up the page that shows the same text.
    TFrame_For_Message* F_Add_Message_Page(const TRecord_Message& xcRecord_Message);
    QList<TFrame_For_Message*> F_Pages() const;
    // The window's height: the requested one cut to half the screen, at least 150, then fixed.
    void P_Set_Message_Height(int xcHeight);
    int aHeight() const { return fHeight; }
    int aWindow_Height_Limit() const { return fWindow_Height_Limit; }

protected:
    void FormActivate() override;
    void FormClose() override;
    // Enter clicks the focused button (the page's default answer).
    bool FormKeyPress(QKeyEvent* xcEvent) override;

private:
    QString F_Unique_Frame_Name() const;
    void P_Fill_List_Page(TFrame_For_Message* xcFrame, const TRecord_Message& xcRecord, int& xvHeight);
    void P_Fill_Tree_Page(TFrame_For_Message* xcFrame, const TRecord_Message& xcRecord, int& xvHeight);

    int fScreen_Height = 0;
    int fScreen_Width = 0;
    int fHeight = 200;
    int fWindow_Height_Limit = 0;
    std::unique_ptr<TvnTimer> fvnTimer_for_Delay_Assign_Height;
};

// The open message window; nullptr while none is shown.
inline QPointer<TForm_Message> gForm_Message;

// The message service that shows every message in the message window.
class TvnMessage_Window_Service : public IMessageService
{
public:
    int F_ShowModal(const TRecord_Message& xcRecord) override;
};

// Installs the message window behind the message functions.
void P_Install_Message_Window();
