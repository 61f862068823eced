// The joined lines of the hosts file's section, kept between rewrites, against the lines joined anew each time:
// whatever the entries did between two rewrites, the kept join must be the fresh one.

#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_section_lines.h"
#include "core/errors.h"
#include "core/record_number.h"

#include <QList>
#include <cstddef>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <cstdlib>
#include <new>

namespace {

class Hosts_Section_Lines : public ::testing::Test
{
protected:
    // A new entry, as the hosts list makes one (a change is a new copy).
    const TData_Host_Manager* F_New(const QString& xcDomain, bool xcIs_Use = true)
    {
        auto entry = std::make_unique<TData_Host_Manager>();
        entry->_IP = QStringLiteral("10.0.0.%1").arg(fMade.size() % 250);
        entry->_Domain = xcDomain;
        entry->_Is_Use = xcIs_Use;
        fMade.push_back(std::move(entry));
        return fMade.back().get();
    }

    // A record that is no hosts entry gives no line.
    static QByteArray F_Fresh_Join(const QList<const TData_Work_Mother*>& xcRecords)
    {
        QByteArray lines;
        for (auto record = xcRecords.crbegin(); record != xcRecords.crend(); ++record) {
            if (const TData_Host_Manager* entry = F_As_Host_Entry(*record)) {
                lines += F_Hosts_Entry_Line_Bytes(*entry);
            }
        }
        return lines;
    }

