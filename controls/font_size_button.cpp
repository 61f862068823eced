/*
 * Ties a button's chooser to a stored font size. P_Prepare has to run first, as it sets the key
 * and creates the chooser; P_Read_n_Set_Size then pushes the stored size through that chooser. A
 * stored size and a menu pick thus reach P_on_Select_Font_Size the same way, where the size is
 * saved and reported.
 */
#include "controls/font_size_button.h"

#include "controls/image_list.h"
#include "core/core_routines.h"
#include "core/enum_names.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"

namespace {

constexpr int cFont_Size_Button_Width = 45;
constexpr int cFont_Size_ImageIndex = 30;
constexpr int cDefault_Points = 9;

} // namespace

TvnButton_Font_Size::TvnButton_Font_Size(QWidget* xcParent)
    : TvnButton(xcParent)
{
    resize(cFont_Size_Button_Width, height());
}

void TvnButton_Font_Size::P_Prepare(const QString& xcConf_Key)
{
    fConf_Key = QStringLiteral("_Font_Size_of_") + xcConf_Key;
    P_Set_Title(QStringLiteral("폰트 크기"));
    setText(QString());
    setAccessibleName(F_Word(QStringLiteral("WD2781")));
    // Creates the chooser that avnEnum returns, so it must precede the calls on vEnum.
    P_Set_Is_Use_vnEnum(true);
    TvnEnum* vEnum = avnEnum();
    // The count is the highest value offered, so a size placed after fs_16 in the enumeration
    // would not appear in the menu.
    vEnum->P_Set_Count(static_cast<int>(TEnum_Font_Size::fs_16));
    vEnum->P_Set_On_Enum_Text([](int xcValue, QString& xvText) {
        xvText = F_Font_Size_Text(static_cast<TEnum_Font_Size>(xcValue));
    });
    P_Set_Is_Assign_DM_Mother_vnImageList(true);
    P_Set_ImageIndex(cFont_Size_ImageIndex);
    vEnum->P_Set_On_Select([this](int xcValue) { P_on_Select_Font_Size(xcValue); });
}

void TvnButton_Font_Size::P_Read_n_Set_Size()
{
    const QString vName = F_Read_Configuration_String(fConf_Key, F_Enum_Name(TEnum_Font_Size::fs_9));
    const TEnum_Font_Size vSize = F_Enum_Value<TEnum_Font_Size>(vName, TEnum_Font_Size::fs_9);
    if (TvnEnum* vEnum = avnEnum()) {
        vEnum->P_Set_Type(static_cast<int>(vSize));
    }
}

void TvnButton_Font_Size::P_on_Select_Font_Size(int xcValue)
{
    fFont_Size = static_cast<TEnum_Font_Size>(xcValue);
    P_Write_Configuration_String(fConf_Key, F_Enum_Name(fFont_Size));
    bool vIs_Number = false;
    int vPoints = F_Font_Size_Text(fFont_Size).toInt(&vIs_Number);
    if (!vIs_Number) {
        vPoints = cDefault_Points;
    }
    if (fOn_Select) {
        fOn_Select(vPoints);
    }
}
