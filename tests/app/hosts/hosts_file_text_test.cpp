/*
 * Checks the text made for a hosts file without touching the disk: the sample block, the section
 * that holds the entries, and the whole file in which a new section takes the place of an old one.
 * The table cases compare complete texts built from the dash, header and closing constants, so one
 * stray blank or line end fails them. The time is passed in as cText_Now, which keeps the header
 * fixed. THost_Entries owns the entries and the functions under test get pointers into it, so it
 * has to outlive each call.
 */
#include "app/hosts/hosts_file_text.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <deque>

namespace {

const QString cText_Now = QStringLiteral("2013-12-19 오후 2:30:00");
const QString cText_Dashes = QLatin1Char('#') + QString(80, QLatin1Char('-'));
// The title line stands between two dash lines, and the second line feed at the end gives the
// empty line before the first entry.
const QString cHeader = cText_Dashes + QStringLiteral("\n#\tAdded by Velnor Host Manager : ") + cText_Now + QLatin1Char('\n')
                        + cText_Dashes + QStringLiteral("\n\n");
const QString cText_Closing_Line = QStringLiteral("#\tEnd of the entries added by Velnor Host Manager\n");

// Entries kept alive for the list of pointers the writer reads.
class THost_Entries
{
public:
    // Returns the object itself so that calls can be chained on a temporary. The chain ends in an
    // lvalue, so storing its result copies the entries before the temporary goes.
    THost_Entries& P_Add(const QString& xcIP, const QString& xcDomain, bool xcIs_Use = true)
    {
        TData_Host_Manager& entry = fEntries.emplace_back();
        entry._IP = xcIP;
        entry._Domain = xcDomain;
        entry._Is_Use = xcIs_Use;
        return *this;
    }
    // The pointers lead into this object and end with it. A copy holds its entries at other
    // addresses, so the list has to come from the object that stays alive during the call.
    QList<const TData_Host_Manager*> F_List() const
    {
        QList<const TData_Host_Manager*> list;
        for (const TData_Host_Manager& entry : fEntries) {
            list.append(&entry);
        }
        return list;
    }

private:
    // Adding at the end of a deque leaves the elements already there in place, so pointers handed
    // out by F_List survive a later P_Add; a vector could move them.
    std::deque<TData_Host_Manager> fEntries;
};

}  // namespace

TEST(Hosts_File_Text, Sample_Block_Has_22_Lines_With_Empty_Lines_18_And_22)
{
    const QStringList lines = F_Hosts_Sample_Comment_Block().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 23);  // 22 lines, each ended by a line feed
    EXPECT_TRUE(lines.last().isEmpty());
    for (int number = 1; number <= 22; ++number) {
        const QString& line = lines.at(number - 1);
        if (number == 18 || number == 22) {
            EXPECT_TRUE(line.isEmpty()) << number;
        } else {
            EXPECT_TRUE(line.startsWith(QLatin1Char('#'))) << number;
        }
    }
    for (int alone : {2, 4, 10, 13, 15}) {
        EXPECT_EQ(lines.at(alone - 1), QStringLiteral("#")) << alone;
    }
}

TEST(Hosts_File_Text, Section_Golden_Texts)
{
    const QString gap(13, QLatin1Char(' '));
    struct TCase
    {
        const char* name;
        THost_Entries entries;
        QString lines;
    };
    std::vector<TCase> cases;
    // Without entries the header and the closing line are still written, with nothing between
    // them.
    cases.push_back({"no entries", THost_Entries(), QString()});
    cases.push_back({"scheme and one trailing slash go",
                     THost_Entries().P_Add(QStringLiteral("127.0.0.1"), QStringLiteral("http://example.com/")),
                     QStringLiteral("127.0.0.1") + gap + QStringLiteral("example.com\n")});
    cases.push_back({"switched off",
                     THost_Entries().P_Add(QStringLiteral("127.0.0.1"), QStringLiteral("http://example.com/"), false),
                     QStringLiteral("# 127.0.0.1") + gap + QStringLiteral("example.com\n")});
    // From a.example// one slash is taken, which leaves a.example/, and a name with a slash is no
    // host name. The second entry shows that the scheme is matched in capitals too and that one
    // bad entry does not stop the others.
    cases.push_back({"only the last of two slashes goes, and the one left keeps the entry out",
                     THost_Entries()
                         .P_Add(QStringLiteral("10.0.0.1"), QStringLiteral("HTTPS://a.example//"))
                         .P_Add(QStringLiteral("10.0.0.2"), QStringLiteral("HTTPS://b.example/")),
                     QStringLiteral("10.0.0.2") + gap + QStringLiteral("b.example\n")});
    cases.push_back({"newest (last) entry first",
                     THost_Entries()
                         .P_Add(QStringLiteral("1.1.1.1"), QStringLiteral("a"))
                         .P_Add(QStringLiteral("2.2.2.2"), QStringLiteral("b"), false)
                         .P_Add(QStringLiteral("3.3.3.3"), QStringLiteral("c")),
                     QStringLiteral("3.3.3.3") + gap + QStringLiteral("c\n# 2.2.2.2") + gap
                         + QStringLiteral("b\n1.1.1.1") + gap + QStringLiteral("a\n")});
    // What a resolver would read otherwise than the list shows never becomes a line; the other entries stay.
    cases.push_back({"an empty IP is left out", THost_Entries().P_Add(QString(), QStringLiteral("x")), QString()});
    cases.push_back({"control characters keep the entry out",
                     THost_Entries()
                         .P_Add(QStringLiteral("1.2.3.4\n"), QStringLiteral("evil.example"))
                         .P_Add(QStringLiteral("1.2.3.4"), QStringLiteral("evil.example\r\n9.9.9.9 bank"))
                         .P_Add(QStringLiteral("1.2.3.5"), QStringLiteral("good.example")),
                     QStringLiteral("1.2.3.5") + gap + QStringLiteral("good.example\n")});
    cases.push_back({"blanks and a comment sign keep the entry out",
                     THost_Entries()
                         .P_Add(QStringLiteral("10.9.9.9"), QStringLiteral("a.example bank.example #x"))
                         .P_Add(QStringLiteral("10.9.9.9"), QStringLiteral("a.example#x")),
                     QString()});
    for (const TCase& c : cases) {
        // The entries lie in the vector of cases, which no longer grows here, so the pointers hold
        // for the call.
        EXPECT_EQ(F_Hosts_Section(c.entries.F_List(), cText_Now), cHeader + c.lines + cText_Closing_Line) << c.name;
    }
}