    std::deque<std::unique_ptr<TData_Host_Manager>> fMade;
};

TEST_F(Hosts_Section_Lines, Every_Change_Gives_The_Lines_A_Fresh_Join_Gives)
{
    QList<const TData_Work_Mother*> entries;
    TData_Work_Mother stranger;
    for (int index = 0; index < 6; ++index) {
        entries << F_New(QStringLiteral("site%1.test").arg(index));
    }
    struct TStep
    {
        const char* _Name;
        std::function<void()> _Change;
    };
    const TStep steps[] = {
        {"the first join", [] {}},
        {"nothing changed", [] {}},
        {"an entry added at the end", [&] { entries << F_New(QStringLiteral("added.test")); }},
        {"an entry in the middle switched off",
         [&] { entries[3] = F_New(F_As_Host_Entry(entries[3])->_Domain, false); }},
        {"a record that is no hosts entry added", [&] { entries.insert(1, &stranger); }},
        {"the first entry deleted", [&] { entries.removeFirst(); }},
        {"the last entry deleted", [&] { entries.removeLast(); }},
        {"an entry in the middle deleted", [&] { entries.removeAt(2); }},
        {"the first and the last entries changed", [&] {
             entries.first() = F_New(QStringLiteral("first.test"));
             entries.last() = F_New(QStringLiteral("last.test"));
         }},
        {"two entries swapped", [&] { entries.swapItemsAt(0, 1); }},
        {"the file's last line longer (the rest before it moves)",
         [&] { entries.first() = F_New(QStringLiteral("a-much-longer-name-than-before.test")); }},
        {"the file's first line longer (nothing before it moves)",
         [&] { entries.last() = F_New(QStringLiteral("another-much-longer-name.test")); }},
        {"more lines at once than the room on either side", [&] {
             for (int index = 0; index < 3000; ++index) {
                 entries << F_New(QStringLiteral("bulk%1.test").arg(index));
             }
         }},
        {"an entry in the middle of many switched off", [&] { entries[1500] = F_New(QStringLiteral("off.test"), false); }},
        {"many entries deleted from the middle", [&] { entries.remove(100, 2500); }},
        {"every entry deleted", [&] { entries.clear(); }},
        {"entries added to an empty list", [&] { entries << F_New(QStringLiteral("again.test")) << F_New(QStringLiteral("more.test")); }},
    };
    TvnHosts_Section_Lines section;
    for (const TStep& step : steps) {
        step._Change();
        EXPECT_EQ(section.F_Lines(entries), F_Fresh_Join(entries)) << step._Name;
    }
    section.P_Forget();
    EXPECT_EQ(section.F_Lines(entries), F_Fresh_Join(entries)) << "forgotten, then joined anew";
}

// Lines joined in parts, the newest records' first, are the lines of one join: the join that follows makes none,
// whatever the parts' sizes and the count expected (room outgrown included). A part that does not follow the lines
// kept joins nothing and forgets them, so that the next join makes every line.
TEST_F(Hosts_Section_Lines, Lines_Joined_In_Parts_Are_The_Lines_Of_One_Join)
{
    QList<const TData_Work_Mother*> entries;
    TData_Work_Mother stranger;
    for (int index = 0; index < 5000; ++index) {
        entries << F_New(QStringLiteral("part%1.example").arg(index));
        if (index == 2500) {
            entries << &stranger;
        }
    }
    entries[10] = F_New(QStringLiteral("left out"));
    const auto all = static_cast<std::size_t>(entries.size());
    struct TParts_Case
    {
        const char* _Name;
        std::size_t _Part;
        std::size_t _Expected;
    };
    const TParts_Case cases[] = {
        {"parts of one record", 1, all},
        {"parts of 1024 records", 1024, all},
        {"one part of all", all, all},
        {"more records than expected, past the room taken", 700, 100},
    };
    for (const TParts_Case& c : cases) {
        TvnHosts_Section_Lines section;
        for (std::size_t joined = 0; joined < all;) {
            const std::size_t count = std::min(c._Part, all - joined);
            const QList<const TData_Work_Mother*> part =
                entries.mid(static_cast<qsizetype>(all - joined - count), static_cast<qsizetype>(count));
            ASSERT_TRUE(section.F_Join_Below(part, joined, c._Expected)) << c._Name;
            joined += count;
        }
        EXPECT_EQ(section.F_Lines(entries), F_Fresh_Join(entries)) << c._Name;
        EXPECT_EQ(section.aLines_Made(), 0) << c._Name << ": every line was joined";
        ASSERT_EQ(section.F_Left_Out().size(), 1U) << c._Name;
        EXPECT_EQ(section.F_Left_Out().front()._Domain, QStringLiteral("left out")) << c._Name;
    }

    TvnHosts_Section_Lines section;
    ASSERT_TRUE(section.F_Join_Below(entries.mid(entries.size() - 10), 0, all));
    EXPECT_FALSE(section.F_Join_Below(entries.mid(entries.size() - 30, 10), 20, all)) << "a part that skips records";
    EXPECT_FALSE(section.aIs_Kept());
    EXPECT_EQ(section.F_Lines(entries), F_Fresh_Join(entries));
    EXPECT_EQ(section.aLines_Made(), static_cast<qsizetype>(all) - 2) << "every line made, but the stranger's and the left-out one";
}

TEST_F(Hosts_Section_Lines, Lines_Past_The_Bound_Are_Refused_And_Every_Kept_Line_Is_Forgotten)
{
    // Every line of these entries takes the same bytes: the bound holds three of them.
    QList<const TData_Work_Mother*> entries;
    for (int index = 0; index < 3; ++index) {
        entries << F_New(QStringLiteral("site%1.test").arg(index));
    }
    const qsizetype bound = F_Fresh_Join(entries).size();
    struct TStep
    {
        const char* _Name;
        std::function<void()> _Change;
        bool _Is_Refused;
    };
    const TStep steps[] = {
        {"three lines, just the bound", [] {}, false},
        {"a fourth line added on top", [&] { entries << F_New(QStringLiteral("site3.test")); }, true},
        {"back to three lines after a refusal", [&] { entries.removeLast(); }, false},
        {"a line in the middle made longer", [&] { entries[1] = F_New(QStringLiteral("site-longer.test")); }, true},
        {"the longer line made short again", [&] { entries[1] = F_New(QStringLiteral("siteX.test")); }, false},
    };
    TvnHosts_Section_Lines section(bound);
    for (const TStep& step : steps) {
        step._Change();
        if (step._Is_Refused) {
            EXPECT_THROW(section.F_Lines(entries), EFile_Error) << step._Name;
            EXPECT_TRUE(section.F_Line(0).isEmpty()) << step._Name;
            continue;
        }
        EXPECT_EQ(section.F_Lines(entries), F_Fresh_Join(entries)) << step._Name;
    }
    // After a refusal nothing was kept: every line is made again.
    entries.removeLast();
    EXPECT_THROW(section.F_Lines(entries + QList<const TData_Work_Mother*>{F_New(QStringLiteral("a.test")),
                                                                            F_New(QStringLiteral("b.test"))}),
                 EFile_Error);
    EXPECT_EQ(section.F_Lines(entries), F_Fresh_Join(entries));
    EXPECT_EQ(section.aLines_Made(), 2);
}

}  // namespace

