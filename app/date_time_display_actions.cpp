#include "app/date_time_display_actions.h"

#include "services/data_module_services.h"
#include "controls/basic_action.h"
#include "controls/menu_item.h"
#include "controls/popup_menu.h"
#include "core/configuration_records.h"
#include "core/enum_names.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"

#include <utility>

namespace {

constexpr int cImageIndex_Date_Menu = 35;

template <class TEnum>
struct TDisplay_Choice
{
    TEnum _Value;
    TvnBasic_Action* _Action;
};

// Marks the choice's action of the value and clears the marks of the others; with save the field takes the value,
// stored first so that a value that cannot be stored leaves the field as it was.
template <class TEnum>
void P_Show_Choice(std::initializer_list<TDisplay_Choice<TEnum>> xcGroup, TEnum xcValue, bool xcIs_Save,
                   const QString& xcKey, TEnum& xvField)
{
    for (const TDisplay_Choice<TEnum>& choice : xcGroup) {
        choice._Action->P_Set_ImageIndex(F_Check_ImageIndex(choice._Value == xcValue));
    }
    if (xcIs_Save) {
        P_Write_Configuration_String(xcKey, F_Enum_Name(xcValue));
        xvField = xcValue;
    }
}

}  // namespace

TvnDateTime_Display_Actions::TvnDateTime_Display_Actions(std::function<void()> xcOn_Show_DateTime, QObject* xcOwner)
    : QObject(xcOwner), fOn_Show_DateTime(std::move(xcOn_Show_DateTime))
{
    using enum TEnum_DateTime_Type;
    const auto date_Time = [this](TEnum_DateTime_Type xcValue) {
        return F_New_Action([this, xcValue] { P_Show_DateTime_Type(xcValue, true); });
    };
    Action_Show_DateTime_Type_dtt_YMD_HMS = date_Time(dtt_YMD_HMS);
    Action_Show_DateTime_Type_dtt_YMD_HM = date_Time(dtt_YMD_HM);
    Action_Show_DateTime_Type_dtt_YMD_H = date_Time(dtt_YMD_H);
    Action_Show_DateTime_Type_dtt_MD_HMS = date_Time(dtt_MD_HMS);
    Action_Show_DateTime_Type_dtt_MD_HM = date_Time(dtt_MD_HM);
    Action_Show_DateTime_Type_dtt_MD_H = date_Time(dtt_MD_H);
    Action_Show_AMPM_Type_sap_Yes =
        F_New_Action([this] { P_Show_AMPM_Type(TEnum_Show_AMPM::sap_Yes_Local_Lang, true); });
    Action_Show_AMPM_Type_sap_No = F_New_Action([this] { P_Show_AMPM_Type(TEnum_Show_AMPM::sap_No, true); });
    Action_Show_Year_Type_yt_YYYY = F_New_Action([this] { P_Show_Year_Type(TEnum_Year_Type::yt_YYYY, true); });
    Action_Show_Year_Type_yt_YY = F_New_Action([this] { P_Show_Year_Type(TEnum_Year_Type::yt_YY, true); });
    Action_Show_Day_Type_sdt_Long = F_New_Action([this] { P_Show_Day_Type(TEnum_Day_Type::sdt_Long, true); });
    Action_Show_Day_Type_sdt_Short = F_New_Action([this] { P_Show_Day_Type(TEnum_Day_Type::sdt_Short, true); });
    Action_Show_Day_Type_sdt_None = F_New_Action([this] { P_Show_Day_Type(TEnum_Day_Type::sdt_None, true); });
}

