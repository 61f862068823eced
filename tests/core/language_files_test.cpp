/*
 * Checks how the shipped language files reach the language folder and whether their texts cover
 * the words the program uses. P_Install_Language_Files is run against a temporary folder that is
 * empty, holds an older or newer file, or has no path at all, and the files left there are
 * compared. The last test scans the program's sources for word ids and looks each one up after
 * switching the language. Folder, word list and current language are globals, so installing has to
 * come before switching, and lookups belong to the language set last.
 */
#include "core/globals.h"
#include "core/language.h"
#include "core/language_files.h"
#include "core/language_info.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>

using vntest::F_Messages;

namespace {

// The last test compares the word ids of the first and the last entry, which covers the whole list
// as long as it holds two.
const QStringList cShipped_Languages = {QStringLiteral("Korean"), QStringLiteral("English")};

class Language_Files : public ::testing::Test
{
protected:
    void SetUp() override { vntest::P_Use_Temp_Core_Folder(); }

    static QString F_Language_File(const QString& xcLanguage)
    {
        return gd_Language_Folder + gProgram_Name + QLatin1Char('-') + xcLanguage + QStringLiteral(".xml");
    }
};

// The Update stamp of the shipped Korean file; it is raised whenever the shipped texts change.
QByteArray F_Shipped_Stamp()
{
    // Read from the program's built-in resources, not from the installed copy, so the value does
    // not depend on what a test has put in the folder.
    QFile file(QStringLiteral(":/language/Velnor Host Manager-Korean.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    const QRegularExpression stamp(QStringLiteral(R"re(Update="(\d+)")re"));
    return stamp.match(QString::fromUtf8(file.readAll())).captured(1).toLatin1();
}

// Every word id ("WD" and four digits in a string literal) that the program's sources use.
QStringList F_Word_IDs_In_Sources()
{
    const QRegularExpression word_id(QStringLiteral(R"re("(WD\d{4})")re"));
    QSet<QString> ids;
    // The tests folder is not in this list, so ids that appear just in tests need no text in the
    // language files.
    for (const char* folder : {"core", "platform", "controls", "windows", "lists", "app", "services"}) {
        QDirIterator files(QStringLiteral(VELNOR_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            for (const QRegularExpressionMatch& match : word_id.globalMatch(QString::fromUtf8(file.readAll()))) {
                // The capture leaves the quotes out, so "WD0819" in a source gives WD0819. The set
                // keeps an id once however many files use it.
                ids.insert(match.captured(1));
            }
        }
    }
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    return sorted;
}

TEST_F(Language_Files, Installs_The_Missing_Files)
{
    P_Install_Language_Files();
    for (const QString& language : cShipped_Languages) {
        const QFileInfo installed(F_Language_File(language));
        EXPECT_TRUE(installed.isFile()) << language.toStdString();
        // A plain QFile::copy out of Qt resources leaves a read-only file, which this check would
        // catch.
        EXPECT_TRUE(installed.isWritable()) << language.toStdString();
    }
    // Besides the language files, installing writes a marker for English, and that marker is what
    // puts English in the list of worked languages. Korean does not appear there.
    EXPECT_TRUE(QFileInfo(gd_Language_Folder + QStringLiteral("LANGUAGE_English.xml")).isFile());
    EXPECT_EQ(TvnLanguage_Info().asList_For_Worked_Language(), QStringList{QStringLiteral("English")});
}

TEST_F(Language_Files, Keeps_An_Installed_File_Unless_The_Shipped_One_Is_Newer)
{
    QDir().mkpath(gd_Language_Folder);
    const QString d_korean = F_Language_File(QStringLiteral("Korean"));
    // Replaces the Korean file with the given bytes, runs the installation and returns what the
    // file holds afterwards. The result equals the argument when the installed file was kept.
    const auto P_Install_Over = [&](const QByteArray& xcInstalled) {
        QFile::remove(d_korean);
        QFile file(d_korean);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xcInstalled);
        // Closing writes the buffered bytes out; without it the installation could see an empty or
        // partial file.
        file.close();
        P_Install_Language_Files();
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // The user's own texts of this version (same stamp) or of a later one stay.
    for (const QByteArray& stamp : {F_Shipped_Stamp(), QByteArray("1999999999")}) {
        // The stamp 1999999999 stands for a later version, so this case holds as long as the
        // shipped stamp does not exceed it.
        const QByteArray own = "<A Velnor_Data=\"Velnor Host Manager-Korean\" Update=\"" + stamp + "\"><W/></A>";
        EXPECT_EQ(P_Install_Over(own), own) << stamp.constData();
    }
    // An older file, or one that is no language file at all, gives way to the shipped one.
    for (const QByteArray& installed :
         {QByteArray("<A Velnor_Data=\"Velnor Host Manager-Korean\" Update=\"1000\"><W/></A>"),
          QByteArray("not a language file")}) {
        const QByteArray result = P_Install_Over(installed);
        EXPECT_NE(result, installed);
        EXPECT_TRUE(result.contains("Update=\"" + F_Shipped_Stamp() + "\"")) << installed.constData();
    }
    // The English file was never put there by this test, so it is installed as missing while the
    // Korean one is being decided on.
    EXPECT_TRUE(QFileInfo(F_Language_File(QStringLiteral("English"))).isFile());
}

TEST_F(Language_Files, Without_A_Language_Folder_Nothing_Is_Written)
{
    // With an empty folder path, a file name appended to it would be relative and land in the
    // current directory, which is where the check below looks.
    gd_Language_Folder.clear();
    P_Install_Language_Files();
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/LANGUAGE_English.xml")));
}

TEST_F(Language_Files, Shipped_Files_Have_A_Text_For_Every_Word_The_Program_Uses)
{
    const QStringList used_ids = F_Word_IDs_In_Sources();
    ASSERT_FALSE(used_ids.isEmpty());
    P_Install_Language_Files();
    QList<QStringList> ids_per_file;
    TvnLanguage language;
    for (const QString& language_name : cShipped_Languages) {
        // Switching replaces the global word list, so both F_Word and gsList_For_Word have to be
        // read before the next turn of the loop.
        language.P_Set_Language(language_name);
        QStringList missing;
        for (const QString& id : used_ids) {
            // A text of nothing but blanks counts as missing too.
            if (F_Word(id).trimmed().isEmpty()) {
                missing.append(id);
            }
        }
        EXPECT_TRUE(missing.isEmpty()) << "The " << language_name.toStdString() << " language file lacks texts for "
                                       << missing.join(QStringLiteral(", ")).toStdString();
        QStringList ids;
        for (const QString& line : gsList_For_Word) {
            // Takes the part before the first equals sign: a line "WD0819=Some text" gives WD0819,
            // even if the text has further equals signs.
            ids.append(line.section(QLatin1Char('='), 0, 0));
        }
        EXPECT_EQ(ids.size(), QSet<QString>(ids.begin(), ids.end()).size())
            << language_name.toStdString() << " holds a word id twice";
        // Sorted so that the comparison after the loop depends on which ids a file has, not on
        // their order in it.
        ids.sort();
        ids_per_file.append(ids);
    }
    EXPECT_TRUE(F_Messages().aShown().isEmpty()) << F_Messages().F_Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ids_per_file.first(), ids_per_file.last()) << "The shipped language files hold different word ids";
}

}  // namespace
