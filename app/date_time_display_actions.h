#pragma once
// TvnDateTime_Display_Actions: the data module's thirteen actions that choose how dates and times are displayed,
// in four groups: the date/time layout, AM/PM, the year's digits and the weekday. The current choice of each group
// carries the check mark (image 5), the others none (image -1). Running an action stores its choice in
// gBasic_Configuration and in the settings store under the group's key, by value name, then runs the notification
// given at creation. P_Add_Date_Menu offers them in a context menu; no menu of this program calls it.

#include "core/enums.h"

#include <QObject>
#include <functional>

class TvnBasic_Action;
class TvnPopUpMenu;

class TvnDateTime_Display_Actions : public QObject
{
public:
    // The actions with their handlers, without captions; the notification runs after each choice (may be empty).
    explicit TvnDateTime_Display_Actions(std::function<void()> xcOn_Show_DateTime, QObject* xcOwner = nullptr);

    TvnBasic_Action* Action_Show_DateTime_Type_dtt_YMD_HMS = nullptr;
    TvnBasic_Action* Action_Show_DateTime_Type_dtt_YMD_HM = nullptr;
    TvnBasic_Action* Action_Show_DateTime_Type_dtt_YMD_H = nullptr;
    TvnBasic_Action* Action_Show_DateTime_Type_dtt_MD_HMS = nullptr;
    TvnBasic_Action* Action_Show_DateTime_Type_dtt_MD_HM = nullptr;
    TvnBasic_Action* Action_Show_DateTime_Type_dtt_MD_H = nullptr;
    TvnBasic_Action* Action_Show_AMPM_Type_sap_Yes = nullptr;
    TvnBasic_Action* Action_Show_AMPM_Type_sap_No = nullptr;
    TvnBasic_Action* Action_Show_Year_Type_yt_YYYY = nullptr;
    TvnBasic_Action* Action_Show_Year_Type_yt_YY = nullptr;
    TvnBasic_Action* Action_Show_Day_Type_sdt_Long = nullptr;
    TvnBasic_Action* Action_Show_Day_Type_sdt_Short = nullptr;
    TvnBasic_Action* Action_Show_Day_Type_sdt_None = nullptr;

    // Marks the action of the value in its group and clears the others' marks (a value without an action, such as
    // dtt_YMD, leaves the group without a mark); with xcIs_Save the record's field takes the value and it is
    // stored under "_DateTime_Type", "_AMPM_Type", "_Year_Type" or "_Day_Type".
    void P_Show_DateTime_Type(TEnum_DateTime_Type xcDateTime_Type, bool xcIs_Save);
    void P_Show_AMPM_Type(TEnum_Show_AMPM xcAMPM_Type, bool xcIs_Save);
    void P_Show_Year_Type(TEnum_Year_Type xcYear_Type, bool xcIs_Save);
    void P_Show_Day_Type(TEnum_Day_Type xcDay_Type, bool xcIs_Save);

    // Gives eleven of the actions their captions and appends to the menu a sub-menu "WD0001" (image 35) with them:
    // YMD_HM, YMD_H, MD_HM, MD_H, -, AM/PM yes, AM/PM no, -, YYYY, YY, -, long, short and no weekday.
    void P_Add_Date_Menu(TvnPopUpMenu* xcvnPopupMenu);

private:
    // A new action that shows the choice with save on, then runs the notification.
    TvnBasic_Action* F_New_Action(std::function<void()> xcShow);

    std::function<void()> fOn_Show_DateTime;
};
