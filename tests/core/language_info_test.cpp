/*
 * Checks the fixed list of language names and how marker files in the language folder decide which
 * of them count as installed. A marker is named LANGUAGE_, then the key that F_Language_Key makes
 * from a name, then .xml. The tests write markers into a temporary folder and ask TvnLanguage_Info
 * for the matching names. The folder on disk is the shared state, so markers are written before
 * the list is read.
 */
#include "core/globals.h"
#include "core/language.h"
#include "core/language_info.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class Language_Info : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        // QFile does not create missing folders, so P_Write_Marker relies on this one being there.
        QDir().mkpath(gd_Language_Folder);
    }

    // The default content is not empty because an empty marker file does not count. ASSERT_TRUE
    // needs a void function, and on failure it leaves this helper but not the calling test.
    static void P_Write_Marker(const QString& xcFile_Name, const QByteArray& xcContent = "<A/>")
    {
        QFile file(gd_Language_Folder + xcFile_Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xcContent);
    }
};

TEST_F(Language_Info, Fixed_List_Has_155_Names)
{
    TvnLanguage_Info info;
    const QStringList& names = info.asList_For_Language();
    ASSERT_EQ(names.size(), 155);
    EXPECT_EQ(names.first(), QStringLiteral("Afrikaans"));
    // The closing parenthesis belongs to the expected name, just as the trailing 1 does in the
    // four names below; the list is compared exactly as it stands.
    EXPECT_EQ(names.last(), QStringLiteral("Zulu)"));
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("1$"))),
              (QStringList{QStringLiteral("Basque1"), QStringLiteral("Catalan1"), QStringLiteral("Chinese, other1"),
                           QStringLiteral("Gujarati1")}));
    EXPECT_TRUE(names.contains(QStringLiteral("Korean")));
    EXPECT_TRUE(names.contains(QStringLiteral("English")));
    // Every name has its own key, so a marker names one language.
    QStringList keys;
    for (const QString& name : names) {
        // "Arabic, Egyptian" has the key Arabic__Egyptian, with comma and blank each turned into
        // an underscore. Names that differ just in such characters would share a key and fail the
        // count below.
        keys.append(F_Language_Key(name));
    }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), names.size());
}

TEST_F(Language_Info, Korean_Marker_Is_Passed_Over)
{
    P_Write_Marker(QStringLiteral("LANGUAGE_English.xml"));
    P_Write_Marker(QStringLiteral("LANGUAGE_Korean.xml"));
    TvnLanguage_Info info;
    EXPECT_EQ(info.asList_For_Worked_Language(), QStringList{QStringLiteral("English")});
}

TEST_F(Language_Info, Markers_That_Count_And_Those_That_Do_Not)
{
    struct TCase
    {
        const char* fName;
        QString fFile_Name;
        QByteArray fContent;
        QString fLanguage;  // empty when the marker does not count
    };
    // Letter case is ignored in the prefix but not in the key: language_German.xml counts,
    // LANGUAGE_english.xml does not. Korean stays out in either case.
    const QList<TCase> cases = {
        {"key with two underscores", QStringLiteral("LANGUAGE_Arabic__Egyptian.xml"), "<A/>",
         QStringLiteral("Arabic, Egyptian")},
        {"prefix in other letter case", QStringLiteral("language_German.xml"), "<A/>", QStringLiteral("German")},
        {"Korean in other letter case", QStringLiteral("language_KOREAN.xml"), "<A/>", QString()},
        {"key in other letter case", QStringLiteral("LANGUAGE_english.xml"), "<A/>", QString()},
        {"key of no language", QStringLiteral("LANGUAGE_Klingon.xml"), "<A/>", QString()},
        {"name instead of key", QStringLiteral("LANGUAGE_Arabic, Egyptian.xml"), "<A/>", QString()},
        {"empty file", QStringLiteral("LANGUAGE_French.xml"), QByteArray(), QString()},
        {"other extension", QStringLiteral("LANGUAGE_French.txt"), "<A/>", QString()},
    };
    for (const TCase& test : cases) {
        // Clears the marker of the case before, which would otherwise still be found and add its
        // language to the result.
        QDir(gd_Language_Folder).removeRecursively();
        QDir().mkpath(gd_Language_Folder);
        P_Write_Marker(test.fFile_Name, test.fContent);
        TvnLanguage_Info info;
        const QStringList expected = test.fLanguage.isEmpty() ? QStringList() : QStringList{test.fLanguage};
        EXPECT_EQ(info.asList_For_Worked_Language(), expected) << test.fName;
    }
}

TEST_F(Language_Info, Amount_Refills_The_Installed_List)
{
    TvnLanguage_Info info;
    EXPECT_EQ(info.F_Work_Language_Amount(), 0);
    P_Write_Marker(QStringLiteral("LANGUAGE_English.xml"));
    P_Write_Marker(QStringLiteral("LANGUAGE_Japanese.xml"));
    // The same object sees markers written after its first count. The repeated call must give 2
    // again, not 4, so the list is refilled and not added to.
    EXPECT_EQ(info.F_Work_Language_Amount(), 2);
    EXPECT_EQ(info.F_Work_Language_Amount(), 2);
    QStringList installed = info.asList_For_Worked_Language();
    // Sorted because the test does not rely on the order in which the markers are found.
    installed.sort();
    EXPECT_EQ(installed, (QStringList{QStringLiteral("English"), QStringLiteral("Japanese")}));
}

}  // namespace