TEST(Hosts_File_Text, Without_A_File_The_Sample_Block_And_Active_Localhost_Lines_Stand_Above)
{
    // No file (nullopt) is not the same as an empty one: the empty file in the next test gets the
    // section alone, without the sample block or localhost lines.
    EXPECT_EQ(F_Hosts_File_Text(std::nullopt, {}, cText_Now),
              F_Hosts_Sample_Comment_Block() + QStringLiteral("127.0.0.1 localhost\n::1 localhost\n") + cHeader
                  + cText_Closing_Line);
}

TEST(Hosts_File_Text, Text_Above_And_Below_The_Section_Is_Kept_And_The_Old_Section_Replaced)
{
    const THost_Entries entries = THost_Entries().P_Add(QStringLiteral("5.5.5.5"), QStringLiteral("new.example"));
    const QString new_section = cHeader + QStringLiteral("5.5.5.5") + QString(13, QLatin1Char(' '))
                                + QStringLiteral("new.example\n") + cText_Closing_Line;
    // Holds a dash line like the one that opens a section, but with other text after it. It has to
    // stay, so a dash line alone must not count as the section's start.
    const QString foreign = QStringLiteral("127.0.0.1\tlocalhost\n# other tool\n10.1.1.1 nas\n#") + QString(80, QLatin1Char('-'))
                            + QStringLiteral("\n# a dash line of somebody else\n");
    // Ends without a closing line, so each case decides whether one follows. Its header has
    // another time than cText_Now, which shows that the section is found whatever time it carries.
    const QString old_section = cText_Dashes + QStringLiteral("\n#\tAdded by Velnor Host Manager : yesterday\n") + cText_Dashes
                                + QStringLiteral("\n\n1.1.1.1             old.example\n");
    const QString below = QStringLiteral("# added by another tool\n10.2.2.2 printer\n");
    struct TCase
    {
        const char* name;
        QString file;
        QString expected;
    };
    // Text outside the section keeps its own line ends, CR LF included, while the new section is
    // written with line feeds. A line feed is added above the section just where the file's last
    // line lacks one.
    const TCase cases[] = {
        {"section at the end", foreign + old_section, foreign + new_section},
        {"no section yet: everything stays", foreign, foreign + new_section},
        {"no line end at the end of the file", QStringLiteral("127.0.0.1 localhost"),
         QStringLiteral("127.0.0.1 localhost\n") + new_section},
        {"empty file", QString(), new_section},
        {"section written with CR LF by an earlier version",
         QStringLiteral("127.0.0.1 localhost\r\n") + QString(old_section).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
         QStringLiteral("127.0.0.1 localhost\r\n") + new_section},
        {"only the section", old_section, new_section},
        {"a block below the closing line stays below", foreign + old_section + cText_Closing_Line + below,
         foreign + new_section + below},
        {"a section written before the closing line existed runs to the end", foreign + old_section + below,
         foreign + new_section},
        {"the first closing line after the section ends it", old_section + cText_Closing_Line + below + cText_Closing_Line,
         new_section + below + cText_Closing_Line},
        {"a closing line before the section is someone else's text", cText_Closing_Line + old_section + cText_Closing_Line,
         cText_Closing_Line + new_section},
        {"a closing line with more text on its line does not end the section",
         old_section + cText_Closing_Line.chopped(1) + QStringLiteral(" and more\n") + below, new_section},
        {"a closing line ended by CR LF",
         old_section + QString(cText_Closing_Line).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + below,
         new_section + below},
        {"a closing line that ends the file", old_section + cText_Closing_Line.chopped(1), new_section},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Hosts_File_Text(c.file.toUtf8(), entries.F_List(), cText_Now), c.expected) << c.name;
    }
}
