#pragma once
// TvnStatusBar: the status bar that the framework puts on forms. Callers build it in code: create it, give it a
// parent and Images, P_Init_Panels (or P_Prepare), run the builders in the order in which the panels shall stand
// from left to right, then set the status-bar type.
//
// - Builders append one typed panel at the right end (a text, an image, or a container panel holding a button, an
//   edit, a combo box, a track bar, a spin edit, a progress bar, an HTML label or a plain panel). The named ones
//   also remember the panel and its control under their names; a named builder run twice forgets the first panel
//   (both stay on the bar).
// - The status-bar type decides which named panels are visible (P_Set_StatusBar_Type). Panels a bar never built
//   are passed over.
// - The hint panel shows an HTML text and can clear itself after 3000 ms (framework_status_bar_hint.cpp).
// - Long work borrows a bar: P_Save_Current_StatusBar_Type, a type with a cancel button and progress bars, then
//   P_Back_To_Fermor_StatusBar_Type. Every borrower keeps its own saved type and visibility, so overlapping
//   borrowers each give back what they found (framework_status_bar_saved_type.cpp).

#include "controls/control_events.h"
#include "core/enums.h"
#include "windows/statusbar/status_bar_base.h"

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class TvnBasic_Action;
class TvnBlink;
class TvnButton;
class TvnComboBox;
class TvnEdit;
class TvnHTMLabel;
class TvnPanel;
class TvnProgressBar;
class TvnSpinEdit;
class TvnStatusBar_Text_Panel_Style;
class TvnTimer;
class TvnTrackBar;

// The result of the generic builders that answer a record: the new panel, the control put into it (or nullptr)
// and the panel's text style (or nullptr).
struct TRecord_StatusBar
{
    TvnStatusBar_Panel* _vnPanel = nullptr;
    QWidget* _WinControl = nullptr;
    TvnStatusBar_Text_Panel_Style* _StatusBar_Text_Panel_Style = nullptr;
};

// The named panels and their controls, all nullptr until their builders run; P_Init_Panels empties them again.
struct TRecord_StatusBar_Named_Panels
{
    std::array<TvnStatusBar_Text_Panel_Style*, 3> fvnStatus{};
    std::array<TvnStatusBar_Panel*, 3> fvnStatusBar_Panel_For_Status{};
    std::array<TvnButton*, 2> fvnButton_Status{};
    std::array<TvnStatusBar_Panel*, 2> fvnStatusBar_Panel_For_Button_Status{};
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_Option = nullptr;
    TvnButton* fvnButton_Option = nullptr;
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_Hint = nullptr;
    TvnHTMLabel* fvnHTMLabel_Hint = nullptr;
    std::array<TvnStatusBar_Panel*, 7> fvnStatusBar_Panel_For_Text{};
    std::array<TvnStatusBar_Panel*, 2> fvnStatusBar_Panel_For_ComboBox{};
    std::array<TvnComboBox*, 2> fvnComboBox{};
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_Button_Refresh = nullptr;
    TvnButton* fvnButton_Refresh = nullptr;
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_Edit_Search = nullptr;
    TvnEdit* fvnEdit_Search = nullptr;
    // The action buttons, by TEnum_StatusBar_Button.
    std::array<TvnStatusBar_Panel*, 14> fvnStatusBar_Panel_For_Button{};
    std::array<TvnButton*, 14> fvnButton{};
    std::array<TvnStatusBar_Panel*, 3> fvnStatusBar_Panel_For_Button_CheckBox{};
    std::array<TvnButton*, 3> fvnButton_CheckBox{};
    // The track bars, by TEnum_StatusBar_TrackBar.
    std::array<TvnStatusBar_Panel*, 6> fvnStatusBar_Panel_For_TrackBar{};
    std::array<TvnTrackBar*, 6> fvnTrackBar{};
    std::array<TvnStatusBar_Panel*, 3> fvnStatusBar_Panel_For_SpinEdit{};
    std::array<TvnSpinEdit*, 3> fvnSpinEdit{};
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_ProgressBar_Total_T = nullptr;
    TvnProgressBar* fvnProgressBar_Total_T = nullptr;
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_ProgressBar_Item_T = nullptr;
    TvnProgressBar* fvnProgressBar_Item_T = nullptr;
    TvnStatusBar_Panel* fvnStatusBar_Panel_For_ProgressBar_3 = nullptr;
    TvnProgressBar* fvnProgressBar_3 = nullptr;
    std::array<TvnStatusBar_Panel*, 2> fvnStatusBar_Panel_For_HTMLabel{};
    std::array<TvnHTMLabel*, 2> fvnHTMLabel{};
};

