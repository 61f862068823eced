#include "services/program_catalog.h"

#include "core/program_executable.h"

#include "tests/services/catalog_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using vntest::TCatalog_Row;

const QString cCatalog_Browser = QStringLiteral("Velnor Web Browser");
const QString cTTS = QStringLiteral("Velnor TTS");

class Program_Catalog : public ::testing::Test
{
protected:
    void SetUp() override { vntest::P_Use_Temp_Core_Folder(); }

    static QString F_Catalog_File()
    {
        return F_Database_n_Table_By_DB_Type(TEnum_DB_Type::dt_Velnor_Programs)._d_Database;
    }

    // The names of the entries, in list order.
    static QStringList F_Names(const QList<TData_Velnor*>& xcEntries)
    {
        QStringList names;
        for (const TData_Velnor* entry : xcEntries) {
            names.append(entry->_Program_Name);
        }
        return names;
    }
};

TEST_F(Program_Catalog, A_Missing_File_Or_Table_Gives_An_Empty_Catalog_Quietly)
{
    EXPECT_TRUE(TvnVelnor_Programs().aoList_for_Velnor_Program().empty());
    EXPECT_FALSE(QFileInfo::exists(F_Catalog_File()));

    TvnSQLite other_table;
    other_table.P_Set_d_Database(F_Catalog_File());
    other_table.P_Execute(QStringLiteral("CREATE TABLE vnOther (a TEXT)"));
    const TvnVelnor_Programs catalog;
    EXPECT_TRUE(catalog.aoList_for_Velnor_Program().empty());
    EXPECT_EQ(catalog.F_Category_Of_Velnor_Program(cCatalog_Browser), TEnum_Velnor_Program_Category::vpt_None);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Program_Catalog, Rows_Are_Read_By_Position_In_Name_Order_With_Fallbacks)
{
    vntest::P_Write_Catalog({
        TCatalog_Row{cTTS, QStringLiteral("vpt_Multimedia"), QStringLiteral("Echo"),
                     QStringLiteral("lt_Commercial"), QStringLiteral("Ctrl+T"), QStringLiteral("1300000000"),
                     QStringLiteral("1")},
        TCatalog_Row{cCatalog_Browser, QStringLiteral("Web"), QStringLiteral("Surf"), QStringLiteral("free"),
                     QString(), QString(), QStringLiteral("0")},
        TCatalog_Row{QStringLiteral("Velnor Host Manager"), QStringLiteral("vpt_Network"), QString(),
                     QStringLiteral("lt_Partnership_Commercial"), QString(), QStringLiteral("7"), QStringLiteral("x")},
    });
    const TvnVelnor_Programs catalog;
    const auto& entries = catalog.aoList_for_Velnor_Program();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->_Program_Name, QStringLiteral("Velnor Host Manager"));
    EXPECT_EQ(entries[1]->_Program_Name, cTTS);
    EXPECT_EQ(entries[2]->_Program_Name, cCatalog_Browser);

    const TData_Velnor& tts = *entries[1];
    EXPECT_EQ(tts._Program_Category, TEnum_Velnor_Program_Category::vpt_Multimedia);
    EXPECT_EQ(tts._Code_Name, QStringLiteral("Echo"));
    EXPECT_EQ(tts._License_Type, TEnum_License_Type::lt_Commercial);
    EXPECT_EQ(tts._Default_Hot_Key, QStringLiteral("Ctrl+T"));
    EXPECT_EQ(tts._Birthday, 1300000000);
    EXPECT_TRUE(tts._Is_Core);
    EXPECT_TRUE(tts._d_File.isEmpty());

    // Texts that are no value names, and empty columns.
    const TData_Velnor& browser = *entries[2];
    EXPECT_EQ(browser._Program_Category, TEnum_Velnor_Program_Category::vpt_Utility);
    EXPECT_EQ(browser._License_Type, TEnum_License_Type::lt_All_Free);
    EXPECT_EQ(browser._Birthday, 0);
    EXPECT_FALSE(browser._Is_Core);
    EXPECT_FALSE(entries[0]->_Is_Core);
}

