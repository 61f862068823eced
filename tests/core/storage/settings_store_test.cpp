/*
 * Checks the two ways to a setting against the rows they leave in the database. The object
 * TvnSQLite_INI inserts a row when it reads a missing key, and its write only updates; the free
 * functions read without inserting, and their write inserts or updates. Both work on the same
 * tables, so a row made one way is read or changed the other way in several tests. Double quotes
 * are stored as backquotes and come back as double quotes, which is why expected rows and expected
 * reads differ. Numbers, switches and times are all stored as text.
 */
#include "core/database_types.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/storage/settings_store.h"
#include "core/unix_time.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using enum TEnum_DB_Type;

class Settings_Store : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
    }

    // Columns of a row are joined with "|", as in "_Count|12". The query has no ORDER BY, and the
    // expected lists name the rows in the order of their first insert; an update keeps a row in
    // its place.
    static QStringList F_Configuration_Rows()
    {
        return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Key, _Value FROM vnConfiguration"), 2);
    }

    // The sort is by component alone; rows of one component are expected in the order they were
    // inserted.
    static QStringList F_Component_Rows()
    {
        return vntest::F_Rows(gd_Program_Database,
                              QStringLiteral("SELECT _Component, _Key, _Value FROM vnComponent ORDER BY 1"), 3);
    }

    // Puts a text under a key without the typed writes, so a number setting can hold something no
    // integer write would leave there. It inserts and never updates, so its callers use a new key
    // each time.
    static void P_Store_Raw(const QString& xcKey, const QString& xcValue)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Set_Table_Name(QStringLiteral("vnConfiguration"));
        query.P_Set_Item(QStringLiteral("_Key"), xcKey);
        query.P_Set_Item(QStringLiteral("_Value"), xcValue);
        query.P_Do_Query(TEnum_Query_Type::qt_Insert);
    }
};

TEST_F(Settings_Store, Statement_Texts_Quote_Keys_Components_And_Values)
{
    struct TCase
    {
        TEnum_DB_Type type;
        QString component;
        QString key;
        QString value;
        QString select;
        QString update;
        QString insert;
    };
    // A configuration statement finds its row by key alone, a component statement by component and
    // key. In the second case the key it's becomes 'it''s', because a single quote is doubled
    // inside an SQL text, while the double quotes around b turn into backquotes before the value
    // enters the statement.
    const TCase cases[] = {
        {dt_Configuration, QString(), QStringLiteral("_Is_Use_Sound"), QStringLiteral("1"),
         QStringLiteral("SELECT _Value FROM vnConfiguration WHERE `_Key` = '_Is_Use_Sound';"),
         QStringLiteral("UPDATE vnConfiguration SET `_Value` = '1' WHERE `_Key` = '_Is_Use_Sound';"),
         QStringLiteral("INSERT INTO vnConfiguration (_Key, _Value) VALUES ('_Is_Use_Sound', '1');")},
        {dt_Component, QStringLiteral("Form_Main-vnListView"), QStringLiteral("it's"), QStringLiteral("a \"b\" 'c'"),
         QStringLiteral("SELECT _Value FROM vnComponent WHERE `_Component` = 'Form_Main-vnListView' AND `_Key` = "
                        "'it''s';"),
         QStringLiteral("UPDATE vnComponent SET `_Value` = 'a `b` ''c''' WHERE `_Component` = "
                        "'Form_Main-vnListView' AND `_Key` = 'it''s';"),
         QStringLiteral("INSERT INTO vnComponent (_Component, _Key, _Value) VALUES ('Form_Main-vnListView', "
                        "'it''s', 'a `b` ''c''');")},
    };
    for (const TCase& c : cases) {
        TvnSQLite_INI store;
        store.P_Set_DB_Type(c.type);
        store.P_Set_Component_Name(c.component);
        store.P_Set_Key(c.key);
        store.P_Set_Value(c.value);
        EXPECT_EQ(store.F_Select_Query(), c.select);
        EXPECT_EQ(store.F_Update_Query(), c.update);
        EXPECT_EQ(store.F_Insert_Query(), c.insert);
    }
}

TEST_F(Settings_Store, Object_Text_Read_Inserts_The_Default_Once)
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(dt_Configuration);
    // The key is missing, so this read stores its default and returns it. The next read finds that
    // row, and its own default "other" has no effect.
    EXPECT_EQ(store.F_Read(QStringLiteral("_Name"), QStringLiteral("say \"hi\"")), QStringLiteral("say \"hi\""));
    EXPECT_EQ(store.F_Read(QStringLiteral("_Name"), QStringLiteral("other")), QStringLiteral("say \"hi\""));
    // One row proves that the second read inserted nothing. The row holds backquotes although both
    // reads returned double quotes.
    EXPECT_EQ(F_Configuration_Rows(), QStringList{QStringLiteral("_Name|say `hi`")});
}

