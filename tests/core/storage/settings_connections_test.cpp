/*
 * Checks that settings reads and writes share connections that stay open between calls, judged by
 * the statements run, the values read back and the open descriptors of the process. A run of calls
 * on one file opens it once, while a file swapped or deleted under its path is opened again. Four
 * files stay open at most, and those kept earliest give way first. Kept connections outlive the
 * call that opened them, so the test that counts opens closes them first.
 */
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_connections.h"
#include "core/storage/settings_functions.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Settings_Connections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        gIs_Need_Table_Update = false;
    }

    // A row of the program's settings, written past the settings store.
    static void P_Store(const QString& xcKey, const QString& xcValue)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("INSERT INTO vnConfiguration (_Key, _Value) VALUES ('%1', '%2');").arg(xcKey, xcValue));
    }

    // The open files of this process whose names end so.
    static int F_Open_Files_Ending(const QString& xcEnd)
    {
        // Each entry of this folder links a descriptor to what it has open, so a file opened twice
        // counts twice. QDir::System also lists links without an ordinary target, such as pipes,
        // which then fail the comparison.
        int count = 0;
        const QDir descriptors(QStringLiteral("/proc/self/fd"));
        for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            count += QFile::symLinkTarget(descriptors.filePath(name)).endsWith(xcEnd) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Settings_Connections, The_Settings_Read_One_After_Another_Open_Their_File_Once)
{
    vntest::TStatement_Trace trace;
    // The close comes after the trace starts and before the first read, so the open expected below
    // falls inside the trace.
    P_Close_Kept_Settings_Connections();
    F_Read_Configuration_String(QStringLiteral("First"), QStringLiteral("1"));
    F_Read_Configuration_Integer(QStringLiteral("Second"), 2);
    P_Write_Configuration_String(QStringLiteral("First"), QStringLiteral("one"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("First"), QString()), QStringLiteral("one"));
    EXPECT_EQ(trace.aStatements().count(QStringLiteral("PRAGMA synchronous=FULL;")), 1);
}

TEST_F(Settings_Connections, A_File_Replaced_Or_Removed_Under_Its_Path_Is_Read_Anew)
{
    struct TCase
    {
        const char* what;
        std::function<void(const QString& xcd_File)> change;
        QString read;
    };
    const TCase cases[] = {
        {"replaced by a file with another value",
         [](const QString& xcd_File) {
             const QString other = xcd_File + QStringLiteral(".other");
             ASSERT_TRUE(QFile::copy(xcd_File, other));
             TvnSQLite query;
             query.P_Set_d_Database(other);
             query.P_Execute(QStringLiteral("UPDATE vnConfiguration SET _Value = 'second' WHERE _Key = 'Kept';"));
             query.aDatabase().P_Close();
             // std::rename replaces an existing target, which QFile::rename refuses. A descriptor
             // opened earlier still reads the old file, so a connection reused without a look at
             // the path would return "first".
             ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(xcd_File).constData()), 0);
         },
         QStringLiteral("second")},
        // The file made anew has no tables: the read takes its default.
        {"removed", [](const QString& xcd_File) { ASSERT_TRUE(QFile::remove(xcd_File)); }, QStringLiteral("default")},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case in a file of its own.
        vntest::P_Use_Temp_Core_Folder(QString::fromLatin1(test.what));
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Store(QStringLiteral("Kept"), QStringLiteral("first"));
        // This read also leaves a connection kept, so the change below happens under an open file.
        ASSERT_EQ(F_Read_Configuration_String(QStringLiteral("Kept"), QString()), QStringLiteral("first"));
        test.change(gd_Program_Database);
        EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("Kept"), QStringLiteral("default")), test.read);
        EXPECT_TRUE(QFile::exists(gd_Program_Database));
    }
}

TEST_F(Settings_Connections, Only_The_Four_Files_Used_Last_Stay_Open)
{
    const QString end = QStringLiteral(".kept.db");
    QStringList files;
    for (int index = 0; index < 6; ++index) {
        files.append(vntest::F_Temp_Folder() + QString::number(index) + end);
        TvnSQLite store;
        store.P_Set_d_Database(files.last());
        // The store leaves scope at once, so a file still open after the loop is held by the kept
        // connections alone.
        P_Keep_Settings_Connection(store);
    }
    EXPECT_EQ(F_Open_Files_Ending(end), 4);
    for (int index = 0; index < files.size(); ++index) {
        TvnSQLite store;
        // Six files were kept and four fit: 0 and 1 were closed, 2 to 5 are found.
        EXPECT_EQ(F_Use_Kept_Settings_Connection(store, files.at(index)), index >= 2) << index;
    }
    P_Close_Kept_Settings_Connections();
    EXPECT_EQ(F_Open_Files_Ending(end), 0);
}

}  // namespace