TEST_F(Program_Catalog, Lookups_By_Name_Hot_Key_And_Their_Defaults)
{
    vntest::P_Write_Catalog({
        TCatalog_Row{cCatalog_Browser, QStringLiteral("vpt_Web"), QString(), QStringLiteral("lt_Commercial"),
                     QStringLiteral("Ctrl+W"), QString(), QStringLiteral("1")},
        TCatalog_Row{cCatalog_Browser, QStringLiteral("vpt_Game"), QString(), QString(), QString(), QString(),
                     QStringLiteral("0")},
    });
    const TvnVelnor_Programs catalog;
    // A folder and an extension are not part of the name; the first entry of the name answers.
    const TData_Velnor* found =
        catalog.F_Data_Velnor_From_Program_Name(QStringLiteral("/opt/x/Velnor Web Browser.exe"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, catalog.aoList_for_Velnor_Program().front().get());
    EXPECT_EQ(catalog.F_Data_Velnor_From_Exist_Program_Name(cCatalog_Browser), found);
    EXPECT_EQ(catalog.F_Data_Velnor_From_Program_Name(QStringLiteral("velnor web browser")), nullptr);
    EXPECT_EQ(catalog.F_Category_Of_Velnor_Program(cCatalog_Browser), TEnum_Velnor_Program_Category::vpt_Web);
    EXPECT_EQ(catalog.F_String_Type_Of_Velnor_Program(cCatalog_Browser), QStringLiteral("Web"));
    EXPECT_EQ(catalog.F_String_Type_Of_Velnor_Program(cTTS), QStringLiteral("None"));
    EXPECT_EQ(catalog.F_License_Of_Velnor_Program(cCatalog_Browser), TEnum_License_Type::lt_Commercial);
    EXPECT_EQ(catalog.F_License_Of_Velnor_Program(cTTS), TEnum_License_Type::lt_Non_Commercial_Free);
    EXPECT_EQ(catalog.F_License_String_Of_Velnor_Program(cTTS), QStringLiteral("lt_Non_Commercial_Free"));
    EXPECT_EQ(catalog.F_Data_Velnor_From_Hotkey(QStringLiteral("Ctrl+W")), found);
    EXPECT_EQ(catalog.F_Data_Velnor_From_Hotkey(QStringLiteral("Ctrl+Q")), nullptr);
    // The core flag of the last entry of the name wins.
    EXPECT_FALSE(catalog.F_Is_Core_Of_Velnor(cCatalog_Browser));
    EXPECT_FALSE(catalog.F_Is_Core_Of_Velnor(cTTS));

    EXPECT_EQ(TvnVelnor_Programs::F_Short_Program_Name(QStringLiteral("Velnor_Web_Browser")),
              QStringLiteral("Web Browser"));
    EXPECT_EQ(TvnVelnor_Programs::F_Short_Program_Name(QStringLiteral("Other_Tool")), QStringLiteral("Other Tool"));
}

TEST_F(Program_Catalog, The_Installed_Programs_Are_Catalogued_Executables_Of_The_Core_Folder)
{
    vntest::P_Write_Catalog({
        TCatalog_Row{cCatalog_Browser, QStringLiteral("vpt_Web"), QString(), QString(), QString(), QString(), QString()},
        TCatalog_Row{cTTS, QStringLiteral("no such category"), QString(), QString(), QString(), QString(),
                     QString()},
        TCatalog_Row{QStringLiteral("Velnor Ghost"), QStringLiteral("vpt_None"), QString(), QString(), QString(),
                     QString(), QString()},
        TCatalog_Row{QStringLiteral("Velnor Absent"), QStringLiteral("vpt_Web"), QString(), QString(), QString(),
                     QString(), QString()},
    });
    const QString browser_file = vntest::F_Install_Executable(cCatalog_Browser);
    const QString tts_file = vntest::F_Install_Executable(cTTS);
    vntest::F_Install_Executable(QStringLiteral("Velnor Ghost"));
    vntest::F_Install_Executable(QStringLiteral("Velnor Stray"));            // no catalog row
    vntest::F_Install_Executable(QStringLiteral("Velnor TTS.desktop"));      // not an executable's name
    QDir().mkpath(gd_Core_Folder + QStringLiteral("Velnor Web Browser Data"));

    const TvnVelnor_Programs catalog;
    const QList<TData_Velnor*> installed = catalog.F_aoList_for_Exist_Velnor_Program(false);
    EXPECT_EQ(F_Names(installed), (QStringList{cTTS, cCatalog_Browser}));
    ASSERT_EQ(installed.size(), 2);
    EXPECT_EQ(installed[0]->_d_File, tts_file);
    EXPECT_EQ(installed[1]->_d_File, browser_file);
    EXPECT_EQ(catalog.aTotal_Of_Exist_Velnor_Program(), 3);
    EXPECT_TRUE(TvnVelnor_Programs::F_Is_Exist_Velnor_Program(cCatalog_Browser));
    EXPECT_FALSE(TvnVelnor_Programs::F_Is_Exist_Velnor_Program(QStringLiteral("Velnor Absent")));

    gd_Developer_Folder = vntest::F_Temp_Folder() + QStringLiteral("dev/");
    EXPECT_TRUE(catalog.F_aoList_for_Exist_Velnor_Program(true).isEmpty());
}

TEST_F(Program_Catalog, Programs_Installed_Beside_This_One_Come_First_And_Once)
{
    // Unique names: the program folder is this test program's own.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString beside = QStringLiteral("Velnor Beside ") + pid;
    const QString both = QStringLiteral("Velnor Both ") + pid;
    vntest::P_Write_Catalog({
        TCatalog_Row{beside, QStringLiteral("vpt_Web"), QString(), QString(), QString(), QString(), QString()},
        TCatalog_Row{both, QStringLiteral("vpt_Web"), QString(), QString(), QString(), QString(), QString()},
        TCatalog_Row{cTTS, QStringLiteral("vpt_Web"), QString(), QString(), QString(), QString(), QString()},
    });
    const QString d_Program_Folder = F_d_Program_Folder();
    ASSERT_FALSE(d_Program_Folder.isEmpty());
    const QString tts_file = vntest::F_Install_Executable(cTTS);
    QDir().mkpath(gd_Core_Folder);
    for (const QString& d_File : {d_Program_Folder + beside, d_Program_Folder + both, gd_Core_Folder + both}) {
        QFile file(d_File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << d_File.toStdString();
    }

    const TvnVelnor_Programs catalog;
    const QList<TData_Velnor*> installed = catalog.F_aoList_for_Exist_Velnor_Program(false);
    QFile::remove(d_Program_Folder + beside);
    QFile::remove(d_Program_Folder + both);
    EXPECT_EQ(F_Names(installed), (QStringList{beside, both, cTTS})) << "in file-name order";
    ASSERT_EQ(installed.size(), 3);
    EXPECT_EQ(installed[0]->_d_File, d_Program_Folder + beside);
    EXPECT_EQ(installed[1]->_d_File, d_Program_Folder + both) << "the one beside this program, not the core folder's";
    EXPECT_EQ(installed[2]->_d_File, tts_file);
}

TEST_F(Program_Catalog, An_Empty_Catalog_Knows_No_Installed_Program)
{
    vntest::P_Write_Catalog({});
    vntest::F_Install_Executable(cCatalog_Browser);
    const TvnVelnor_Programs catalog;
    EXPECT_TRUE(catalog.F_aoList_for_Exist_Velnor_Program(false).isEmpty());
    EXPECT_EQ(catalog.aTotal_Of_Exist_Velnor_Program(), 0);
}

TEST_F(Program_Catalog, Delete_Removes_The_Row_And_The_Entry)
{
    vntest::P_Write_Catalog({
        TCatalog_Row{cCatalog_Browser, QStringLiteral("vpt_Web"), QString(), QString(), QString(), QString(), QString()},
        TCatalog_Row{cTTS, QStringLiteral("vpt_Utility"), QString(), QString(), QString(), QString(), QString()},
    });
    TvnVelnor_Programs catalog;
    catalog.P_Delete(cCatalog_Browser);
    ASSERT_EQ(catalog.aoList_for_Velnor_Program().size(), 1u);
    EXPECT_EQ(catalog.aoList_for_Velnor_Program().front()->_Program_Name, cTTS);
    EXPECT_EQ(TvnVelnor_Programs().aoList_for_Velnor_Program().size(), 1u);
}

}  // namespace