// The action buttons of the bar, in the order in which a type change hides them.
enum class TEnum_StatusBar_Button
{
    sbb_Add, sbb_Save, sbb_Search, sbb_Delete, sbb_Cancel_T, sbb_Before, sbb_Next, sbb_Record, sbb_Play, sbb_Stop,
    sbb_Show, sbb_1, sbb_2, sbb_3
};
// The track bars of the bar.
enum class TEnum_StatusBar_TrackBar { sbtb_1, sbtb_2, sbtb_3, sbtb_Volumn, sbtb_Mic, sbtb_Zoom };

class TvnStatusBar : public TvnCustom_StatusBar
{
    Q_OBJECT

public:
    // 24 high, not a main bar, the refresh button hidden by type changes, the bar timer (1000 ms, off).
    explicit TvnStatusBar(QWidget* xcParent = nullptr);
    ~TvnStatusBar() override;

    // The name rule of the library (controls/component_identity.h).
    QString aName() const;
    void P_Set_Name(const QString& xcValue);
    void P_Set_Is_Visible(bool xcIs_Visible) { P_Set_Visible(xcIs_Visible); }
    // Any value: the shared image list becomes the bar's Images.
    void P_Set_Is_Assign_DM_Mother_vnImageList(bool xcValue);
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    // Builds the bar's panels; here only P_Init_Panels.
    virtual void P_Prepare();
    // Removes every panel (with its style and control) and forgets the named panels.
    void P_Init_Panels();
    virtual void P_Set_Visible(bool xcIs_Visible);

    TEnum_StatusBar_Type aStatusBar_Type() const { return fStatusBar_Type; }
    // Nothing for the current type. Otherwise the bar timer stops, every named optional panel is hidden (the
    // refresh button follows aIs_Show_Refresh_Button, the hint panel's Text is cleared) and the type's panels are
    // shown. Panels this bar never built are passed over.
    virtual void P_Set_StatusBar_Type(TEnum_StatusBar_Type xcStatusBar_Type);
    TEnum_Blink_Image_Type aImage_Type() const { return fImage_Type; }
    void P_Set_Image_Type(TEnum_Blink_Image_Type xcImage_Type) { fImage_Type = xcImage_Type; }
    bool aIs_Show_Refresh_Button() const { return fIs_Show_Refresh_Button; }
    void P_Set_Is_Show_Refresh_Button(bool xcValue) { fIs_Show_Refresh_Button = xcValue; }
    bool aIs_Refresh() const { return fIs_Refresh; }
    void P_Set_Is_Refresh(bool xcValue) { fIs_Refresh = xcValue; }
    int aSystem_Count() const { return fSystem_Count; }
    bool aIs_Main_Form() const { return fIs_Main_Form; }
    TvnTimer* avnTimer() const { return fvnTimer.get(); }

