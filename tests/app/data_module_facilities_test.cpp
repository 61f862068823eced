// What the data module keeps for the family's other programs: the board columns, the two icon lists of the
// desktop's file-type icons and the inactivity sound.

#include "app/data_module.h"

#include "controls/image_list.h"
#include "core/event_sounds.h"
#include "core/language_files.h"
#include "core/shell_functions.h"
#include "core/words.h"
#include "tests/app/data_module_fixture.h"

#include <QStringList>
#include <algorithm>

namespace {

using vntest::TData_Module_Test;

TEST_F(TData_Module_Test, InitListsTheBoardColumnsInTheirOrderWithTitlesOfTheLanguageAndTheModuleEmptiesTheList)
{
    P_Install_Language_Files();
    TvnDM& dm = F_Create_DM();
    dm.P_Init();

    QStringList nodes;
    QList<int> widths;
    for (const TData_Board_Column& column : goList_For_Board_Column) {
        nodes << column._XML_Node_Name;
        widths << column._Width;
        EXPECT_TRUE(column._Is_Use) << column._XML_Node_Name.toStdString();
        EXPECT_FALSE(column._Title.isEmpty()) << column._XML_Node_Name.toStdString() << ": a word the files lack";
        EXPECT_FALSE(column._Title.startsWith(QLatin1String("WD"))) << column._XML_Node_Name.toStdString();
    }
    EXPECT_EQ(nodes, (QStringList{"NO", "MID", "N", "NK", "N-MID", "NK-MID", "NK-N", "CLA", "SJ", "EXP", "IP", "ATT",
                                  "CMTS", "HIT", "REM", "HIT-REM", "W_TM", "MF_TM"}));
    EXPECT_EQ(widths, (QList<int>{40, 80, 80, 80, 160, 160, 160, 100, 250, 55, 80, 50, 55, 50, 50, 100, 130, 120}));
    ASSERT_EQ(goList_For_Board_Column.size(), 18u);
    // The language is Korean at a first start.
    EXPECT_EQ(goList_For_Board_Column[0]._Title, QStringLiteral("번호"));
    EXPECT_EQ(goList_For_Board_Column[4]._Title, QStringLiteral("이름 (아이디)"));
    EXPECT_EQ(goList_For_Board_Column[10]._Title, QStringLiteral("IP"));
    EXPECT_EQ(goList_For_Board_Column[15]._Title,
              F_Word(QStringLiteral("WD0114")) + QStringLiteral(" (") + F_Word(QStringLiteral("WD0195")) + u')');

    P_Free_DM();
    EXPECT_TRUE(goList_For_Board_Column.empty());
}

TEST_F(TData_Module_Test, InitMakesTheSmallIconListOfTheFileTypesAndTheSharedIconsAndTheLargeOneOfTheFileTypes)
{
    // A type met before the start is in the desktop's list of file-type icons.
    const int text_Index = F_System_ImageIndex(QStringLiteral("notes.txt"), true);
    ASSERT_GT(text_Index, 0);
    const QStringList file_Types = F_System_Image_Icon_Names();
    TvnDM& dm = F_Create_DM();
    EXPECT_EQ(dm.aTemp_Small_ImageList(), nullptr);
    dm.P_Init();

    const TvnImageList* small = dm.aTemp_Small_ImageList();
    const TvnImageList* large = dm.aTemp_Large_ImageList();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(small->aSize(), QSize(16, 16));
    EXPECT_EQ(large->aSize(), QSize(32, 32));
    const TvnImageList* shared = F_vnImageList_Mother();
    const int types = static_cast<int>(file_Types.size());
    EXPECT_EQ(small->F_Count(), types + shared->F_Count());
    EXPECT_EQ(large->F_Count(), types);
    EXPECT_EQ(small->F_Icon_Name(text_Index), F_System_Image_Icon_Name(text_Index));
    EXPECT_EQ(large->F_Icon_Name(text_Index), F_System_Image_Icon_Name(text_Index));
    // The shared icons follow the file types, each at its index moved by the count of types.
    EXPECT_EQ(small->F_Icon_Name(types + 12), shared->F_Icon_Name(12));
    EXPECT_EQ(small->F_Icon_Name(types + 139), shared->F_Icon_Name(139));
    EXPECT_FALSE(large->F_Pixmap(text_Index).isNull());
    EXPECT_EQ(large->F_Pixmap(text_Index).size(), QSize(32, 32));
}

TEST_F(TData_Module_Test, TheIconListsAreMadeAtTheirFirstReadWithTheTypesMetUntilThen)
{
    TvnDM& dm = F_Create_DM();
    dm.P_Init();
    // A type the program meets for the first time after its start, before anything reads the lists: the start did
    // not make them.
    const int types_At_Init = static_cast<int>(F_System_Image_Icon_Names().size());
    int later_Index = 0;
    for (const char* file : {"scene.blend", "painting.kra", "image.xcf", "book.mobi", "sheet.gnumeric"}) {
        later_Index = std::max(later_Index, F_System_ImageIndex(QString::fromLatin1(file), true));
    }
    ASSERT_GE(later_Index, types_At_Init) << "every one of these types was met before";
    const TvnImageList* large = dm.aTemp_Large_ImageList();
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->F_Count(), later_Index + 1);
    EXPECT_EQ(large->F_Icon_Name(later_Index), F_System_Image_Icon_Name(later_Index));
    // Made once: a later read gives the same lists.
    EXPECT_EQ(dm.aTemp_Large_ImageList(), large);
    EXPECT_EQ(dm.aTemp_Small_ImageList()->F_Count(), large->F_Count() + F_vnImageList_Mother()->F_Count());
}

// Records the desktop sounds asked for.
class TRecording_Sound_Player : public IEvent_Sound_Player
{
public:
    void P_Play_Sound(TEnum_Sound_Type) override {}
    void P_Play_System_Sound(const QString& xcAlias) override { fAliases << xcAlias; }
    QStringList fAliases;
};

TEST_F(TData_Module_Test, TheInactivityHandlerPlaysTheExclamationSoundAndNothingElse)
{
    TvnDM& dm = F_Create_DM();
    TRecording_Sound_Player player;
    P_Install_Event_Sound_Player(&player);
    dm.P_on_Timer_Application_Inactive();
    P_Install_Event_Sound_Player(nullptr);
    EXPECT_EQ(player.fAliases, QStringList{QStringLiteral("SYSTEMEXCLAMATION")});
}

}  // namespace
