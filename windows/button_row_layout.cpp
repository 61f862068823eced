/*
 * Computes the bottom row's rectangles and the matching body type from plain numbers and flags,
 * touching no widget. The two functions are independent and keep no state.
 */
#include "windows/button_row_layout.h"

namespace {

constexpr int cRow_Button_Height = 21;
// The 21-pixel buttons in a 26-pixel row leave 5 pixels free below them.
constexpr int cButton_Row_Height = 26;
constexpr int cStatusBar_1_Reserve = 24;
constexpr int cStatusBar_2_Reserve = 22;
// The gap of 5 plus the option button's width of 24.
constexpr int cOption_Lead = 29;
constexpr int cRow_Gap = 5;

}  // namespace

TRecord_Button_Row_Layout F_Button_Row_Layout(const TRecord_Button_Row_Input& xcInput)
{
    TRecord_Button_Row_Layout layout;
    int reserve = 0;
    if (xcInput._Is_StatusBar_1_Visible) {
        reserve += cStatusBar_1_Reserve;
    }
    if (xcInput._Is_StatusBar_2_Visible) {
        reserve += cStatusBar_2_Reserve;
    }
    const int top = xcInput._Parent_Height - cButton_Row_Height - reserve;

    int lead = 0;
    if (xcInput._Is_Option_Visible) {
        layout._Option = QRect(cRow_Gap, top, cOption_Width, cRow_Button_Height);
        lead = cOption_Lead;
    }
    const int count = xcInput._Visible_Button_Count;
    if (count <= 0) {
        return layout;
    }
    // With a width of 400, the option button and 3 buttons, this gives (400 - 29 - 15 - 5) / 3 =
    // 117, placed at x 34, 156 and 278. Pixels lost in the division stay free at the right.
    const int width = (xcInput._Parent_Width - lead - count * cRow_Gap - cRow_Gap) / count;
    for (int i = 0; i < count; ++i) {
        layout._Buttons.append(QRect(lead + i * cRow_Gap + width * i + cRow_Gap, top, width, cRow_Button_Height));
    }
    return layout;
}

TEnum_Body_Type F_Button_Row_Body_Type(bool xcIs_Save_Visible, bool xcIs_StatusBar_1_Visible,
                                       bool xcIs_StatusBar_2_Visible)
{
    using enum TEnum_Body_Type;
    TEnum_Body_Type type = xcIs_Save_Visible ? bt_Button : bt_No_Use;
    if (xcIs_StatusBar_1_Visible) {
        type = type == bt_Button ? bt_StatusBar_n_Button : bt_StatusBar;
    }
    // Status bar 2 on its own changes nothing, so the type stays bt_No_Use.
    if (xcIs_StatusBar_2_Visible) {
        if (type == bt_Button) {
            type = bt_StatusBar_n_Button;
        } else if (type == bt_StatusBar || type == bt_StatusBar_n_Button) {
            type = bt_StatusBar_2_n_Button;
        }
    }
    return type;
}