void TvnDateTime_Display_Actions::P_Add_Date_Menu(TvnPopUpMenu* xcvnPopupMenu)
{
    if (!xcvnPopupMenu) {
        return;
    }
    // The entries in menu order; nullptr stands for a separator.
    const std::pair<TvnBasic_Action*, const char*> entries[] = {
        {Action_Show_DateTime_Type_dtt_YMD_HM, "WD0002"},
        {Action_Show_DateTime_Type_dtt_YMD_H, "WD0003"},
        {Action_Show_DateTime_Type_dtt_MD_HM, "WD0004"},
        {Action_Show_DateTime_Type_dtt_MD_H, "WD0005"},
        {nullptr, nullptr},
        {Action_Show_AMPM_Type_sap_Yes, "WD0006"},
        {Action_Show_AMPM_Type_sap_No, "WD0007"},
        {nullptr, nullptr},
        {Action_Show_Year_Type_yt_YYYY, "WD0008"},
        {Action_Show_Year_Type_yt_YY, "WD0009"},
        {nullptr, nullptr},
        {Action_Show_Day_Type_sdt_Long, "WD0010"},
        {Action_Show_Day_Type_sdt_Short, "WD0011"},
        {Action_Show_Day_Type_sdt_None, "WD0012"},
    };
    TvnMenuItem* sub_Menu = xcvnPopupMenu->F_Add_SubMenu(-1, F_Word(QStringLiteral("WD0001")), cImageIndex_Date_Menu);
    for (const auto& [action, word_ID] : entries) {
        if (!action) {
            xcvnPopupMenu->P_Add_Separater(sub_Menu);
            continue;
        }
        action->P_Set_Caption(F_Word(QLatin1String(word_ID)));
        xcvnPopupMenu->F_Add_Action(action, sub_Menu);
    }
}

TvnBasic_Action* TvnDateTime_Display_Actions::F_New_Action(std::function<void()> xcShow)
{
    auto* action = new TvnBasic_Action(this);
    action->P_Set_On_Execute([this, show = std::move(xcShow)](QObject*) {
        show();
        if (fOn_Show_DateTime) {
            fOn_Show_DateTime();
        }
    });
    return action;
}

void TvnDateTime_Display_Actions::P_Show_DateTime_Type(TEnum_DateTime_Type xcDateTime_Type, bool xcIs_Save)
{
    using enum TEnum_DateTime_Type;
    P_Show_Choice<TEnum_DateTime_Type>({{dtt_YMD_HMS, Action_Show_DateTime_Type_dtt_YMD_HMS},
                                        {dtt_YMD_HM, Action_Show_DateTime_Type_dtt_YMD_HM},
                                        {dtt_YMD_H, Action_Show_DateTime_Type_dtt_YMD_H},
                                        {dtt_MD_HMS, Action_Show_DateTime_Type_dtt_MD_HMS},
                                        {dtt_MD_HM, Action_Show_DateTime_Type_dtt_MD_HM},
                                        {dtt_MD_H, Action_Show_DateTime_Type_dtt_MD_H}},
                                       xcDateTime_Type, xcIs_Save, QStringLiteral("_DateTime_Type"),
                                       gBasic_Configuration._DateTime_Type);
}

void TvnDateTime_Display_Actions::P_Show_AMPM_Type(TEnum_Show_AMPM xcAMPM_Type, bool xcIs_Save)
{
    P_Show_Choice<TEnum_Show_AMPM>({{TEnum_Show_AMPM::sap_Yes_Local_Lang, Action_Show_AMPM_Type_sap_Yes},
                                    {TEnum_Show_AMPM::sap_No, Action_Show_AMPM_Type_sap_No}},
                                   xcAMPM_Type, xcIs_Save, QStringLiteral("_AMPM_Type"),
                                   gBasic_Configuration._AMPM_Type);
}

void TvnDateTime_Display_Actions::P_Show_Year_Type(TEnum_Year_Type xcYear_Type, bool xcIs_Save)
{
    P_Show_Choice<TEnum_Year_Type>({{TEnum_Year_Type::yt_YYYY, Action_Show_Year_Type_yt_YYYY},
                                    {TEnum_Year_Type::yt_YY, Action_Show_Year_Type_yt_YY}},
                                   xcYear_Type, xcIs_Save, QStringLiteral("_Year_Type"),
                                   gBasic_Configuration._Year_Type);
}

void TvnDateTime_Display_Actions::P_Show_Day_Type(TEnum_Day_Type xcDay_Type, bool xcIs_Save)
{
    P_Show_Choice<TEnum_Day_Type>({{TEnum_Day_Type::sdt_Long, Action_Show_Day_Type_sdt_Long},
                                   {TEnum_Day_Type::sdt_Short, Action_Show_Day_Type_sdt_Short},
                                   {TEnum_Day_Type::sdt_None, Action_Show_Day_Type_sdt_None}},
                                  xcDay_Type, xcIs_Save, QStringLiteral("_Day_Type"), gBasic_Configuration._Day_Type);
}