TEST_F(Settings_Store, Object_Typed_Reads_Insert_An_Empty_Value_And_Return_The_Default)
{
    struct TCase
    {
        const char* key;
        std::function<QString(TvnSQLite_INI&)> read;
        QString expected_Default;
        std::function<void(TvnSQLite_INI&)> write;
        QString expected_Written;
    };
    // Results are compared as text so that one table can hold all three types: a switch gives "1"
    // or "0", a time its ISO form. Each default differs from the value written later, so a write
    // that got lost would show.
    const TCase cases[] = {
        {"_Count", [](TvnSQLite_INI& s) { return QString::number(s.F_Read(QStringLiteral("_Count"), 5)); },
         QStringLiteral("5"), [](TvnSQLite_INI& s) { s.P_Write(QStringLiteral("_Count"), -7); }, QStringLiteral("-7")},
        {"_Is_On", [](TvnSQLite_INI& s) { return QString::number(s.F_Read(QStringLiteral("_Is_On"), true)); },
         QStringLiteral("1"), [](TvnSQLite_INI& s) { s.P_Write(QStringLiteral("_Is_On"), false); },
         QStringLiteral("0")},
        {"_At",
         [](TvnSQLite_INI& s) { return s.F_Read_Time(QStringLiteral("_At"), QTime(8, 0)).toString(Qt::ISODate); },
         QStringLiteral("08:00:00"), [](TvnSQLite_INI& s) { s.P_Write_Time(QStringLiteral("_At"), QTime(23, 59, 58)); },
         QStringLiteral("23:59:58")},
    };
    for (const TCase& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        TvnSQLite_INI store;
        store.P_Set_DB_Type(dt_Configuration);
        EXPECT_EQ(c.read(store), c.expected_Default) << c.key;
        // A list with one empty string means one row with an empty value; a missing row would give
        // an empty list. The default itself is not stored, unlike in a text read.
        EXPECT_EQ(vntest::F_Rows(gd_Program_Database,
                                 QStringLiteral("SELECT _Value FROM vnConfiguration WHERE _Key = '%1'").arg(key)),
                  QStringList{QString()})
            << c.key;
        // The object's write only updates, so it depends on the row that the read above made.
        c.write(store);
        EXPECT_EQ(c.read(store), c.expected_Written) << c.key;
    }
}

TEST_F(Settings_Store, Object_Write_Only_Updates)
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(dt_Configuration);
    // The key has no row, so the update matches nothing: no error is raised and the value is
    // dropped.
    store.P_Write(QStringLiteral("_Never_Read"), QStringLiteral("x"));
    store.P_Write(QStringLiteral("_Never_Read"), 3);
    EXPECT_TRUE(F_Configuration_Rows().isEmpty());
}

TEST_F(Settings_Store, Time_Of_Day_Is_Stored_As_Unix_Seconds_Of_Today)
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(dt_Configuration);
    // This read is here for the row it inserts; without it the write below would change nothing.
    store.F_Read_Time(QStringLiteral("_Alarm"), QTime());
    store.P_Write_Time(QStringLiteral("_Alarm"), QTime(14, 30, 15, 500));
    // 1387463415 is 16058 whole days of 86400 seconds plus 52215 seconds, which is 14:30:15. The
    // 500 milliseconds are dropped.
    EXPECT_EQ(F_Configuration_Rows(), QStringList{QStringLiteral("_Alarm|1387463415")});
    // The stored number still names the earlier day, so an equal result shows that only the time
    // of day is taken from it.
    gNow = gNow.addDays(40);
    EXPECT_EQ(store.F_Read_Time(QStringLiteral("_Alarm"), QTime()), QTime(14, 30, 15));
}

