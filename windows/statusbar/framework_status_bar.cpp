#include "windows/statusbar/framework_status_bar.h"

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/component_identity.h"
#include "controls/html_label.h"
#include "controls/image_list.h"
#include "controls/progress_bar.h"
#include "core/timer.h"
#include "windows/blink_animator.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"

namespace {
TvnStatusBar_Panel* F_Panel_By_Number(const auto& xcPanels, int xcNumber)
{
    return xcNumber >= 1 && xcNumber <= static_cast<int>(xcPanels.size())
               ? xcPanels[static_cast<std::size_t>(xcNumber - 1)]
               : nullptr;
}
}  // namespace

TvnStatusBar::TvnStatusBar(QWidget* xcParent)
    : TvnCustom_StatusBar(xcParent), fvnTimer(std::make_unique<TvnTimer>())
{
    resize(width(), 24);
    fvnTimer->setInterval(1000);
}

TvnStatusBar::~TvnStatusBar() = default;

QString TvnStatusBar::aName() const
{
    return F_Component_Name(this);
}

void TvnStatusBar::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

void TvnStatusBar::P_Set_Is_Assign_DM_Mother_vnImageList(bool)
{
    setImages(F_vnImageList_Mother());
}

void TvnStatusBar::P_Prepare()
{
    P_Init_Panels();
}

void TvnStatusBar::P_Init_Panels()
{
    // The animators point into the panels' styles and controls, which go now.
    for (std::unique_ptr<TvnBlink>& blink : fvnBlink) {
        blink.reset();
    }
    f = TRecord_StatusBar_Named_Panels{};
    Panels()->Clear();
}

void TvnStatusBar::P_Set_Visible(bool xcIs_Visible)
{
    setVisible(xcIs_Visible);
}

void TvnStatusBar::P_Show_Panel(TvnStatusBar_Panel* xcPanel, bool xcIs_Visible)
{
    if (xcPanel) {
        xcPanel->setVisible(xcIs_Visible);
    }
}

void TvnStatusBar::P_Reset_Progress(TvnProgressBar* xcProgressBar)
{
    if (xcProgressBar) {
        xcProgressBar->P_Init(-1);
    }
}

void TvnStatusBar::P_Set_StatusBar_Type(TEnum_StatusBar_Type xcStatusBar_Type)
{
    if (xcStatusBar_Type == fStatusBar_Type) {
        return;
    }
    fStatusBar_Type = xcStatusBar_Type;
    fvnTimer->setEnabled(false);
    Panels()->BeginUpdate();
    P_Hide_Named_Panels();
    switch (xcStatusBar_Type) {
    case TEnum_StatusBar_Type::sbt_Cancel_n_Progress_Total_n_Progess_Item:
        P_Set_sbt_Cancel_n_Progress_Total_n_Progess_Item();
        break;
    case TEnum_StatusBar_Type::sbt_Auto_Terminate:
    case TEnum_StatusBar_Type::sbt_Cancel_n_Progress:
        P_Set_sbt_Cancel_n_Progress(true);
        break;
    case TEnum_StatusBar_Type::sbt_ProgressBar:
        P_Set_sbt_ProgressBar();
        break;
    case TEnum_StatusBar_Type::sbt_Status:
        P_Set_sbt_Status();
        break;
    default:
        break;
    }
    Panels()->EndUpdate();
}

void TvnStatusBar::P_Hide_Named_Panels()
{
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_Status) {
        P_Show_Panel(panel, false);
    }
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_Button_Status) {
        P_Show_Panel(panel, false);
    }
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_Text) {
        P_Show_Panel(panel, false);
    }
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_ComboBox) {
        P_Show_Panel(panel, false);
    }
    if (f.fvnStatusBar_Panel_For_Hint) {
        f.fvnStatusBar_Panel_For_Hint->setText(QString());
    }
    P_Show_Panel(f.fvnStatusBar_Panel_For_Button_Refresh, fIs_Show_Refresh_Button);
    P_Show_Panel(f.fvnStatusBar_Panel_For_Edit_Search, false);
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_Button) {
        P_Show_Panel(panel, false);
    }
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_Button_CheckBox) {
        P_Show_Panel(panel, false);
    }
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_TrackBar) {
        P_Show_Panel(panel, false);
    }
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_SpinEdit) {
        P_Show_Panel(panel, false);
    }
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_Total_T, false);
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_Item_T, false);
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_3, false);
    for (TvnStatusBar_Panel* panel : f.fvnStatusBar_Panel_For_HTMLabel) {
        P_Show_Panel(panel, false);
    }
}

