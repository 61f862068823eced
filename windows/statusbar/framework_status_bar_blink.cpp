// The blinking of the status buttons and status panels of TvnStatusBar.

#include "windows/statusbar/framework_status_bar.h"

#include "controls/button.h"
#include "windows/blink_animator.h"
#include "windows/statusbar/status_bar_panel.h"

#include <QCoreApplication>

// Starts or stops the animation of two status buttons and three status panels and shows or hides
// the bar panel each one stands in. Five public methods hand their slot number, target and panel
// to one shared routine, which returns at once when the panel was never built. The routine makes
// the slot's animator on first use and keeps it in fvnBlink for later calls.
void TvnStatusBar::P_Play_o_Stop(int xcBlink_Index, TvnButton* xcButton, TvnStatusBar_Text_Panel_Style* xcStatus,
                                 TvnStatusBar_Panel* xcPanel, TEnum_Blink_Type xcType,
                                 TEnum_Visible_Type xcVisible_n_Enable)
{
    if (!xcPanel) {
        return;
    }
    std::unique_ptr<TvnBlink>& blink = fvnBlink[static_cast<std::size_t>(xcBlink_Index)];
    // The image type and target are given only here, so a later P_Set_Image_Type does not reach an
    // animator that already exists.
    if (!blink) {
        blink = std::make_unique<TvnBlink>();
        blink->P_Set_Image_Type(fImage_Type);
        blink->P_Set_Blink_Type(xcType);
        blink->P_Set_Control(xcButton);
        blink->P_Set_Status_Panel(xcStatus);
    }
    // Pending events are handled here, so other handlers can run before the blink type and panel
    // change.
    QCoreApplication::processEvents();
    if (xcType != blink->aBlink_Type()) {
        blink->P_Set_Blink_Type(xcType);
    }
    switch (xcVisible_n_Enable) {
    case TEnum_Visible_Type::vt_Enable:
        xcPanel->setVisible(true);
        blink->P_Set_Is_Enable_Blink(true);
        break;
    case TEnum_Visible_Type::vt_False_n_Hide:
        // The animation stops before its panel disappears; vt_Enable goes the other way and shows
        // the panel first.
        blink->P_Set_Is_Enable_Blink(false);
        xcPanel->setVisible(false);
        break;
    case TEnum_Visible_Type::vt_False_n_Show:
        blink->P_Set_Is_Enable_Blink(false);
        xcPanel->setVisible(true);
        break;
    }
}

void TvnStatusBar::P_Play_o_Stop_on_Button_Status_1(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable)
{
    P_Play_o_Stop(0, f.fvnButton_Status[0], nullptr, f.fvnStatusBar_Panel_For_Button_Status[0], xcType,
                  xcVisible_n_Enable);
}

void TvnStatusBar::P_Play_o_Stop_on_Button_Status_2(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable)
{
    P_Play_o_Stop(1, f.fvnButton_Status[1], nullptr, f.fvnStatusBar_Panel_For_Button_Status[1], xcType,
                  xcVisible_n_Enable);
}

// Slots 0 and 1 belong to the buttons, so status panel n uses slot n + 1: panel 1 has slot 2,
// which avnBlink_3 returns.
void TvnStatusBar::P_Play_o_Stop_on_Status_1(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable)
{
    P_Play_o_Stop(2, nullptr, f.fvnStatus[0], f.fvnStatusBar_Panel_For_Status[0], xcType, xcVisible_n_Enable);
}

void TvnStatusBar::P_Play_o_Stop_on_Status_2(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable)
{
    P_Play_o_Stop(3, nullptr, f.fvnStatus[1], f.fvnStatusBar_Panel_For_Status[1], xcType, xcVisible_n_Enable);
}

void TvnStatusBar::P_Play_o_Stop_on_Status_3(TEnum_Blink_Type xcType, TEnum_Visible_Type xcVisible_n_Enable)
{
    P_Play_o_Stop(4, nullptr, f.fvnStatus[2], f.fvnStatusBar_Panel_For_Status[2], xcType, xcVisible_n_Enable);
}
