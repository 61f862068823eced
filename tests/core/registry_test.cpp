#include "core/registry.h"
#include "core/registry_functions.h"
#include "platform/registry_file.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
const QString cFamily_Key = QStringLiteral("Software/Velnor");
const QString cPrograms_Key = QStringLiteral("Software/Velnor/Programs");

QByteArray F_Registry_Text()
{
    QFile file(TRegistry_File::F_Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(Registry, Section_Is_Programs_Only_For_rt_Progrms)
{
    EXPECT_EQ(TvnRegistry(TEnum_Reg_Type::rt_Progrms).aSection(), QStringLiteral("Programs"));
    EXPECT_EQ(TvnRegistry(TEnum_Reg_Type::rt_Common).aSection(), QString());
    EXPECT_EQ(TvnRegistry(TEnum_Reg_Type::rt_Velnor_Account, QStringLiteral("P"), QStringLiteral("F"),
                          QStringLiteral("C")).aSection(),
              QString());
}

TEST(Registry, Writes_Text_Integers_And_Booleans_As_Text_And_Reads_Them_Back)
{
    TvnRegistry registry(TEnum_Reg_Type::rt_Common);
    registry.P_Write(QStringLiteral("Velnor_Folder"), QStringLiteral("/opt/Velnor 한글"));
    registry.P_Write(QStringLiteral("Count"), -42);
    registry.P_Write(QStringLiteral("Yes"), true);
    registry.P_Write(QStringLiteral("No"), false);

    TRegistry_File file;
    EXPECT_EQ(file.F_Read_Value(cFamily_Key, QStringLiteral("Count")), QStringLiteral("-42"));
    EXPECT_EQ(file.F_Read_Value(cFamily_Key, QStringLiteral("Yes")), QStringLiteral("1"));
    EXPECT_EQ(file.F_Read_Value(cFamily_Key, QStringLiteral("No")), QStringLiteral("0"));

    const TvnRegistry reader(TEnum_Reg_Type::rt_Configuration);
    EXPECT_EQ(reader.F_Read(QStringLiteral("Velnor_Folder"), QStringLiteral("x")), QStringLiteral("/opt/Velnor 한글"));
    EXPECT_EQ(reader.F_Read(QStringLiteral("Count"), 7), -42);
    EXPECT_TRUE(reader.F_Read(QStringLiteral("Yes"), false));
    EXPECT_FALSE(reader.F_Read(QStringLiteral("No"), true));
}

TEST(Registry, Missing_Values_Give_The_Default)
{
    const TvnRegistry registry(TEnum_Reg_Type::rt_Common);
    const QDateTime moment(QDate(2013, 12, 19), QTime(14, 30));
    EXPECT_EQ(registry.F_Read(QStringLiteral("None"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(registry.F_Read(QStringLiteral("None"), 9), 9);
    EXPECT_TRUE(registry.F_Read(QStringLiteral("None"), true));
    EXPECT_EQ(registry.F_Read_Time(QStringLiteral("None"), moment), moment);
    EXPECT_FALSE(QFileInfo::exists(TRegistry_File::F_Path()));
}

TEST(Registry, Integer_Read_Falls_Back_To_The_Default_For_Text_That_Is_No_Decimal_Integer)
{
    struct TCase
    {
        QString stored;
        int expected;
    };
    const TCase cases[] = {
        {QStringLiteral("12"), 12},   {QStringLiteral("-5"), -5},        {QStringLiteral("abc"), 77},
        {QStringLiteral("12abc"), 77}, {QString(), 77},                   {QStringLiteral("0x1F"), 77},
        {QStringLiteral("1.5"), 77},  {QStringLiteral("99999999999"), 77},
    };
    TvnRegistry registry(TEnum_Reg_Type::rt_Common);
    for (const TCase& c : cases) {
        registry.P_Write(QStringLiteral("Value"), c.stored);
        EXPECT_EQ(registry.F_Read(QStringLiteral("Value"), 77), c.expected) << c.stored.toStdString();
    }
    // The Boolean read goes through the integer read: unreadable text keeps the default, any other number is True.
    registry.P_Write(QStringLiteral("Value"), QStringLiteral("yes"));
    EXPECT_FALSE(registry.F_Read(QStringLiteral("Value"), false));
    EXPECT_TRUE(registry.F_Read(QStringLiteral("Value"), true));
    registry.P_Write(QStringLiteral("Value"), QStringLiteral("-3"));
    EXPECT_TRUE(registry.F_Read(QStringLiteral("Value"), false));
}

TEST(Registry, Time_Round_Trips_And_Unreadable_Time_Gives_The_Default)
{
    TvnRegistry registry(TEnum_Reg_Type::rt_Common);
    const QDateTime moment(QDate(2013, 12, 19), QTime(14, 30, 5, 250));
    const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
    registry.P_Write_Time(QStringLiteral("When"), moment);
    EXPECT_EQ(registry.F_Read_Time(QStringLiteral("When"), fallback), moment);
    registry.P_Write(QStringLiteral("When"), QStringLiteral("yesterday"));
    EXPECT_EQ(registry.F_Read_Time(QStringLiteral("When"), fallback), fallback);
}

TEST(Registry, Programs_Read_Does_Not_Create_The_Sub_Key)
{
    TvnRegistry common(TEnum_Reg_Type::rt_Common);
    common.P_Write(QStringLiteral("Velnor_Folder"), QStringLiteral("/opt/Velnor"));

    const TvnRegistry programs(TEnum_Reg_Type::rt_Progrms);
    EXPECT_EQ(programs.F_Read(QStringLiteral("Version"), 0), 0);
    EXPECT_EQ(programs.F_Read(QStringLiteral("d_File"), QString()), QString());
    EXPECT_EQ(F_Read_Registry(TEnum_Reg_Type::rt_Progrms, QStringLiteral("d_File"), QStringLiteral("none")),
              QStringLiteral("none"));

    EXPECT_FALSE(F_Registry_Text().contains("Programs"));
    EXPECT_FALSE(TRegistry_File().F_Key_Exists(cPrograms_Key));
}

TEST(Registry, Write_Into_A_Missing_Section_Is_Dropped)
{
    TvnRegistry programs(TEnum_Reg_Type::rt_Progrms);
    programs.P_Write(QStringLiteral("Version"), 1387403400);
    EXPECT_FALSE(QFileInfo::exists(TRegistry_File::F_Path()));
    EXPECT_EQ(programs.F_Read(QStringLiteral("Version"), 0), 0);

    // Once the section exists (the family's installer made it), the object writes and reads there only.
    TRegistry_File().P_Write_Value(cPrograms_Key, QStringLiteral("d_File"), QStringLiteral("/opt/Velnor/X"));
    programs.P_Write(QStringLiteral("Version"), 1387403400);
    EXPECT_EQ(programs.F_Read(QStringLiteral("Version"), 0), 1387403400);
    EXPECT_EQ(F_Read_Registry(TEnum_Reg_Type::rt_Progrms, QStringLiteral("d_File"), QString()),
              QStringLiteral("/opt/Velnor/X"));
    EXPECT_EQ(TvnRegistry(TEnum_Reg_Type::rt_Common).F_Read(QStringLiteral("Version"), 0), 0);
}

TEST(Registry, Section_Operations_Address_Sub_Keys_Of_The_Family_Key)
{
    TRegistry_File file;
    file.P_Write_Value(cPrograms_Key, QStringLiteral("Version"), QStringLiteral("5"));
    file.P_Write_Value(cPrograms_Key, QStringLiteral("d_File"), QStringLiteral("/opt/Velnor/X"));
    file.P_Write_Value(cFamily_Key + QStringLiteral("/Common"), QStringLiteral("Velnor_Folder"), QStringLiteral("/c"));
    TvnRegistry registry(TEnum_Reg_Type::rt_Common);
    registry.P_Write(QStringLiteral("Version"), 99);

    QStringList strings{QStringLiteral("stale")};
    registry.P_Read_Sections(strings);
    EXPECT_EQ(strings, (QStringList{QStringLiteral("Common"), QStringLiteral("Programs")}));
    registry.P_Read_Section(QStringLiteral("Programs"), strings);
    EXPECT_EQ(strings, (QStringList{QStringLiteral("Version"), QStringLiteral("d_File")}));
    registry.P_Read_Section(QStringLiteral("Missing"), strings);
    EXPECT_TRUE(strings.isEmpty());

    // The values come from the named section, not from the object's own one (which holds another "Version").
    strings = QStringList{QStringLiteral("Other=1"), QStringLiteral("version=old")};
    registry.P_Read_Section_Values(QStringLiteral("Programs"), strings);
    EXPECT_EQ(strings, (QStringList{QStringLiteral("Other=1"), QStringLiteral("Version=5"),
                                    QStringLiteral("d_File=/opt/Velnor/X")}));

    registry.P_Erase_Section(QString());
    EXPECT_EQ(registry.F_Read(QStringLiteral("Version"), 0), 99);
    registry.P_Erase_Section(QStringLiteral("Programs"));
    EXPECT_FALSE(file.F_Key_Exists(cPrograms_Key));
    EXPECT_TRUE(file.F_Key_Exists(cFamily_Key + QStringLiteral("/Common")));

    registry.P_Delete_Key(QStringLiteral("Version"));
    EXPECT_EQ(registry.F_Read(QStringLiteral("Version"), 0), 0);
}

TEST(Registry_Functions, Factory_Has_No_Object_For_Basic_Configuration_And_Download)
{
    for (const TEnum_Reg_Type type : {TEnum_Reg_Type::rt_Basic_Configuration, TEnum_Reg_Type::rt_Download}) {
        EXPECT_EQ(F_Create_vnRegistry(type), nullptr);
        EXPECT_EQ(F_Read_Registry(type, QStringLiteral("Velnor_Folder"), QStringLiteral("dflt")),
                  QStringLiteral("dflt"));
    }
    for (const TEnum_Reg_Type type : {TEnum_Reg_Type::rt_Common, TEnum_Reg_Type::rt_Component,
                                      TEnum_Reg_Type::rt_Configuration, TEnum_Reg_Type::rt_FTP_Common,
                                      TEnum_Reg_Type::rt_Video_Common, TEnum_Reg_Type::rt_SMS_Common,
                                      TEnum_Reg_Type::rt_Planner_Common, TEnum_Reg_Type::rt_Progrms,
                                      TEnum_Reg_Type::rt_Velnor_Account}) {
        EXPECT_NE(F_Create_vnRegistry(type), nullptr);
    }
}

TEST(Registry_Functions, Read_Registry_Reads_The_Family_Key)
{
    EXPECT_EQ(F_Read_Registry(TEnum_Reg_Type::rt_Common, QStringLiteral("Velnor_Folder"), QString()), QString());
    TRegistry_File().P_Write_Value(cFamily_Key, QStringLiteral("Velnor_Folder"), QStringLiteral("/opt/Velnor"));
    EXPECT_EQ(F_Read_Registry(TEnum_Reg_Type::rt_Common, QStringLiteral("Velnor_Folder"), QString()),
              QStringLiteral("/opt/Velnor"));
}

TEST(Registry_Functions, Velnor_Folder_Is_Read_From_Common_Without_Creating_It)
{
    TRegistry_File file;
    file.P_Write_Value(cFamily_Key, QStringLiteral("Velnor_Folder"), QStringLiteral("/in/family/key"));
    EXPECT_EQ(F_Read_Velnor_Folder(), QString());
    EXPECT_FALSE(file.F_Key_Exists(cFamily_Key + QStringLiteral("/Common")));
    file.P_Write_Value(cFamily_Key + QStringLiteral("/Common"), QStringLiteral("Velnor_Folder"), QStringLiteral("/c"));
    EXPECT_EQ(F_Read_Velnor_Folder(), QStringLiteral("/c"));
}
