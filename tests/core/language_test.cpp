#include "core/globals.h"
#include "core/language.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using vntest::F_Messages;

namespace {

class Language : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        QDir().mkpath(gd_Language_Folder);
    }

    // Writes the language file of this program with the words' XML inside the content element.
    static void P_Write_Language(const QString& xcLanguage, const QString& xcWords,
                                 const QString& xcData_Name = QString())
    {
        const QString data_name = gProgram_Name + QLatin1Char('-') + xcLanguage;
        QFile file(gd_Language_Folder + data_name + QStringLiteral(".xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<A Velnor_Data="%1" Update="1387403400">
  <Words>%2</Words>
</A>
)")
                       .arg(xcData_Name.isEmpty() ? data_name : xcData_Name, xcWords)
                       .toUtf8());
    }
};

TEST_F(Language, Loading_Fills_The_Table_In_File_Order)
{
    P_Write_Language(QStringLiteral("Korean"), QStringLiteral(R"(
    <!-- a comment is no word -->
    <W sN="WD0001">첫째</W>
    <W sN="WD0002"></W>
    <W sN="WD0003">  둘레 공백  </W>
    <W sN="WD0001">둘째</W>
    <W>no id</W>
    <Other sN="WD0004">any element name</Other>
    <W sN="WD0005">%1 of %2 &amp; &lt;more&gt;</W>)"));
    TvnLanguage language;
    language.P_Set_Language(QStringLiteral("Korean"));
    EXPECT_EQ(language.aLanguage(), QStringLiteral("Korean"));
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("WD0001"), QStringLiteral("첫째")},  // the first of two lines wins
        {QStringLiteral("WD0002"), QString()},               // an empty text is left out
        {QStringLiteral("WD0003"), QStringLiteral("  둘레 공백  ")},
        {QStringLiteral("wd0001"), QString()},               // other letter case is another id
        {QStringLiteral("WD0004"), QStringLiteral("any element name")},
        {QStringLiteral("WD0005"), QStringLiteral("%1 of %2 & <more>")},
        {QStringLiteral("WD9999"), QString()},
        {QString(), QString()},                              // a word without id is never found
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(F_Word(id), text) << id.toStdString();
    }
    EXPECT_EQ(gsList_For_Word.size(), 6);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Language, Missing_File_Keeps_The_Previous_Texts)
{
    P_Write_Language(QStringLiteral("Korean"), QStringLiteral(R"(<W sN="WD0001">한국어</W>)"));
    TvnLanguage language;
    language.P_Set_Language(QStringLiteral("Korean"));
    language.P_Set_Language(QStringLiteral("German"));
    EXPECT_EQ(language.aLanguage(), QStringLiteral("German"));
    EXPECT_EQ(F_Word(QStringLiteral("WD0001")), QStringLiteral("한국어"));
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Language, Switching_Replaces_The_Table)
{
    P_Write_Language(QStringLiteral("Korean"), QStringLiteral(R"(<W sN="WD0001">한국어</W><W sN="WD0002">둘</W>)"));
    P_Write_Language(QStringLiteral("English"), QStringLiteral(R"(<W sN="WD0001">English</W>)"));
    TvnLanguage language;
    language.P_Set_Language(QStringLiteral("Korean"));
    language.P_Set_Language(QStringLiteral("English"));
    EXPECT_EQ(F_Word(QStringLiteral("WD0001")), QStringLiteral("English"));
    EXPECT_EQ(F_Word(QStringLiteral("WD0002")), QString());
}

TEST_F(Language, Every_Load_Follows_The_Files_Bytes_And_Name)
{
    P_Write_Language(QStringLiteral("Korean"), QStringLiteral(R"(<W sN="WD0001">하나</W>)"));
    TvnLanguage language;
    language.P_Set_Language(QStringLiteral("Korean"));
    ASSERT_EQ(F_Word(QStringLiteral("WD0001")), QStringLiteral("하나"));

    // The same bytes again give the same words, also after the table was changed in between.
    P_Set_Word_Table({{QStringLiteral("WD0001"), QStringLiteral("between")}});
    language.P_Set_Language(QStringLiteral("Korean"));
    EXPECT_EQ(F_Word(QStringLiteral("WD0001")), QStringLiteral("하나"));

    // A file changed in place, to the same size, is read again.
    P_Write_Language(QStringLiteral("Korean"), QStringLiteral(R"(<W sN="WD0001">여덟</W>)"));
    language.P_Set_Language(QStringLiteral("Korean"));
    EXPECT_EQ(F_Word(QStringLiteral("WD0001")), QStringLiteral("여덟"));

    // The same bytes under another language's file name fail that language's open check.
    QFile::copy(gd_Language_Folder + QStringLiteral("Velnor Host Manager-Korean.xml"),
                gd_Language_Folder + QStringLiteral("Velnor Host Manager-English.xml"));
    language.P_Set_Language(QStringLiteral("English"));
    EXPECT_TRUE(gsList_For_Word.isEmpty());
    EXPECT_EQ(F_Messages().aShown().size(), 1);
}

