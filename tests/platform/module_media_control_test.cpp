/*
 * Checks a media control that gets its player from a module loaded on demand. The fixture records
 * each module file loaded, so the tests can tell when loading happens as well as what the control
 * answers. Without the module every call stays harmless and no message is shown.
 */
#include "platform/module_media_control.h"

#include "platform/program_module.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString cd_Sound = QStringLiteral(VELNOR_SOURCE_DIR "/resources/sound/st_Copy_To_Clipboard.wav");

class Module_Media_Control : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The observer holds this fixture. TearDown also runs after a failed test and removes it
        // in time.
        P_Set_Program_Module_Load_Observer([this](const QString& xcd_File) { fLoaded << xcd_File; });
    }
    void TearDown() override { P_Set_Program_Module_Load_Observer(nullptr); }

    QStringList fLoaded;
};

TEST_F(Module_Media_Control, WithoutTheModuleNothingOpensNothingPlaysAndNothingIsReported)
{
    const QString d_Empty = vntest::F_Temp_Folder() + QStringLiteral("empty");
    QDir().mkpath(d_Empty);
    // With an empty folder as the only place to look, the module can't be found even where it has
    // been built.
    P_Set_Program_Module_Folders({d_Empty});
    TModule_Media_Control control;
    EXPECT_FALSE(control.F_Open(cd_Sound));
    EXPECT_FALSE(control.F_Is_Open());
    EXPECT_FALSE(control.F_Play());
    control.P_Stop();
    control.P_Close();
    EXPECT_EQ(control.F_Length(), 0);
    EXPECT_EQ(control.F_Position(), 0);
    EXPECT_FALSE(control.F_Is_Ended());
    EXPECT_TRUE(fLoaded.isEmpty());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Module_Media_Control, TheModuleIsLoadedAtTheFirstOpeningAndOnlyOnce)
{
    TModule_Media_Control control;
    // Stopping, closing and playing before an opening must not load the module.
    control.P_Stop();
    control.P_Close();
    EXPECT_FALSE(control.F_Play());
    EXPECT_TRUE(fLoaded.isEmpty());

    // Whether the file opens depends on the machine's audio device; the control tells what the player says.
    const bool is_Open = control.F_Open(cd_Sound);
    EXPECT_EQ(control.F_Is_Open(), is_Open);
    EXPECT_EQ(control.F_Open(cd_Sound), is_Open);
    control.P_Close();
    EXPECT_FALSE(control.F_Is_Open());
    // A second control adds no entry to the list, so the loaded module serves the whole program
    // and not one object.
    TModule_Media_Control other;
    EXPECT_EQ(other.F_Open(cd_Sound), is_Open);
    EXPECT_EQ(fLoaded, QStringList{QStringLiteral(VELNOR_MODULE_FOLDER "/libvelnor_media.so")});
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

}  // namespace