void TvnStatusBar::P_Set_sbt_Cancel_n_Progress_Total_n_Progess_Item()
{
    P_Set_sbt_Cancel_n_Progress(false);
    P_Show_Panel(F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T), true);
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_Total_T, true);
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_Item_T, true);
    P_Reset_Progress(f.fvnProgressBar_Item_T);
}

void TvnStatusBar::P_Set_sbt_Cancel_n_Progress(bool xcIs_Show)
{
    P_Show_Panel(F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T), xcIs_Show);
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_Total_T, xcIs_Show);
    if (TvnButton* cancel = avnButton_Cancel_T()) {
        cancel->P_Set_ImageIndex(68);
    }
    P_Reset_Progress(f.fvnProgressBar_Total_T);
    if (xcIs_Show) {
        P_Show_Panel(f.fvnStatusBar_Panel_For_Hint, true);
    }
}

void TvnStatusBar::P_Set_sbt_ProgressBar()
{
    P_Show_Panel(f.fvnStatusBar_Panel_For_ProgressBar_Total_T, true);
    if (TvnProgressBar* total = f.fvnProgressBar_Total_T) {
        total->P_Set(total->aStyle(), qRound(total->aMaximum()), 0);
    }
}

void TvnStatusBar::P_Set_sbt_Status()
{
    if (fIs_Main_Form) {
        P_Write_StatusBar_Type();
    }
}

void TvnStatusBar::P_Set_sbt_Text_3()
{
    for (int number = 1; number <= 3; ++number) {
        P_Show_Panel(F_vnStatusBar_Panel_For_Text(number), true);
    }
}

void TvnStatusBar::P_Set_sbt_Text_4()
{
    for (int number = 1; number <= 4; ++number) {
        P_Show_Panel(F_vnStatusBar_Panel_For_Text(number), true);
    }
}

void TvnStatusBar::P_Set_Text(int xcIndex, const QString& xcText)
{
    fText[static_cast<std::size_t>(xcIndex)] = xcText;
    if (TvnStatusBar_Panel* panel = f.fvnStatusBar_Panel_For_Text[static_cast<std::size_t>(xcIndex)]) {
        panel->setVisible(true);
        panel->setText(xcText);
    }
}

void TvnStatusBar::P_Set_On_Popup_For_Option(const TNotifyEvent& xcEvent)
{
    fOn_Popup_For_Option = xcEvent;
    if (f.fvnButton_Option) {
        f.fvnButton_Option->P_Set_On_Popup(xcEvent);
    }
}

TvnStatusBar_Panel* TvnStatusBar::F_vnStatusBar_Panel_For_Text(int xcNumber) const
{
    return F_Panel_By_Number(f.fvnStatusBar_Panel_For_Text, xcNumber);
}

TvnStatusBar_Panel* TvnStatusBar::F_vnStatusBar_Panel_For_Button_CheckBox(int xcNumber) const
{
    return F_Panel_By_Number(f.fvnStatusBar_Panel_For_Button_CheckBox, xcNumber);
}

TvnStatusBar_Panel* TvnStatusBar::F_vnStatusBar_Panel_For_SpinEdit(int xcNumber) const
{
    return F_Panel_By_Number(f.fvnStatusBar_Panel_For_SpinEdit, xcNumber);
}

TvnStatusBar_Panel* TvnStatusBar::F_vnStatusBar_Panel_For_HTMLabel(int xcNumber) const
{
    return F_Panel_By_Number(f.fvnStatusBar_Panel_For_HTMLabel, xcNumber);
}
