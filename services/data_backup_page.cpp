#include "services/data_backup_page.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/control_align.h"
#include "controls/enumeration_chooser.h"
#include "controls/image_list.h"
#include "controls/group_box.h"
#include "controls/path_editor.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/words.h"

#include <QTimer>

namespace {

using enum TEnum_Backup_File_Style;
using enum TEnum_Auto_Backup_Target;

constexpr qint32 cData_Backup_ImageIndex = 33;
constexpr int cData_Backup_Left = 10;
constexpr int cData_Backup_Row_Height = 21;
constexpr int cTarget_Top = 30;
constexpr int cFolder_Top = 75;
constexpr int cFile_Style_Top = 118;
constexpr int cPassword_Top = 165;
constexpr int cCheckBox_Top = 195;
constexpr Qt::Edges cStretch = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;

}  // namespace

TFrame_Data_Backup_For_Conf::TFrame_Data_Backup_For_Conf(QWidget* xcParent) : TFrame_Mother_For_Conf(xcParent)
{
    setObjectName(QStringLiteral("Frame_Data_Backup_For_Conf"));
    const int width = vnGroupBox_Main->width() - 2 * cData_Backup_Left;
    const auto P_Place = [width](QWidget* xcControl, const char* xcName, int xcTop, int xcRoom_Right = 0) {
        xcControl->setObjectName(QLatin1String(xcName));
        xcControl->setGeometry(cData_Backup_Left, xcTop, width - xcRoom_Right, cData_Backup_Row_Height);
        P_Set_Anchors(xcControl, cStretch);
    };
    vnButton_Backup_Target = new TvnButton(vnGroupBox_Main);
    P_Place(vnButton_Backup_Target, "vnButton_Backup_Target", cTarget_Top);
    vnBrowse_Backup_Folder = new TvnBrowse(vnGroupBox_Main);
    // The "..." button sits right of the editor, inside the group box.
    P_Place(vnBrowse_Backup_Folder, "vnBrowse_Backup_Folder", cFolder_Top, 2 * cData_Backup_Row_Height);
    vnBrowse_Backup_Folder->P_Set_Browse_Type(TEnum_Browse_Type::bt_Folder_Open);
    vnButton_Backup_File_Style = new TvnButton(vnGroupBox_Main);
    P_Place(vnButton_Backup_File_Style, "vnButton_Backup_File_Style", cFile_Style_Top);
    vnButton_Zip_Password = new TvnButton(vnGroupBox_Main);
    P_Place(vnButton_Zip_Password, "vnButton_Zip_Password", cPassword_Top);
    vnCheckBox_Is_Open_Folder_After_Backup = new TvnCheckBox(vnGroupBox_Main);
    P_Place(vnCheckBox_Is_Open_Folder_After_Backup, "vnCheckBox_Is_Open_Folder_After_Backup", cCheckBox_Top);
}

void TFrame_Data_Backup_For_Conf::P_Prepare(bool xcIs_For_Configuration)
{
    fTitle = F_Word(QStringLiteral("WD0223"));
    fImageIndex = cData_Backup_ImageIndex;
    fCaption_For_GroupBox.clear();
    vnBrowse_Backup_Folder->P_Set_Title(F_Word(QStringLiteral("WD0122")));
    vnButton_Zip_Password->P_Set_Title(F_Word(QStringLiteral("WD0121")));
    vnButton_Zip_Password->P_Set_Button_Type(TEnum_Button_Type::bt_Password_With_Popup);
    TFrame_Mother_For_Conf::P_Prepare(xcIs_For_Configuration);
}

void TFrame_Data_Backup_For_Conf::PP_Prepare_Controls()
{
    TFrame_Mother_For_Conf::PP_Prepare_Controls();
    vnBrowse_Backup_Folder->P_Set_Text(gBasic_Configuration._Backup_Folder);
    P_Prepare_Target_Button();
    P_Prepare_File_Style_Button();
    vnButton_Zip_Password->P_Set_Hidden_Text(gBasic_Configuration._Zip_Password);
    vnCheckBox_Is_Open_Folder_After_Backup->setCaption(F_Word(QStringLiteral("WD0908")));
    vnCheckBox_Is_Open_Folder_After_Backup->setChecked(gBasic_Configuration._Is_Open_Folder_After_Backup);
}