TEST_F(Language, File_Failing_The_Open_Check_Leaves_An_Empty_Table)
{
    const QList<QPair<const char*, std::function<void()>>> cases = {
        {"data name of another language",
         [] { P_Write_Language(QStringLiteral("English"), QStringLiteral(R"(<W sN="WD0001">x</W>)"),
                               QStringLiteral("Velnor Host Manager-Korean")); }},
        {"truncated file",
         [] {
             QFile file(gd_Language_Folder + QStringLiteral("Velnor Host Manager-English.xml"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(R"(<A Velnor_Data="Velnor Host Manager-English"><Words><W sN="WD0001">x)");
         }},
        {"words nested 100,000 levels deep",
         [] {
             P_Write_Language(QStringLiteral("English"), QStringLiteral(R"(<W sN="WD0001">x</W>)")
                                                             + QStringLiteral("<n>").repeated(100000)
                                                             + QStringLiteral("</n>").repeated(100000));
         }},
        {"a file larger than 16 MB",
         [] {
             P_Write_Language(QStringLiteral("English"), QStringLiteral(R"(<W sN="WD0001">x</W>)")
                                                             + QString(16 * 1024 * 1024, QLatin1Char(' ')));
         }},
    };
    for (const auto& [name, write] : cases) {
        F_Messages().P_Reset();
        write();
        TvnLanguage language;
        P_Set_Word_Table({{QStringLiteral("WD0001"), QStringLiteral("before")}});
        language.P_Set_Language(QStringLiteral("English"));
        EXPECT_TRUE(gsList_For_Word.isEmpty()) << name;
        ASSERT_EQ(F_Messages().aShown().size(), 1) << name;
        // The table is empty by then, yet the message still has a text before the file's path.
        const QStringList lines = F_Messages().aShown().first()._Text.split(QStringLiteral("\r\n"));
        EXPECT_FALSE(lines.first().isEmpty()) << name;
        EXPECT_EQ(lines.value(1), gd_Language_Folder + QStringLiteral("Velnor Host Manager-English.xml")) << name;
    }
}

TEST_F(Language, Object_Starts_And_Ends_With_An_Empty_Table)
{
    P_Set_Word_Table({{QStringLiteral("WD0001"), QStringLiteral("x")}});
    {
        TvnLanguage language;
        EXPECT_TRUE(gsList_For_Word.isEmpty());
        P_Set_Word_Table({{QStringLiteral("WD0001"), QStringLiteral("x")}});
    }
    EXPECT_TRUE(gsList_For_Word.isEmpty());
}

TEST(Language_Key, Examples)
{
    const QList<std::tuple<QString, bool, QString>> cases = {
        {QStringLiteral("Arabic, Egyptian"), false, QStringLiteral("Arabic__Egyptian")},
        {QStringLiteral("Bavarian (Austro - Bavarian)"), false, QStringLiteral("Bavarian_Austro___Bavarian")},
        {QStringLiteral("English"), true, QStringLiteral("Language_English")},
        {QStringLiteral("Kyrgyz (Kara - Kirgiz, Kirghiz, Kirgiz)"), false,
         QStringLiteral("Kyrgyz_Kara___Kirgiz__Kirghiz__Kirgiz")},
        {QStringLiteral("Zulu)"), false, QStringLiteral("Zulu")},
        {QString(), true, QStringLiteral("Language_")},
    };
    for (const auto& [name, is_with_prefix, key] : cases) {
        EXPECT_EQ(F_Language_Key(name, is_with_prefix), key) << name.toStdString();
    }
}

TEST(Language_Key, Name_From_Key_Is_Exact)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("Arabic__Egyptian"), QStringLiteral("Arabic, Egyptian")},
        {QStringLiteral("Bavarian_Austro___Bavarian"), QStringLiteral("Bavarian (Austro - Bavarian)")},
        {QStringLiteral("Chinese__other1"), QStringLiteral("Chinese, other1")},
        {QStringLiteral("Zulu"), QStringLiteral("Zulu)")},
        {QStringLiteral("english"), QString()},
        {QStringLiteral("Language_English"), QString()},
        {QStringLiteral("Arabic, Egyptian"), QString()},
        {QString(), QString()},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(F_Language_Name_From_Key(key), name) << key.toStdString();
    }
}

// Qt's own texts (a field's context menu) follow the chosen language, with or without the program's language file.
TEST_F(Language, Qt_Texts_Follow_The_Chosen_Language)
{
    const auto undo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
    TvnLanguage language;
    language.P_Set_Language(QStringLiteral("Korean"));
    EXPECT_EQ(undo(), QStringLiteral("실행 취소(&U)"));
    language.P_Set_Language(QStringLiteral("English"));
    EXPECT_EQ(undo(), QStringLiteral("&Undo"));
    language.P_Set_Language(QStringLiteral("Korean"));
    EXPECT_EQ(undo(), QStringLiteral("실행 취소(&U)"));
}

TEST_F(Language, The_Qt_Translation_Goes_With_The_Language_Object)
{
    {
        TvnLanguage language;
        language.P_Set_Language(QStringLiteral("Korean"));
    }
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

TEST_F(Language, Qt_Translation_Locales_Come_From_The_Language_Names)
{
    ASSERT_TRUE(F_Qt_Translation_Locale(QStringLiteral("Korean")).has_value());
    EXPECT_EQ(F_Qt_Translation_Locale(QStringLiteral("Korean"))->language(), QLocale::Korean);
    EXPECT_EQ(F_Qt_Translation_Locale(QStringLiteral("German"))->language(), QLocale::German);
    EXPECT_FALSE(F_Qt_Translation_Locale(QStringLiteral("English")).has_value());
    EXPECT_FALSE(F_Qt_Translation_Locale(QStringLiteral("Klingonish")).has_value());
    EXPECT_FALSE(F_Qt_Translation_Locale(QString()).has_value());
}

}  // namespace