TEST_F(Settings_Store, A_Stored_Number_That_Is_Not_Decimal_Reads_As_The_Default)
{
    // Letters, two hexadecimal forms and a fraction are not decimal integers. 4294967296 is one,
    // but it is 2 to the power 32 and exceeds the 32-bit maximum of 2147483647.
    const QString texts[] = {QStringLiteral("abc"), QStringLiteral("$1F"), QStringLiteral("0x1F"),
                             QStringLiteral("1.5"), QStringLiteral("4294967296")};
    for (const QString& text : texts) {
        // The text is part of the key, so each case has a row of its own and the rows of earlier
        // cases stay in the table.
        const QString key = QStringLiteral("_Bad_") + text;
        P_Store_Raw(key, text);
        TvnSQLite_INI store;
        store.P_Set_DB_Type(dt_Configuration);
        EXPECT_EQ(store.F_Read(key, 7), 7) << text.toStdString();
        EXPECT_EQ(F_Read_Configuration_Integer(key, 7), 7) << text.toStdString();
        // A time is read from a wider number than an integer setting: 4294967296 is a valid count
        // of seconds here and gives its time of day, while the other four texts still give the
        // default.
        EXPECT_EQ(store.F_Read_Time(key, QTime(1, 2, 3)), text == QLatin1String("4294967296")
                                                              ? F_DateTime_From_UnixTime(4294967296).time()
                                                              : QTime(1, 2, 3))
            << text.toStdString();
        // The stored text stays as it was: only the read falls back.
        EXPECT_TRUE(F_Configuration_Rows().contains(key + QLatin1Char('|') + text));
    }
    P_Store_Raw(QStringLiteral("_Good"), QStringLiteral("-2147483648"));
    // The lowest 32-bit value is still accepted. It is written as a difference because 2147483648
    // alone does not fit an int, so the plain negative literal would have a wider type.
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Good"), 0), -2147483647 - 1);
}

TEST_F(Settings_Store, Free_Reads_Never_Insert_And_Writes_Insert_Or_Update)
{
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Name"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 9), 9);
    // Both keys were missing and both reads returned defaults, yet no row appeared, unlike after a
    // read through the object.
    EXPECT_TRUE(F_Configuration_Rows().isEmpty());

    P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("first"));
    // The second write of the key must update, not insert, so the expected list has one _Name row,
    // still in first place. The single quote is doubled only in the statement; the row holds it
    // once.
    P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("He said \"hi\", it's"));
    P_Write_Configuration_Integer(QStringLiteral("_Count"), -3);
    P_Write_Configuration_Boolean(QStringLiteral("_Is_On"), true);
    EXPECT_EQ(F_Configuration_Rows(), (QStringList{QStringLiteral("_Name|He said `hi`, it's"),
                                                   QStringLiteral("_Count|-3"), QStringLiteral("_Is_On|1")}));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Name"), QString()), QStringLiteral("He said \"hi\", it's"));
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 0), -3);
}

// A write of the value a key holds already commits nothing, so a start that writes its settings back costs no
// synced write; any other value, a quote included, is written.
TEST_F(Settings_Store, A_Value_The_Key_Holds_Is_Not_Written_Again)
{
    P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("He said \"hi\""));
    P_Write_Configuration_Integer(QStringLiteral("_Count"), 7);
    P_Write_Configuration_Boolean(QStringLiteral("_Is_On"), true);
    // Another connection's commits change what this one reads as the data version.
    TvnSQLite watcher;
    // The watcher must stay one open connection and write nothing itself: SQLite compares data
    // versions within a connection, and a connection's own commits do not change the number it
    // reads.
    watcher.P_Set_d_Database(gd_Program_Database);
    const auto data_Version = [&] { return watcher.F_Execute_Integer(QStringLiteral("PRAGMA data_version;")); };
    struct TWrite_Case
    {
        const char* _Name;
        std::function<void()> _Write;
        bool _Is_Committed;
    };
    // The order matters, since the first three cases repeat the values written above and the later
    // ones replace them. The first case also shows that the comparison allows for the stored form:
    // the row holds `hi`, and comparing it directly with "hi" would find a difference and commit.
    const TWrite_Case cases[] = {
        {"the same text, quote and all",
         [] { P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("He said \"hi\"")); }, false},
        {"the same number", [] { P_Write_Configuration_Integer(QStringLiteral("_Count"), 7); }, false},
        {"the same switch", [] { P_Write_Configuration_Boolean(QStringLiteral("_Is_On"), true); }, false},
        {"another text", [] { P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("He said \"ho\"")); },
         true},
        {"another number", [] { P_Write_Configuration_Integer(QStringLiteral("_Count"), 8); }, true},
        {"a new key", [] { P_Write_Configuration_Integer(QStringLiteral("_Other"), 7); }, true},
    };
    for (const TWrite_Case& c : cases) {
        // The version is taken anew for each case, because an earlier case may have committed.
        // Only a difference counts, not its size.
        const int before = data_Version();
        c._Write();
        EXPECT_EQ(data_Version() != before, c._Is_Committed) << c._Name;
    }
    EXPECT_EQ(F_Configuration_Rows(), (QStringList{QStringLiteral("_Name|He said `ho`"), QStringLiteral("_Count|8"),
                                                   QStringLiteral("_Is_On|1"), QStringLiteral("_Other|7")}));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Name"), QString()), QStringLiteral("He said \"ho\""));
}

