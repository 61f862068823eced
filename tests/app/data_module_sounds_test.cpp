#include "app/data_module.h"

#include "services/data_module_services.h"
#include "core/event_sounds.h"
#include "core/shipped_files.h"
#include "core/system_functions.h"
#include "services/media_player.h"
#include "services/midi_player.h"
#include "services/sound_browse_manage.h"
#include "services/toast_popup.h"
#include "tests/app/data_module_fixture.h"
#include "windows/form_frame.h"
#include "windows/window_globals.h"

#include <QTest>
#include <QWidget>

namespace {

using vntest::F_Fake_Media_Control;

// The prepared data module of a new user, whose shipped sounds were installed at start.
class Data_Module_Sounds : public vntest::TData_Module_Test
{
protected:
    void SetUp() override
    {
        TData_Module_Test::SetUp();
        P_Install_Sound_Files();
        gForm_Mother_Main = &fMain_Form;
        gvnForm_Main = new TvnForm(&fMain_Form);
        F_Create_DM().P_Prepare();
    }
    void TearDown() override
    {
        P_Free_DM();
        gvnForm_Main = nullptr;
        gForm_Mother_Main = nullptr;
    }

    QWidget fMain_Form;
};

TEST_F(Data_Module_Sounds, The_Copy_And_Work_Done_Sounds_Play_The_Shipped_Files)
{
    ASSERT_NE(gvnMediaPlayer, nullptr);
    ASSERT_NE(gvnSound_Browse_Manage, nullptr);
    P_Copy_To_Clipboard(QStringLiteral("copied"));
    P_Play_Sound_Work_Done();
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, (QStringList{gd_Sound_Folder + "st_Copy_To_Clipboard.wav",
                                                           gd_Sound_Folder + "st_Work_Done.wav"}));
}

TEST_F(Data_Module_Sounds, The_Loaded_Switches_Of_The_Program_And_The_Family_Silence_Event_Sounds)
{
    gBasic_Configuration._Is_Use_Sound = false;
    P_Play_Sound_Work_Done();
    gBasic_Configuration._Is_Use_Sound = true;
    gCommon_Configuration._Is_Use_Sound_for_Common = false;
    P_Play_Event_Sound(TEnum_Sound_Type::st_Auto_Terminate);
    EXPECT_TRUE(F_Fake_Media_Control().aPlayed.isEmpty());
    gCommon_Configuration._Is_Use_Sound_for_Common = true;
    P_Play_Event_Sound(TEnum_Sound_Type::st_Auto_Terminate);
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, QStringList{gd_Sound_Folder + "st_Auto_Terminate.wav"});
}

TEST_F(Data_Module_Sounds, The_Family_Services_Live_As_Long_As_The_Data_Module_And_Then_No_Sound_Plays)
{
    EXPECT_NE(gvnMIDI, nullptr);
    // The toast popup is made once the main window has painted its first load.
    fMain_Form.show();
    ASSERT_TRUE(gOn_First_Load);
    gOn_First_Load();
    QTRY_VERIFY_WITH_TIMEOUT(gvnToast_Popup != nullptr, 3000);
    EXPECT_TRUE(gvnToast_Popup->aoList_For_Data().empty());
    P_Free_DM();
    EXPECT_EQ(gvnMediaPlayer, nullptr);
    EXPECT_EQ(gvnSound_Browse_Manage, nullptr);
    EXPECT_EQ(gvnMIDI, nullptr);
    EXPECT_EQ(gvnToast_Popup, nullptr);
    P_Play_Sound_Work_Done();
    P_Play_Sound_File(gd_Sound_Folder + "st_Error.wav");
    EXPECT_TRUE(F_Fake_Media_Control().aPlayed.isEmpty());
}

}  // namespace
