#include "services/escape_key_page.h"

#include "controls/button.h"
#include "controls/control_align.h"
#include "controls/enumeration_chooser.h"
#include "controls/image_list.h"
#include "controls/group_box.h"
#include "core/configuration_records.h"
#include "core/words.h"

namespace {

using enum TEnum_Escape_Key_Do_Type;

constexpr qint32 cEscape_Key_ImageIndex = 147;
constexpr int cButton_Left = 10;
constexpr int cButton_Top = 40;
constexpr int cButton_Height = 21;

}  // namespace

TFrame_System_Key_For_Conf::TFrame_System_Key_For_Conf(QWidget* xcParent) : TFrame_Mother_For_Conf(xcParent)
{
    setObjectName(QStringLiteral("Frame_System_Key_For_Conf"));
    vnButton_Escape_Key_Do_Type = new TvnButton(vnGroupBox_Main);
    vnButton_Escape_Key_Do_Type->setObjectName(QStringLiteral("vnButton_Escape_Key_Do_Type"));
    vnButton_Escape_Key_Do_Type->setGeometry(cButton_Left, cButton_Top, vnGroupBox_Main->width() - 2 * cButton_Left,
                                             cButton_Height);
    P_Set_Anchors(vnButton_Escape_Key_Do_Type, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
}

void TFrame_System_Key_For_Conf::P_Prepare(bool xcIs_For_Configuration)
{
    vnButton_Escape_Key_Do_Type->P_Set_Title(F_Word(QStringLiteral("WD1151")));
    fTitle = F_Word(QStringLiteral("WD0169"));
    fImageIndex = cEscape_Key_ImageIndex;
    fCaption_For_GroupBox.clear();
    TFrame_Mother_For_Conf::P_Prepare(xcIs_For_Configuration);
}

void TFrame_System_Key_For_Conf::PP_Prepare_Controls()
{
    TFrame_Mother_For_Conf::PP_Prepare_Controls();
    TvnButton* button = vnButton_Escape_Key_Do_Type;
    button->P_Set_Is_Use_vnEnum(true);
    button->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    TvnEnum* chooser = button->avnEnum();
    chooser->P_Set_Count(static_cast<int>(ekdt_TrayIcon));
    chooser->P_Set_On_Enum_Text([](int xcValue, QString& xvText) {
        switch (static_cast<TEnum_Escape_Key_Do_Type>(xcValue)) {
        case ekdt_No_Use: xvText = F_Word(QStringLiteral("WD0012")); break;
        case ekdt_Hide: xvText = F_Word(QStringLiteral("WD0109")); break;
        case ekdt_TrayIcon: break;
        }
    });
    chooser->P_Set_On_Enum_ImageIndex([](int xcValue, int& xvImageIndex) {
        switch (static_cast<TEnum_Escape_Key_Do_Type>(xcValue)) {
        case ekdt_No_Use: xvImageIndex = 22; break;
        case ekdt_Hide: xvImageIndex = 57; break;
        case ekdt_TrayIcon: break;
        }
    });
    chooser->P_Set_On_Enum_Is_Popup_Hide(
        [](int xcValue, bool& xvIs_Hide) { xvIs_Hide = xcValue == static_cast<int>(ekdt_TrayIcon); });
    chooser->P_Set_Type(static_cast<int>(gBasic_Configuration._Escape_Key_Do_Type));
}

void TFrame_System_Key_For_Conf::P_on_ShowModal_for_Configuration_OK()
{
    gBasic_Configuration._Escape_Key_Do_Type =
        static_cast<TEnum_Escape_Key_Do_Type>(vnButton_Escape_Key_Do_Type->avnEnum()->aType());
}