TEST_F(Settings_Store, A_Row_With_An_Empty_Value_Reads_As_The_Default_And_Is_Updated)
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(dt_Configuration);
    // The typed read leaves a row with an empty value, the state this test is about.
    store.F_Read(QStringLiteral("_Count"), 4);
    // The free reads treat the empty value like a missing key and return their own defaults, 8 and
    // "d", not the 4 passed to the object.
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 8), 8);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Count"), QStringLiteral("d")), QStringLiteral("d"));
    P_Write_Configuration_Integer(QStringLiteral("_Count"), 12);
    // A single row shows that the write found the empty one and updated it instead of adding a
    // second.
    EXPECT_EQ(F_Configuration_Rows(), QStringList{QStringLiteral("_Count|12")});
}

TEST_F(Settings_Store, A_Value_That_Names_A_Column_Is_Written_As_Text)
{
    P_Write_Configuration_String(QStringLiteral("a"), QStringLiteral("1"));
    P_Write_Configuration_String(QStringLiteral("b"), QStringLiteral("2"));
    // Were the value taken for the column _Key, row "a" would receive its own key and read "a|a".
    // Row "b" is there to show that the update touches no other row.
    P_Write_Configuration_String(QStringLiteral("a"), QStringLiteral("_Key"));
    // Here the key is a column name too, so both the search for the row and the insert must treat
    // it as text.
    P_Write_Configuration_String(QStringLiteral("_Value"), QStringLiteral("_Value"));
    EXPECT_EQ(F_Configuration_Rows(), (QStringList{QStringLiteral("a|_Key"), QStringLiteral("b|2"),
                                                   QStringLiteral("_Value|_Value")}));
}

TEST_F(Settings_Store, Components_Keep_Their_Own_Rows)
{
    P_Write_Component_Integer(QStringLiteral("Form_A"), QStringLiteral("_Width"), 10);
    P_Write_Component_Integer(QStringLiteral("Form_B"), QStringLiteral("_Width"), 20);
    P_Write_Component_Boolean(QStringLiteral("Form_B"), QStringLiteral("_Is_Max"), true);
    P_Write_Component_String(QStringLiteral("Form_A"), QStringLiteral("_Title"), QStringLiteral("\"T\""));
    // _Title was written last but stands second, because the rows are sorted by component first.
    EXPECT_EQ(F_Component_Rows(),
              (QStringList{QStringLiteral("Form_A|_Width|10"), QStringLiteral("Form_A|_Title|`T`"),
                           QStringLiteral("Form_B|_Width|20"), QStringLiteral("Form_B|_Is_Max|1")}));
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("Form_A"), QStringLiteral("_Width"), 0), 10);
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("Form_B"), QStringLiteral("_Width"), 0), 20);
    EXPECT_TRUE(F_Read_Component_Boolean(QStringLiteral("Form_B"), QStringLiteral("_Is_Max"), false));
    // Form_A has no such row, so the default false comes back and not the true stored for Form_B.
    EXPECT_FALSE(F_Read_Component_Boolean(QStringLiteral("Form_A"), QStringLiteral("_Is_Max"), false));
    EXPECT_EQ(F_Read_Component_String(QStringLiteral("Form_A"), QStringLiteral("_Title"), QString()),
              QStringLiteral("\"T\""));

    TvnSQLite_INI store;
    store.P_Set_DB_Type(dt_Component);
    store.P_Set_Component_Name(QStringLiteral("Form_B"));
    EXPECT_EQ(store.F_Read(QStringLiteral("_Width"), 0), 20);
    // The update matches component and key together: Form_B goes from 20 to 21 and Form_A keeps 10
    // under the same key.
    store.P_Write(QStringLiteral("_Width"), 21);
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("Form_A"), QStringLiteral("_Width"), 0), 10);
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("Form_B"), QStringLiteral("_Width"), 0), 21);
}

TEST_F(Settings_Store, Common_Configuration_Lives_In_The_Family_Database)
{
    P_Write_Common_Configuration_Boolean(QStringLiteral("_Is_Shared"), true);
    P_Write_Common_Configuration_String(QStringLiteral("_Skin"), QStringLiteral("ps_Dark_Night"));
    EXPECT_TRUE(F_Read_Common_Configuration_Boolean(QStringLiteral("_Is_Shared"), false));
    EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("_Skin"), QString()), QStringLiteral("ps_Dark_Night"));
    EXPECT_EQ(vntest::F_Rows(F_Common_Database(), QStringLiteral("SELECT _Key, _Value FROM vnConfiguration"), 2),
              (QStringList{QStringLiteral("_Is_Shared|1"), QStringLiteral("_Skin|ps_Dark_Night")}));
    // Both files have a table of the same name, so the empty one here shows that the shared
    // settings did not go to the program's database.
    EXPECT_TRUE(F_Configuration_Rows().isEmpty());
}