    // Generic builders: each appends one panel of width xcWidth at the right end.
    TvnStatusBar_Panel* F_Add_Text_Panel(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Text_Panel_Style* F_Add_Image_Panel(int xcImageIndex, TAlignment xcAlignment);
    TRecord_StatusBar F_Add_Image_Panel_2(quint16 xcWidth);
    TvnProgressBar* F_Add_vnProgressBar(quint16 xcWidth, int xcMaximum);
    TRecord_StatusBar F_Add_vnProgressBar_2(quint16 xcWidth, int xcMaximum);
    TRecord_StatusBar F_Add_vnSpinEdit_2(quint16 xcWidth);
    TRecord_StatusBar F_Add_vnTrackBar_2(quint16 xcWidth);
    TvnEdit* F_Add_vnEdit(quint16 xcWidth);
    TRecord_StatusBar F_Add_vnEdit_2(quint16 xcWidth);
    TvnHTMLabel* F_Add_vnHTMLabel(quint16 xcWidth);
    TRecord_StatusBar F_Add_vnHTMLabel_2(quint16 xcWidth);
    TvnButton* F_Add_vnButton(quint16 xcWidth);
    TRecord_StatusBar F_Add_vnButton_2(quint16 xcWidth);
    TvnComboBox* F_Add_vnComboBox(quint16 xcWidth);
    TRecord_StatusBar F_Add_vnComboBox_2(quint16 xcWidth);
    TvnPanel* F_Add_vnPanel(quint16 xcWidth);
    TRecord_StatusBar F_Add_vnButton_CheckBox2(quint16 xcWidth);

    // Named builders.
    // The option button (image 28 for -1): a click opens its menu, whose popup handler is the event.
    TvnButton* F_Create_Option(const TNotifyEvent& xcEvent, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_vnEdit_Search();
    TvnButton* F_Create_vnButton_Refresh(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Add(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Save(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Search(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Show(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Delete(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Before(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Next(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Record(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Play(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_Stop(TvnBasic_Action* xcAction);
    // The action may be nullptr (the borrowers give the button theirs later).
    TvnStatusBar_Panel* F_Create_vnButton_Cancel_T(TvnBasic_Action* xcAction);
    TvnButton* F_Create_vnButton_1(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnButton* F_Create_vnButton_2(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnButton* F_Create_vnButton_3(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnButton* F_Create_vnButton_CheckBox_1(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnButton* F_Create_vnButton_CheckBox_2(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnButton* F_Create_vnButton_CheckBox_3(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_vnTrackBar_1(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_vnTrackBar_2(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_vnTrackBar_3(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_vnTrackBar_Volumn(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_vnTrackBar_Mic(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_vnTrackBar_Zoom(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnSpinEdit* F_Create_vnSpinEdit_1(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnSpinEdit* F_Create_vnSpinEdit_2(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnSpinEdit* F_Create_vnSpinEdit_3(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnComboBox* F_Create_vnComboBox_1(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnComboBox* F_Create_vnComboBox_2(TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnStatusBar_Panel* F_Create_vnProgressBar_Total_T();
    TvnStatusBar_Panel* F_Create_vnProgressBar_Item_T();
    TvnStatusBar_Panel* F_Create_vnProgressBar_3(TEnum_Progress_Design_Style xcStyle);
    TvnHTMLabel* F_Create_vnHTMLabel_1();
    TvnHTMLabel* F_Create_vnHTMLabel_2();
    // The hint panel: a raised 100-pixel panel whose HTML label fills it.
    TvnHTMLabel* F_Create_Hint();
    TvnStatusBar_Panel* F_Create_Text_1(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_Text_2(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_Text_3(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_Text_4(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_Text_5(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_Text_6(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Panel* F_Create_Text_7(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Text_Panel_Style* F_Create_vnStatus_1(int xcImageIndex, quint16 xcWidth);
    TvnStatusBar_Text_Panel_Style* F_Create_vnStatus_2(int xcImageIndex, quint16 xcWidth);
    TvnStatusBar_Text_Panel_Style* F_Create_vnStatus_3(int xcImageIndex, quint16 xcWidth);
    TvnButton* F_Create_vnButton_Status_1(int xcImageIndex);
    TvnButton* F_Create_vnButton_Status_2(int xcImageIndex);

    // The type operations of the setter.
    void P_Set_sbt_Cancel_n_Progress_Total_n_Progess_Item();
    // The cancel button and the total progress shown or hidden; the hint panel shown only with xcIs_Show.
    void P_Set_sbt_Cancel_n_Progress(bool xcIs_Show);
    void P_Set_sbt_ProgressBar();
    void P_Set_sbt_Status();
    // Text panels 1 to 3 (P_Set_sbt_Text_4: 1 to 4) visible.
    void P_Set_sbt_Text_3();
    void P_Set_sbt_Text_4();

    // The texts of text panels 1 to 7: writing one stores it, shows that panel and gives it the text (a panel
    // never built is passed over).
    const QString& aText_1() const { return fText[0]; }
    const QString& aText_2() const { return fText[1]; }
    const QString& aText_3() const { return fText[2]; }
    const QString& aText_4() const { return fText[3]; }
    const QString& aText_5() const { return fText[4]; }
    const QString& aText_6() const { return fText[5]; }
    const QString& aText_7() const { return fText[6]; }
    void P_Set_Text_1(const QString& xcText) { P_Set_Text(0, xcText); }
    void P_Set_Text_2(const QString& xcText) { P_Set_Text(1, xcText); }
    void P_Set_Text_3(const QString& xcText) { P_Set_Text(2, xcText); }
    void P_Set_Text_4(const QString& xcText) { P_Set_Text(3, xcText); }
    void P_Set_Text_5(const QString& xcText) { P_Set_Text(4, xcText); }
    void P_Set_Text_6(const QString& xcText) { P_Set_Text(5, xcText); }
    void P_Set_Text_7(const QString& xcText) { P_Set_Text(6, xcText); }

    // The option button's popup handler; setting it also gives the option button (when built) this handler.
    const TNotifyEvent& aOn_Popup_For_Option() const { return fOn_Popup_For_Option; }
    void P_Set_On_Popup_For_Option(const TNotifyEvent& xcEvent);
    // A slot for callers; the bar never raises it.
    const TEvent_For_String& aOn_Search() const { return fOn_Search; }
    void P_Set_On_Search(TEvent_For_String xcEvent) { fOn_Search = std::move(xcEvent); }

    // Hint (framework_status_bar_hint.cpp).
    const QString& aHint() const { return fHint; }
    // Stores the text, shows the hint panel and gives its label the text (without a hint panel only stored).
    void P_Set_Hint(const QString& xcHint);
    bool aIs_Auto_Hide_Hint() const { return fIs_Auto_Hide_Hint; }
    // Stores the value; True (re)starts the full 3000 ms until the hint clears itself, False stops it.
    void P_Set_Is_Auto_Hide_Hint(bool xcValue);
    // Shows the text for 3000 ms; the event runs once after the text is gone (it replaces an earlier one).
    void P_Auto_Hide_Hint(const QString& xcText, const TEvent_For_None& xcOn_Finish);
    // Empties the hint (the panel stays visible), stops the auto-hide and, with the flag, drops the one-shot event.
    void P_Clear_Hint(bool xcIs_Clear_Finish_Event);
    // The auto-hide timer's handler: clears the hint, then raises and drops the one-shot event.
    void P_on_Timer_For_Auto_Hide();
    // Whether the hint is waiting to clear itself.
    bool F_Is_Auto_Hide_Pending() const;
    // Never raised by the bar.
    const TEvent_For_None& aOn_Finish_Hide() const { return fOn_Finish_Hide; }
    void P_Set_On_Finish_Hide(TEvent_For_None xcEvent) { fOn_Finish_Hide = std::move(xcEvent); }

    // Borrowing (framework_status_bar_saved_type.cpp). The borrower is any object that identifies one piece of
    // work (nullptr is a borrower too). Saving stops the bar timer, remembers the type and visibility for that
    // borrower and shows the bar; the same borrower saving again overwrites its own record only.
    void P_Save_Current_StatusBar_Type(const void* xcBorrower = nullptr);
    // Gives back what the borrower found: the type (through the virtual setter) and the visibility. A borrower
    // that ends while a later one still works leaves the bar to it and hands its record on to it, so the later
    // one gives back what the first found. A borrower with no record changes nothing.
    void P_Back_To_Fermor_StatusBar_Type(const void* xcBorrower = nullptr);
    // How many borrowers have not given the bar back yet.
    int F_Borrower_Count() const { return static_cast<int>(fFermor_States.size()); }
    // Copies the type into gBasic_Configuration and writes its value name under "_StatusBar_Type".
    void P_Write_StatusBar_Type();

    // Blink operations: start or stop the animation of a status button or status panel and show or hide its
    // panel; a button or panel the bar never built is passed over.
    void P_Play_o_Stop_on_Button_Status_1(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable);
    void P_Play_o_Stop_on_Button_Status_2(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable);
    void P_Play_o_Stop_on_Status_1(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable);
    void P_Play_o_Stop_on_Status_2(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable);
    void P_Play_o_Stop_on_Status_3(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable);
    // The animators of the two status buttons and three status panels (nullptr before their first use).
    TvnBlink* avnBlink_1() const { return fvnBlink[0].get(); }
    TvnBlink* avnBlink_2() const { return fvnBlink[1].get(); }
    TvnBlink* avnBlink_3() const { return fvnBlink[2].get(); }
    TvnBlink* avnBlink_4() const { return fvnBlink[3].get(); }
    TvnBlink* avnBlink_5() const { return fvnBlink[4].get(); }

    // The named panels and controls.
    TvnStatusBar_Text_Panel_Style* avnStatus_1() const { return f.fvnStatus[0]; }
    TvnStatusBar_Text_Panel_Style* avnStatus_2() const { return f.fvnStatus[1]; }
    TvnStatusBar_Text_Panel_Style* avnStatus_3() const { return f.fvnStatus[2]; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Status_1() const { return f.fvnStatusBar_Panel_For_Status[0]; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Status_2() const { return f.fvnStatusBar_Panel_For_Status[1]; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Status_3() const { return f.fvnStatusBar_Panel_For_Status[2]; }
    TvnButton* avnButton_Status_1() const { return f.fvnButton_Status[0]; }
    TvnButton* avnButton_Status_2() const { return f.fvnButton_Status[1]; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Button_Status_1() const
    {
        return f.fvnStatusBar_Panel_For_Button_Status[0];
    }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Button_Status_2() const
    {
        return f.fvnStatusBar_Panel_For_Button_Status[1];
    }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Option() const { return f.fvnStatusBar_Panel_For_Option; }
    TvnButton* avnButton_Option() const { return f.fvnButton_Option; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Hint() const { return f.fvnStatusBar_Panel_For_Hint; }
    TvnHTMLabel* avnHTMLabel_Hint() const { return f.fvnHTMLabel_Hint; }
    // Text panels 1 to 7 by number.
    TvnStatusBar_Panel* F_vnStatusBar_Panel_For_Text(int xcNumber) const;
    TvnStatusBar_Panel* avnStatusBar_Panel_For_ComboBox_1() const { return f.fvnStatusBar_Panel_For_ComboBox[0]; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_ComboBox_2() const { return f.fvnStatusBar_Panel_For_ComboBox[1]; }
    TvnComboBox* avnComboBox_1() const { return f.fvnComboBox[0]; }
    TvnComboBox* avnComboBox_2() const { return f.fvnComboBox[1]; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Button_Refresh() const
    {
        return f.fvnStatusBar_Panel_For_Button_Refresh;
    }
    TvnButton* avnButton_Refresh() const { return f.fvnButton_Refresh; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_Edit_Search() const { return f.fvnStatusBar_Panel_For_Edit_Search; }
    TvnEdit* avnEdit_Search() const { return f.fvnEdit_Search; }
    // The action buttons and their panels.
    TvnButton* F_vnButton(TEnum_StatusBar_Button xcButton) const { return f.fvnButton[F_Index(xcButton)]; }
    TvnStatusBar_Panel* F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button xcButton) const
    {
        return f.fvnStatusBar_Panel_For_Button[F_Index(xcButton)];
    }
    TvnButton* avnButton_Add() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Add); }
    TvnButton* avnButton_Save() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Save); }
    TvnButton* avnButton_Search() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Search); }
    TvnButton* avnButton_Delete() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Delete); }
    TvnButton* avnButton_Cancel_T() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Cancel_T); }
    TvnButton* avnButton_Before() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Before); }
    TvnButton* avnButton_Next() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Next); }
    TvnButton* avnButton_Record() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Record); }
    TvnButton* avnButton_Play() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Play); }
    TvnButton* avnButton_Stop() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Stop); }
    TvnButton* avnButton_Show() const { return F_vnButton(TEnum_StatusBar_Button::sbb_Show); }
    TvnButton* avnButton_1() const { return F_vnButton(TEnum_StatusBar_Button::sbb_1); }
    TvnButton* avnButton_2() const { return F_vnButton(TEnum_StatusBar_Button::sbb_2); }
    TvnButton* avnButton_3() const { return F_vnButton(TEnum_StatusBar_Button::sbb_3); }
    TvnButton* avnButton_CheckBox_1() const { return f.fvnButton_CheckBox[0]; }
    TvnButton* avnButton_CheckBox_2() const { return f.fvnButton_CheckBox[1]; }
    TvnButton* avnButton_CheckBox_3() const { return f.fvnButton_CheckBox[2]; }
    // The check buttons' panels by number (1 to 3).
    TvnStatusBar_Panel* F_vnStatusBar_Panel_For_Button_CheckBox(int xcNumber) const;
    // The track bars and their panels.
    TvnTrackBar* F_vnTrackBar(TEnum_StatusBar_TrackBar xcTrackBar) const { return f.fvnTrackBar[F_Index(xcTrackBar)]; }
    TvnStatusBar_Panel* F_vnStatusBar_Panel_For_TrackBar(TEnum_StatusBar_TrackBar xcTrackBar) const
    {
        return f.fvnStatusBar_Panel_For_TrackBar[F_Index(xcTrackBar)];
    }
    TvnTrackBar* avnTrackBar_1() const { return F_vnTrackBar(TEnum_StatusBar_TrackBar::sbtb_1); }
    TvnTrackBar* avnTrackBar_2() const { return F_vnTrackBar(TEnum_StatusBar_TrackBar::sbtb_2); }
    TvnTrackBar* avnTrackBar_3() const { return F_vnTrackBar(TEnum_StatusBar_TrackBar::sbtb_3); }
    TvnTrackBar* avnTrackBar_Volumn() const { return F_vnTrackBar(TEnum_StatusBar_TrackBar::sbtb_Volumn); }
    TvnTrackBar* avnTrackBar_Mic() const { return F_vnTrackBar(TEnum_StatusBar_TrackBar::sbtb_Mic); }
    TvnTrackBar* avnTrackBar_Zoom() const { return F_vnTrackBar(TEnum_StatusBar_TrackBar::sbtb_Zoom); }
    TvnSpinEdit* avnSpinEdit_1() const { return f.fvnSpinEdit[0]; }
    TvnSpinEdit* avnSpinEdit_2() const { return f.fvnSpinEdit[1]; }
    TvnSpinEdit* avnSpinEdit_3() const { return f.fvnSpinEdit[2]; }
    // The spin edits' panels by number (1 to 3).
    TvnStatusBar_Panel* F_vnStatusBar_Panel_For_SpinEdit(int xcNumber) const;
    TvnStatusBar_Panel* avnStatusBar_Panel_For_ProgressBar_Total_T() const
    {
        return f.fvnStatusBar_Panel_For_ProgressBar_Total_T;
    }
    TvnProgressBar* avnProgressBar_Total_T() const { return f.fvnProgressBar_Total_T; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_ProgressBar_Item_T() const
    {
        return f.fvnStatusBar_Panel_For_ProgressBar_Item_T;
    }
    TvnProgressBar* avnProgressBar_Item_T() const { return f.fvnProgressBar_Item_T; }
    TvnStatusBar_Panel* avnStatusBar_Panel_For_ProgressBar_3() const { return f.fvnStatusBar_Panel_For_ProgressBar_3; }
    TvnProgressBar* avnProgressBar_3() const { return f.fvnProgressBar_3; }
    TvnHTMLabel* avnHTMLabel_1() const { return f.fvnHTMLabel[0]; }
    TvnHTMLabel* avnHTMLabel_2() const { return f.fvnHTMLabel[1]; }
    // The HTML labels' panels by number (1 or 2).
    TvnStatusBar_Panel* F_vnStatusBar_Panel_For_HTMLabel(int xcNumber) const;

protected:
    // Shows or hides a panel the bar may not have built.
    static void P_Show_Panel(TvnStatusBar_Panel* xcPanel, bool xcIs_Visible);
    // The total (and item) progress reset: position 0, step 1, maximum kept.
    static void P_Reset_Progress(TvnProgressBar* xcProgressBar);
    // The bar timer's tick count, for the main bar's clock.
    void P_Count_System_Tick() { ++fSystem_Count; }

    bool fIs_Main_Form = false;
    TRecord_StatusBar_Named_Panels f;

private:
    template <class TEnum>
    static std::size_t F_Index(TEnum xcValue)
    {
        return static_cast<std::size_t>(xcValue);
    }
    // A panel of the width with the container style and a new control of type T filling it.
    template <class T>
    T* F_Add_Container_Control(quint16 xcWidth, TvnStatusBar_PanelBevel xcBevel, TvnStatusBar_Panel*& xvPanel);
    template <class T>
    TRecord_StatusBar F_Record_Of(quint16 xcWidth, TvnStatusBar_PanelBevel xcBevel);
    // A 22-pixel action button: remembered in the fields given, bound to the action, the bar's images, no caption.
    TvnButton* F_Create_Action_Button(TvnBasic_Action* xcAction, TvnStatusBar_Panel*& xvPanel, TvnButton*& xvButton);
    TvnButton* F_Create_Button(TEnum_StatusBar_Button xcButton, TvnBasic_Action* xcAction);
    TvnButton* F_Create_Button_Of_Width(TEnum_StatusBar_Button xcButton, TvnBasic_Action* xcAction,
                                        quint16 xcWidth);
    TvnButton* F_Create_Button_CheckBox(int xcIndex, TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnTrackBar* F_Create_TrackBar(TEnum_StatusBar_TrackBar xcTrackBar, TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnSpinEdit* F_Create_SpinEdit(int xcIndex, TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnComboBox* F_Create_ComboBox(int xcIndex, TvnBasic_Action* xcAction, quint16 xcWidth);
    TvnStatusBar_Panel* F_Create_ProgressBar(TEnum_Progress_Design_Style xcStyle, TvnStatusBar_Panel*& xvPanel,
                                             TvnProgressBar*& xvProgressBar);
    TvnHTMLabel* F_Create_HTMLabel(int xcIndex);
    TvnStatusBar_Panel* F_Create_Text(int xcIndex, quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex);
    TvnStatusBar_Text_Panel_Style* F_Create_Status(int xcIndex, int xcImageIndex, quint16 xcWidth);
    TvnButton* F_Create_Button_Status(int xcIndex, int xcImageIndex);
    void P_Set_Text(int xcIndex, const QString& xcText);
    // Hides every named optional panel; the refresh button follows aIs_Show_Refresh_Button.
    void P_Hide_Named_Panels();
    // One blink operation: the animator (made on first use) of the object, then the panel shown or hidden.
    void P_Play_o_Stop(int xcBlink_Index, TvnButton* xcButton, TvnStatusBar_Text_Panel_Style* xcStatus,
                       TvnStatusBar_Panel* xcPanel, TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable);
    void P_Create_Auto_Hide_Timer();

    // What one borrower found when it saved.
    struct TRecord_Fermor_State
    {
        const void* _Borrower = nullptr;
        bool _Is_Visible = false;
        TEnum_StatusBar_Type _StatusBar_Type = TEnum_StatusBar_Type::sbt_Log;
    };

    std::unique_ptr<TvnTimer> fvnTimer;
    TEnum_StatusBar_Type fStatusBar_Type = TEnum_StatusBar_Type::sbt_Log;
    TEnum_Blink_Image_Type fImage_Type = TEnum_Blink_Image_Type::it_Multimedia;
    bool fIs_Show_Refresh_Button = false;
    int fSystem_Count = 0;
    TNotifyEvent fOn_Popup_For_Option;
    QString fHint;
    bool fIs_Auto_Hide_Hint = false;
    std::unique_ptr<TvnTimer> fvnTimer_For_Auto_Hide;
    TEvent_For_None fOn_Finish_Hide;
    TEvent_For_None fOn_Finish_Auto_Hide_Just_Once;
    std::array<QString, 7> fText;
    bool fIs_Refresh = false;
    TEvent_For_String fOn_Search;
    std::array<std::unique_ptr<TvnBlink>, 5> fvnBlink;
    // The borrowers in the order in which they saved.
    std::vector<TRecord_Fermor_State> fFermor_States;
    QPointer<QWidget> fForm;
};
