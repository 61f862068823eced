#include "services/sound_browse_manage.h"

#include "controls/check_box.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/shipped_files.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "services/browse_sound.h"
#include "services/media_player.h"
#include "services/sound_browse_frame.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vntest::F_Fake_Media_Control;

// The sound table on a fresh core folder whose Sound folder holds the shipped sounds, with the program-wide player
// and every sound switch on.
class Sound_Browse_Manage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Install_Sound_Files();
        gvnMediaPlayer = fPlayer.get();
        gCommon_Configuration._Is_Use_Sound_for_Common = true;
        gBasic_Configuration._Is_Use_Sound = true;
        fTable = std::make_unique<TvnSound_Browse_Manage>();
    }
    void TearDown() override
    {
        fTable.reset();
        gvnMediaPlayer = nullptr;
        gCommon_Configuration = TRecord_Common_Configuration{};
        gBasic_Configuration = TRecord_Basic_Configuration{};
    }

    static QString F_Default(const char* xcName) { return gd_Sound_Folder + QLatin1String(xcName) + ".wav"; }

    std::unique_ptr<TvnMediaPlayer> fPlayer = std::make_unique<TvnMediaPlayer>();
    std::unique_ptr<TvnSound_Browse_Manage> fTable;
};

TEST_F(Sound_Browse_Manage, Holds_Four_Event_Sounds_In_Order_And_A_New_User_Gets_The_Shipped_Files)
{
    fTable->P_Load_Datas();
    QStringList names;
    QStringList files;
    for (const auto& data : fTable->aoList()) {
        names << data->fName;
        files << data->fd_File;
        EXPECT_TRUE(data->fIs_Use) << data->fName.toStdString();
        EXPECT_EQ(data->fDefault_d_File, gd_Core_Folder + "Sound/" + data->fName + ".wav");
    }
    EXPECT_EQ(names, (QStringList{"st_Work_Done", "st_Error", "st_Auto_Terminate", "st_Copy_To_Clipboard"}));
    EXPECT_EQ(files, (QStringList{F_Default("st_Work_Done"), F_Default("st_Error"), F_Default("st_Auto_Terminate"),
                                  F_Default("st_Copy_To_Clipboard")}));
    EXPECT_EQ(fTable->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Capture), nullptr);
}

TEST_F(Sound_Browse_Manage, Loads_The_Stored_Switch_And_File_And_Without_A_Default_File_Leaves_The_File_Empty)
{
    QFile::remove(F_Default("st_Error"));
    P_Write_Common_Configuration_Boolean(QStringLiteral("_Is_Use_st_Work_Done"), false);
    P_Write_Common_Configuration_String(QStringLiteral("st_Copy_To_Clipboard"), QStringLiteral("/own/click.wav"));
    fTable->P_Load_Datas();
    const auto* work_Done = fTable->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Work_Done);
    EXPECT_FALSE(work_Done->fIs_Use);
    EXPECT_EQ(work_Done->fd_File, F_Default("st_Work_Done"));
    EXPECT_TRUE(fTable->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Error)->fd_File.isEmpty());
    EXPECT_EQ(fTable->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Copy_To_Clipboard)->fd_File,
              QStringLiteral("/own/click.wav"));
}

TEST_F(Sound_Browse_Manage, Plays_An_Event_Sound_Only_For_A_Type_It_Holds_Whose_Sound_Is_Used)
{
    P_Write_Common_Configuration_Boolean(QStringLiteral("_Is_Use_st_Error"), false);
    fTable->P_Load_Datas();
    fTable->P_Play_Sound(TEnum_Sound_Type::st_Error);
    fTable->P_Play_Sound(TEnum_Sound_Type::st_Alarm);
    EXPECT_TRUE(F_Fake_Media_Control().aPlayed.isEmpty());
    fTable->P_Play_Sound(TEnum_Sound_Type::st_Work_Done);
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, QStringList{F_Default("st_Work_Done")});
    gCommon_Configuration._Is_Use_Sound_for_Common = false;
    fTable->P_Play_Sound(TEnum_Sound_Type::st_Copy_To_Clipboard);
    EXPECT_EQ(F_Fake_Media_Control().aPlayed.size(), 1) << "the family's switch silences every event sound";
}

TEST_F(Sound_Browse_Manage, Page_Rows_Show_Each_Sound_And_Save_What_The_User_Set)
{
    fTable->P_Load_Datas();
    fTable->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Error)->fd_File.clear();
    QWidget dialog;
    auto* page = new QWidget(&dialog);
    page->resize(700, 400);
    fTable->P_Set_Form(&dialog);
    fTable->P_Set_WinControl_For_Parent(page);
    fTable->P_Create_Frame();
    fTable->P_Resize();

    const auto& frames = fTable->aoList_For_Frame();
    ASSERT_EQ(frames.size(), 4u);
    QStringList names;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        names << frames[index]->objectName();
        EXPECT_EQ(frames[index]->pos(), QPoint(0, 52 + 53 * static_cast<int>(index)));
        EXPECT_EQ(frames[index]->width(), 700);
        EXPECT_TRUE(frames[index]->aIs_Checked());
    }
    EXPECT_EQ(names, (QStringList{"Frame_st_Work_Done", "Frame_st_Error", "Frame_st_Auto_Terminate",
                                  "Frame_st_Copy_To_Clipboard"}));
    TFrame_Sound_Browse* error_Row = frames[1];
    EXPECT_EQ(error_Row->vnCheckBox_Sound_of->Caption(), fTable->aoList()[1]->fTitle);
    EXPECT_EQ(error_Row->ad_File(), F_Default("st_Error")) << "an empty file shows the sound folder's file";

    error_Row->P_Set_Is_Checked(false);
    EXPECT_FALSE(error_Row->vnBrowseSound_Sound_of->isEnabled()) << "the switch enables the editor";
    frames[3]->P_Set_d_File(QStringLiteral("\"/own/click.wav\""));
    fTable->P_Save_Datas();
    EXPECT_FALSE(F_Read_Common_Configuration_Boolean(QStringLiteral("_Is_Use_st_Error"), true));
    EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("st_Error"), QString()), F_Default("st_Error"));
    EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("st_Copy_To_Clipboard"), QString()),
              QStringLiteral("/own/click.wav"));
    EXPECT_TRUE(F_Read_Common_Configuration_Boolean(QStringLiteral("_Is_Use_st_Work_Done"), false));
    EXPECT_FALSE(fTable->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Error)->fIs_Use);

    fTable->P_Remove_Frame();
    EXPECT_TRUE(fTable->aoList_For_Frame().empty());
    EXPECT_TRUE(page->findChildren<TFrame_Sound_Browse*>().isEmpty());
}

}  // namespace