void TFrame_Data_Backup_For_Conf::P_Prepare_Target_Button()
{
    TvnButton* button = vnButton_Backup_Target;
    button->P_Set_Title(F_Word(QStringLiteral("WD1213")));
    button->P_Set_Is_Use_vnEnum(true);
    button->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    TvnEnum* chooser = button->avnEnum();
    chooser->P_Set_Count(static_cast<int>(abt_This_Program));
    chooser->P_Set_On_Enum_Text([](int xcValue, QString& xvText) {
        xvText = static_cast<TEnum_Auto_Backup_Target>(xcValue) == abt_All_Velnor ? QStringLiteral("모든 벨노르 자료")
                                                                                   : gProgram_Name;
    });
    chooser->P_Set_On_Enum_ImageIndex([](int xcValue, int& xvImageIndex) {
        xvImageIndex = static_cast<TEnum_Auto_Backup_Target>(xcValue) == abt_All_Velnor ? 6 : 82;
    });
    chooser->P_Set_Type(static_cast<int>(gBasic_Configuration._Auto_Backup_Target));
}

void TFrame_Data_Backup_For_Conf::P_Prepare_File_Style_Button()
{
    TvnButton* button = vnButton_Backup_File_Style;
    button->P_Set_Title(F_Word(QStringLiteral("WD0123")));
    button->P_Set_Is_Use_vnEnum(true);
    button->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    TvnEnum* chooser = button->avnEnum();
    chooser->P_Set_Count(static_cast<int>(bfs_Several_Files));
    chooser->P_Set_On_Enum_Text([](int xcValue, QString& xvText) {
        switch (static_cast<TEnum_Backup_File_Style>(xcValue)) {
        case bfs_One_Zip_File_Without_Password: xvText = F_Word(QStringLiteral("WD0124")); break;
        case bfs_One_Zip_File_With_Password:
            xvText = F_Word(QStringLiteral("WD0124")) + QStringLiteral(" (") + F_Word(QStringLiteral("WD0054")) +
                     QStringLiteral(")");
            break;
        case bfs_Several_Files: xvText = F_Word(QStringLiteral("WD1214")); break;
        }
    });
    chooser->P_Set_On_Enum_ImageIndex([](int xcValue, int& xvImageIndex) {
        xvImageIndex = static_cast<TEnum_Backup_File_Style>(xcValue) == bfs_Several_Files ? 19 : 14;
    });
    // No backup writes several files, and a scheduled backup in that style never runs: it is not offered.
    chooser->P_Set_On_Enum_Is_Popup_Hide(
        [](int xcValue, bool& xvIs_Hide) { xvIs_Hide = xcValue == static_cast<int>(bfs_Several_Files); });
    chooser->P_Set_On_Select([this](int xcValue) {
        vnButton_Zip_Password->setVisible(static_cast<TEnum_Backup_File_Style>(xcValue) ==
                                          bfs_One_Zip_File_With_Password);
    });
    chooser->P_Set_Type(static_cast<int>(gBasic_Configuration._Backup_File_Style));
}

bool TFrame_Data_Backup_For_Conf::F_Is_Ready_To_Form_Close()
{
    const bool is_With_Password = static_cast<TEnum_Backup_File_Style>(vnButton_Backup_File_Style->avnEnum()->aType())
                                  == bfs_One_Zip_File_With_Password;
    if (!is_With_Password || !vnButton_Zip_Password->aHidden_Text().isEmpty()) {
        return true;
    }
    // Opened once the dialog has brought this page forward.
    QTimer::singleShot(0, vnButton_Zip_Password, [button = vnButton_Zip_Password] {
        if (button->isVisible()) {
            button->click();
        }
    });
    return false;
}

void TFrame_Data_Backup_For_Conf::P_on_ShowModal_for_Configuration_OK()
{
    TRecord_Basic_Configuration& record = gBasic_Configuration;
    record._Backup_Folder = vnBrowse_Backup_Folder->aText();
    record._Backup_File_Style = static_cast<TEnum_Backup_File_Style>(vnButton_Backup_File_Style->avnEnum()->aType());
    record._Auto_Backup_Target = static_cast<TEnum_Auto_Backup_Target>(vnButton_Backup_Target->avnEnum()->aType());
    record._Zip_Password = vnButton_Zip_Password->aHidden_Text();
    record._Is_Open_Folder_After_Backup = vnCheckBox_Is_Open_Folder_After_Backup->Checked();
}
