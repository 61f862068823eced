// A record's settings rows, loaded and saved through one store: the rows a load inserts, and those a save updates,
// reach the file in one transaction, and a save the file cannot take leaves it as it was and free for others.

#include "core/setting_rows.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_connections.h"
#include "core/storage/sqlite_engine.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct TWindow_Size
{
    int _Width = 0;
    int _Height = 0;
};

// The settings rows as another program's connection reads them now.
QStringList F_Stored_Rows()
{
    return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Key, _Value FROM vnConfiguration ORDER BY 1"),
                          2);
}

// What another connection saw while the height's default was asked for, in the middle of a load.
QStringList gSeen_During_Load;

int F_Height_Default()
{
    gSeen_During_Load = F_Stored_Rows();
    return 480;
}

const std::vector<TSetting_Row<TWindow_Size>>& F_Size_Rows()
{
    static const std::vector<TSetting_Row<TWindow_Size>> rows = {
        F_Setting_Row("_Width", &TWindow_Size::_Width, 640),
        F_Setting_Row("_Height", &TWindow_Size::_Height, &F_Height_Default),
    };
    return rows;
}

// Another program reading the file: its read transaction holds a shared lock until it ends.
class TReader
{
public:
    TReader()
    {
        sqlite3_open(gd_Program_Database.toUtf8().constData(), &fHandle);
        sqlite3_exec(fHandle, "BEGIN; SELECT count(*) FROM vnConfiguration;", nullptr, nullptr, nullptr);
    }
    ~TReader() { sqlite3_close(fHandle); }
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    void P_End() { sqlite3_exec(fHandle, "COMMIT;", nullptr, nullptr, nullptr); }
    // Whether it can take the file for itself now: no other connection holds any lock on it.
    bool F_Can_Take_The_File()
    {
        const bool is_Taken = sqlite3_exec(fHandle, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(fHandle, "ROLLBACK;", nullptr, nullptr, nullptr);
        return is_Taken;
    }

private:
    sqlite3* fHandle = nullptr;
};

class Setting_Rows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        gSeen_During_Load.clear();
    }
    void TearDown() override { P_Set_SQLite_Busy_Timeout(cDefault_SQLite_Busy_Timeout_ms); }
};

TEST_F(Setting_Rows, A_First_Load_Inserts_Its_Defaults_Together)
{
    TWindow_Size size;
    P_Load_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, size);

    EXPECT_TRUE(gSeen_During_Load.isEmpty()) << gSeen_During_Load.join(u',').toStdString();
    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("_Height|"), QStringLiteral("_Width|")}));
    EXPECT_EQ(size._Width, 640);
    EXPECT_EQ(size._Height, 480);
}

TEST_F(Setting_Rows, A_Save_Is_Kept_Whole)
{
    TWindow_Size size;
    P_Load_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, size);
    size = {800, 600};
    P_Save_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, size);

    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("_Height|600"), QStringLiteral("_Width|800")}));
    TWindow_Size loaded;
    P_Load_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, loaded);
    EXPECT_EQ(loaded._Width, 800);
    EXPECT_EQ(loaded._Height, 600);
}

TEST_F(Setting_Rows, A_Save_The_File_Cannot_Take_Changes_Nothing_And_Leaves_The_File_Free)
{
    TWindow_Size size{800, 600};
    P_Save_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, size);
    // The store's connection is opened anew, waiting only briefly for the reader's lock.
    P_Set_SQLite_Busy_Timeout(vntest::TExclusive_Lock::cShort_Busy_Timeout_ms);
    P_Close_Kept_Settings_Connections();

    TReader reader;
    size = {1024, 768};
    EXPECT_THROW(P_Save_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, size), ESQLite_Error);
    reader.P_End();
    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("_Height|600"), QStringLiteral("_Width|800")}));
    EXPECT_TRUE(reader.F_Can_Take_The_File());
    P_Save_Setting_Rows(F_Size_Rows(), TEnum_DB_Type::dt_Configuration, size);
    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("_Height|768"), QStringLiteral("_Width|1024")}));
}

}  // namespace