namespace {

// A line is kept for a record, not for the memory it lies in: a record freed and another made in the same memory
// (as the allocator readily does) is a new record whose line is made.
TEST(Hosts_Section_Lines_Match, A_Record_Made_Where_A_Freed_One_Lay_Gets_Its_Own_Line)
{
    TData_Host_Manager kept;
    kept._IP = QStringLiteral("10.0.0.1");
    kept._Domain = QStringLiteral("kept.test");
    alignas(TData_Host_Manager) std::byte memory[sizeof(TData_Host_Manager)];
    auto* freed = new (memory) TData_Host_Manager;
    freed->_IP = QStringLiteral("10.0.0.2");
    freed->_Domain = QStringLiteral("freed.test");
    freed->_Is_Use = true;
    TvnHosts_Section_Lines section;
    EXPECT_EQ(section.F_Lines({&kept, freed}), F_Hosts_Entry_Line_Bytes(*freed) + F_Hosts_Entry_Line_Bytes(kept));
    freed->~TData_Host_Manager();
    auto* added = new (memory) TData_Host_Manager;
    added->_IP = QStringLiteral("10.0.0.3");
    added->_Domain = QStringLiteral("added.test");
    ASSERT_EQ(static_cast<void*>(added), static_cast<void*>(freed));
    EXPECT_EQ(section.F_Lines({&kept, added}), F_Hosts_Entry_Line_Bytes(*added) + F_Hosts_Entry_Line_Bytes(kept));
    EXPECT_EQ(section.aLines_Made(), 1);
    added->~TData_Host_Manager();
}

}  // namespace

namespace {

// Numbers take 4 bytes and repeat once the run has made 2^32 - 1 records: from then on a kept line may belong to an
// older record of the same number, and every join makes every line. Run in a child process, which alone goes past
// the end of the numbers.
TEST(Hosts_Section_Lines_Match, Once_Numbers_Repeat_A_Record_Of_A_Kept_Number_Gets_Its_Own_Line)
{
    const auto entry = [](const char* xcDomain) {
        auto made = std::make_unique<TData_Host_Manager>();
        made->_IP = QStringLiteral("10.0.0.1");
        made->_Domain = QLatin1String(xcDomain);
        return made;
    };
    EXPECT_EXIT(
        {
            TvnHosts_Section_Lines section;
            const auto before = entry("before.test");
            section.F_Lines({before.get()});
            TvnRecord_Number::P_Skip((quint64{1} << 32) - 1);
            const auto after = entry("after.test");
            if (after->_Record_Number.aValue() != before->_Record_Number.aValue() ||
                TvnRecord_Number::F_Are_Unique()) {
                std::_Exit(2);
            }
            // _Exit: the forked child ends with no checks at exit, which would see its parent's threads' memory as lost.
            std::_Exit(section.F_Lines({after.get()}) == F_Hosts_Entry_Line_Bytes(*after) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
