#pragma once
// TvnForm_Button_n_StatusBar: the row at the bottom of a dialog (an option button at the left, then Other, Save
// and Cancel in equal widths) with up to three status bars under it, and the check of the dialog's input fields
// that runs before Save is accepted. The base form creates one for every dialog; the dialog fills the list of
// input controls and its Save handler asks F_Is_Ready.

#include "core/message_functions.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class TvnButton;
class TvnEdit;
class TvnImageList;
class TvnStatusBar;

class TvnForm_Button_n_StatusBar
{
public:
    // Raised by F_Is_Ready instead of the whole check; set xvIs_Ready to the answer.
    using TReady_Event = std::function<void(QObject* xcSender, bool& xvIs_Ready)>;

    // The dialog is the form and the parent of the buttons and status bars.
    explicit TvnForm_Button_n_StatusBar(QWidget* xcForm);

    QWidget* aForm() const { return fForm; }
    // The dialog's frame (stored for the framework's use).
    QWidget* avnForm() const { return fvnForm; }
    void P_Set_vnForm(QWidget* xcFrame) { fvnForm = xcFrame; }
    // The parent of the buttons and status bars; the dialog at creation.
    QWidget* aWinControl_For_Parent() const { return fWinControl_For_Parent; }
    void P_Set_WinControl_For_Parent(QWidget* xcParent) { fWinControl_For_Parent = xcParent; }
    bool aIs_Use_Form_Position_Style() const { return fIs_Use_Form_Position_Style; }
    void P_Set_Is_Use_Form_Position_Style(bool xcValue) { fIs_Use_Form_Position_Style = xcValue; }

    TvnButton* avnButton_Option() const;
    TvnButton* avnButton_Save() const;
    TvnButton* avnButton_Cancel() const;
    TvnButton* avnButton_For_Other_1() const;
    TvnStatusBar* avnStatusBar_1() const;
    TvnStatusBar* avnStatusBar_2() const;
    TvnStatusBar* avnStatusBar_3() const;

    // The images of the buttons and status bars (the program's shared list at creation).
    TvnImageList* avnImageList() const { return fImageList; }
    void P_Set_vnImageList(TvnImageList* xcImageList) { fImageList = xcImageList; }
    // The dialog's body panel, whose height follows the visible parts of the row.
    QWidget* avnPanel_Main() const { return fvnPanel_Main; }
    void P_Set_vnPanel_Main(QWidget* xcPanel) { fvnPanel_Main = xcPanel; }

    // The input controls F_Is_Ready checks, in the order the dialog added them (not owned).
    QList<QWidget*>& aList_Of_WinControl() { return fList_Of_WinControl; }
    // The first two filled text edits of the list must hold the same text.
    bool aIs_Need_To_Same() const { return fIs_Need_To_Same; }
    void P_Set_Is_Need_To_Same(bool xcValue) { fIs_Need_To_Same = xcValue; }
    const TReady_Event& aOn_Ready_To_Save() const { return fOn_Ready_To_Save; }
    void P_Set_On_Ready_To_Save(TReady_Event xcEvent) { fOn_Ready_To_Save = std::move(xcEvent); }
    // A text that an edit or a combo box must not hold.
    const QString& aProhibit_Text() const { return fProhibit_Text; }
    void P_Set_Prohibit_Text(const QString& xcText) { fProhibit_Text = xcText; }

    // A 24-pixel icon button at the left of the row, showing its hint.
    TvnButton* F_Create_Option();
    // The Save, Cancel and Other buttons, each with the given modal result. The dialog wires the Save button's
    // click to its Save handler.
    TvnButton* F_Create_vnButton_Save(int xcModalResult);
    void P_Create_vnButton_Cancel(int xcModalResult);
    void P_Create_vnButton_Other_1(int xcModalResult);
    void P_Create_vnStatusBar_1();
    void P_Create_vnStatusBar_2();
    void P_Create_vnStatusBar_3();

    // Lays out the row above the visible status bars; the base form calls it on every resize.
    void P_on_FormResize();
    // Fits the body panel above what the row shows.
    void P_Set_Panel_Main_Height();

    // The input check: a failure list in one message (the first failed field focused), an unselected list-only
    // combo box, or two edits that must match; true when all is well.
    bool F_Is_Ready();
    // True when the list is empty or one of its controls holds a value.
    bool F_Is_Ready_At_Least_One();
    // True for an empty text or a valid e-mail address; otherwise the edit is focused and a message says why.
    bool F_Check_Valid_Email(TvnEdit* xcvnEdit);

private:
    TvnButton* F_New_Row_Button(int xcModalResult);
    TvnStatusBar* F_New_StatusBar();
    static bool F_Is_Shown(const QWidget* xcControl);
    bool F_Are_Combo_Boxes_Chosen();
    bool F_Are_Same_Texts();

    QPointer<QWidget> fForm;
    QPointer<QWidget> fvnForm;
    bool fIs_Use_Form_Position_Style = false;
    QPointer<QWidget> fWinControl_For_Parent;
    QPointer<TvnButton> fvnButton_Option;
    QPointer<TvnButton> fvnButton_Cancel;
    QPointer<TvnButton> fvnButton_Save;
    QPointer<TvnButton> fvnButton_For_Other_1;
    QPointer<TvnStatusBar> fvnStatusBar_1;
    QPointer<TvnStatusBar> fvnStatusBar_2;
    QPointer<TvnStatusBar> fvnStatusBar_3;
    TvnImageList* fImageList = nullptr;
    QPointer<QWidget> fvnPanel_Main;
    QList<QWidget*> fList_Of_WinControl;
    bool fIs_Need_To_Same = false;
    TReady_Event fOn_Ready_To_Save;
    QString fProhibit_Text;
};