TEST_F(Settings_Store, A_File_That_Cannot_Be_Opened)
{
    // SQLite creates a missing file but not a missing folder, so opening this path fails.
    gd_Program_Database = gd_Database_Folder + QStringLiteral("No Folder/Velnor Host Manager.wdb");
    TvnSQLite_INI store;
    EXPECT_THROW(store.P_Set_DB_Type(dt_Configuration), ESQLite_Open_Error);

    // After the failed open the object can still be called. Its write and the free functions stay
    // silent: the read gives its default and the writes are dropped without an exception or a
    // message.
    EXPECT_NO_THROW(store.P_Write(QStringLiteral("_Name"), QStringLiteral("x")));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Name"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_NO_THROW(P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("x")));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    // The object's text read differs: it returns an empty text instead of the default "d" and
    // shows the statement it could not run.
    EXPECT_EQ(store.F_Read(QStringLiteral("_Name"), QStringLiteral("d")), QString());
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              QStringList{QStringLiteral("SELECT _Value FROM vnConfiguration WHERE `_Key` = '_Name';")});
}

// The warnings the program prints while it lives.
class TWarnings_Kept
{
public:
    // Qt has one message handler for the whole process and returns the one it replaces. The
    // destructor puts that back, and copying is ruled out because a second object would restore it
    // again.
    TWarnings_Kept() { fPrevious = qInstallMessageHandler(&P_Keep); }
    ~TWarnings_Kept() { qInstallMessageHandler(fPrevious); }
    TWarnings_Kept(const TWarnings_Kept&) = delete;
    TWarnings_Kept& operator=(const TWarnings_Kept&) = delete;
    // The handler is a plain function without an object, so the texts are static. They outlast the
    // recorder, and a test clears them before it counts.
    static QStringList& aTexts()
    {
        static QStringList texts;
        return texts;
    }

private:
    static void P_Keep(QtMsgType xcType, const QMessageLogContext&, const QString& xcText)
    {
        // Debug and info messages are left out, so ordinary log output cannot upset a count of
        // warnings. Nothing is passed on to the former handler.
        if (xcType != QtDebugMsg && xcType != QtInfoMsg) {
            aTexts().append(xcText);
        }
    }
    QtMessageHandler fPrevious = nullptr;
};

TEST_F(Settings_Store, A_Missing_Table_Reads_As_The_Default_Silently_And_A_Write_Raises_The_Engine_Error)
{
    // A first start reads its settings before it makes their tables: that is no fault to report.
    gd_Program_Database = gd_Database_Folder + QStringLiteral("Empty.wdb");
    TWarnings_Kept warnings;
    TWarnings_Kept::aTexts().clear();
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Name"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Last_Modified_Version"), 3), 3);
    // The object's reads would insert a row for a missing key; without a table they too return the
    // default quietly.
    TvnSQLite_INI store;
    store.P_Set_DB_Type(dt_Configuration);
    EXPECT_EQ(store.F_Read(QStringLiteral("_Name"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(store.F_Read(QStringLiteral("_Count"), 4), 4);
    EXPECT_EQ(TWarnings_Kept::aTexts(), QStringList()) << "no table yet is the default, without a word";
    // Writes do not share this silence: the file opens but has no table, so the value would be
    // lost, and both ways raise the error instead of showing a message.
    EXPECT_THROW(store.P_Write(QStringLiteral("_Name"), QStringLiteral("e")), ESQLite_Error);
    EXPECT_THROW(P_Write_Configuration_String(QStringLiteral("_Name"), QStringLiteral("e")), ESQLite_Error);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    // A table that is there but cannot be read (here: one without the value column) is still reported.
    TvnSQLite raw;
    raw.P_Set_d_Database(gd_Program_Database);
    // The table now exists but has no _Value column, so the read fails for another reason than a
    // missing table. It still returns its default, 5, and leaves one warning that names the key.
    raw.P_Execute(QStringLiteral("CREATE TABLE vnConfiguration (_Other TEXT);"));
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 5), 5);
    ASSERT_EQ(TWarnings_Kept::aTexts().size(), 1);
    EXPECT_TRUE(TWarnings_Kept::aTexts().first().contains(QStringLiteral("_Count")))
        << TWarnings_Kept::aTexts().first().toStdString();
}

}  // namespace
