#pragma once
// TFrame_For_Message: one page of the message window: the symbol of the message type at the left, the text (with a
// list or a tree of paths or rows on list and tree pages) and up to three buttons at the bottom. A page that gets
// the same text again only counts up: its tab reads the title, "(", the count and ") ".

#include "core/message_functions.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class TvnButton;
class TvnEdit;
class TvnGroupBox;
class TvnListView;
class TvnMemo;
class TvnPageControl;
class TvnPanel;
class TvnTreeView;

class TFrame_For_Message : public QWidget
{
    Q_OBJECT

public:
    // xcForm: the message window that shows the page; xcTab_Sheet: the page's own tab sheet in it.
    TFrame_For_Message(QWidget* xcForm, QWidget* xcTab_Sheet);

    TvnPanel* vnPanel_Bottom = nullptr;
    TvnButton* vnButton_OK = nullptr;
    TvnButton* vnButton_No = nullptr;
    TvnButton* vnButton_Cancel = nullptr;
    QLabel* vnImage_Symbol = nullptr;
    TvnPageControl* vnPageControl_Main = nullptr;

    // Prepares the page for the kind: a list or tree in a group box above the text, an input edit, or the text.
    void P_Init(TEnum_Message_Component_Type xcValue);

    const QString& aText() const { return fText; }
    // Shows the text; fewer than three lines show no scroll bar.
    void P_Set_Text(const QString& xcText);
    TEnum_Message_Type aMessage_Type() const { return fMessage_Type; }
    // The page title and symbol of the type.
    void P_Set_Message_Type(TEnum_Message_Type xcMessage_Type);
    TEnum_Message_Button_Type aButton_Type() const { return fButton_Type; }
    // The buttons the type shows, with their captions.
    void P_Set_Button_Type(TEnum_Message_Button_Type xcButton_Type);
    TEnum_Default_vnButton aDefault_vnButton() const { return fDefault_vnButton; }
    void P_Set_Default_vnButton(TEnum_Default_vnButton xcValue) { fDefault_vnButton = xcValue; }
    void P_Set_Caption_For_Button_OK(const QString& xcCaption) { fCaption_For_Button_OK = xcCaption; }
    void P_Set_Caption_For_Button_No(const QString& xcCaption) { fCaption_For_Button_No = xcCaption; }
    void P_Set_Caption_For_Button_Cancel(const QString& xcCaption) { fCaption_For_Button_Cancel = xcCaption; }
    const QString& aTitle() const { return fTitle; }
    int aAmount() const { return fAmount; }
    QWidget* aTabSheet() const { return fTabSheet; }
    TvnListView* avnListView() const { return fvnListView; }
    TvnTreeView* avnTreeView() const { return fvnTreeView; }
    TEnum_Message_Component_Type aMessage_Component_Type() const { return fMessage_Component_Type; }
    // The number of lines the text shows.
    int F_Line_Count() const;

    // Focuses the default button (No, Cancel or else OK).
    void P_Prepare();
    // Lays out the visible buttons side by side in equal widths.
    void P_on_Resize();
    // One more of the same message: the tab shows the count.
    void P_Increase();
    // Frees the rows of the page's list and tree.
    void P_Remove();

protected:
    void resizeEvent(QResizeEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    TvnButton* F_New_Button(const QString& xcName, int xcModal_Result);
    void P_Show_Tab_Caption();

    QPointer<QWidget> fForm;
    TEnum_Message_Component_Type fMessage_Component_Type = TEnum_Message_Component_Type::mct_Normal;
    TvnMemo* fvnMemo = nullptr;
    TEnum_Message_Button_Type fButton_Type = TEnum_Message_Button_Type::bt_OK;
    TEnum_Default_vnButton fDefault_vnButton = TEnum_Default_vnButton::db_None;
    QString fText;
    QString fTitle;
    TEnum_Message_Type fMessage_Type = TEnum_Message_Type::mt_None;
    QPointer<QWidget> fTabSheet;
    TvnTreeView* fvnTreeView = nullptr;
    TvnListView* fvnListView = nullptr;
    QString fCaption_For_Button_OK;
    QString fCaption_For_Button_No;
    QString fCaption_For_Button_Cancel;
    int fAmount = 1;
    QWidget* fSheet_Input = nullptr;
    QWidget* fSheet_ListView = nullptr;
    QWidget* fSheet_TreeView = nullptr;
    QWidget* fSheet_Normal = nullptr;
    TvnMemo* fvnMemo_ListView = nullptr;
    TvnMemo* fvnMemo_TreeView = nullptr;
    TvnMemo* fvnMemo_Normal = nullptr;
    TvnEdit* fvnEdit_Input = nullptr;
};
