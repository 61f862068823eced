#include "core/number_functions.h"
#include "core/unix_time.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
// Numbers are formatted in the user's format; the tests fix it and restore it afterwards.
class Number_Functions : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(fSaved); }

private:
    QLocale fSaved;
};
}  // namespace

TEST_F(Number_Functions, Number_With_Comma_Uses_The_Users_Separator_And_Blanks_Zero)
{
    struct TCase
    {
        qint32 value;
        bool is_zero_as_0;
        QString expected;
    };
    const TCase cases[] = {
        {1234567, false, QStringLiteral("1,234,567")}, {-1234, false, QStringLiteral("-1,234")},
        {999, false, QStringLiteral("999")},           {0, false, QString()},
        {0, true, QStringLiteral("0")},                {2147483647, true, QStringLiteral("2,147,483,647")},
        {1000, false, QStringLiteral("1,000")},        {-999, false, QStringLiteral("-999")},
        {-1000, false, QStringLiteral("-1,000")},      {-2147483647 - 1, false, QStringLiteral("-2,147,483,648")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Number_With_Comma(c.value, c.is_zero_as_0), c.expected) << c.value;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(F_Number_With_Comma(1234567, false), QStringLiteral("1.234.567"));
    // A locale that leaves separators out by default still gets them.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(F_Number_With_Comma(1234567, false), QStringLiteral("1,234,567"));
    // Locales with other digits, signs or group sizes write numbers as the locale itself does.
    for (const QLocale& locale : {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::English, QLocale::India),
                                  QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Korean)}) {
        QLocale::setDefault(locale);
        QLocale grouping = locale;
        grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        for (qint32 value : {7, -42, 1234, -1234567, 123456789}) {
            EXPECT_EQ(F_Number_With_Comma(value, false), grouping.toString(value)) << locale.name().toStdString();
        }
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(Number_Functions, Size_Text_Units_Thresholds_And_One_Decimal)
{
    constexpr qint64 KB = 1024, MB = KB * 1024, GB = MB * 1024;
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 Bytes"},         {1, "1 Bytes"},        {KB, "1024 Bytes"},           {KB + 1, "1 KB"},
        {1536, "1.5 KB"},       {1126, "1.1 KB"},      {MB - 1, "1024 KB"},          {MB, "1024 KB"},
        {MB + 1, "1 MB"},       {GB, "1024 MB"},       {GB + 1, "1 GB"},             {GB * 11 / 2, "5.5 GB"},
        {GB * 10240, "10240 GB"}, {KB * 1023 + 900, "1023.9 KB"},
    };
    for (const auto& [size, expected] : cases) {
        EXPECT_EQ(F_Size_Text(size), QString::fromLatin1(expected)) << size;
    }
    // The point is "." whatever the user's format.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(F_Size_Text(1536), QStringLiteral("1.5 KB"));
}

TEST_F(Number_Functions, File_Size_Text_Of_A_File_And_Of_A_Missing_One)
{
    const QString d_file = vntest::F_Temp_Folder() + QStringLiteral("sized.bin");
    QFile file(d_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.close();
    EXPECT_EQ(F_File_Size_Text(d_file), QStringLiteral("1.5 KB"));
    EXPECT_EQ(F_File_Size_Text(d_file + QStringLiteral(".missing")), QStringLiteral("0 Bytes"));
}

TEST_F(Number_Functions, Version_Text_Without_Leading_Zeros)
{
    const qint64 moment = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 1, 5), QTime(9, 7, 59)));
    EXPECT_EQ(F_Version_Text(moment, false), QStringLiteral("2013.1.5.9.7"));
    EXPECT_EQ(F_Version_Text(moment, true), QStringLiteral("2013.1.5"));
    const qint64 evening = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 19), QTime(23, 45)));
    EXPECT_EQ(F_Version_Text(evening, false), QStringLiteral("2013.12.19.23.45"));
}

TEST_F(Number_Functions, Resident_Number_Check_Digit)
{
    const std::pair<const char*, bool> cases[] = {
        {"800101-1234560", true},   // sum modulo 11 is 1: check digit 0
        {"8001011234560", true},    // hyphens are optional
        {"0000000000001", true},    // sum modulo 11 is 0: check digit 1
        {"800101-1234561", false},  // wrong check digit
        {"800101-123456", false},   // too short
        {"800101-12345600", false}, // too long
        {"80010A-1234560", false},  // not a digit
        {"800101-123456X", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(F_Is_Valid_Resident_Number(QString::fromLatin1(text)), expected) << text;
    }
}
