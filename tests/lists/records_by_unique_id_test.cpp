// The id table of an object list: every named record stays found through growth and removals (a removal moves the
// records of its run back, so none is lost behind the hole), a second record of an id is refused or replaces the
// first only when asked, and a record that is not the named one removes nothing. A list whose ids grow along it is
// searched in place, whatever the steps between its ids, with a fill's records before it; the first record out of
// that order has every record named in the table, found as before. Many ids found at once find the same.

#include "lists/records_by_unique_id.h"

#include "core/data_classes.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <memory>
#include <random>
#include <vector>

namespace {

std::unique_ptr<TData_Work_Mother> F_Record(const QString& xcUnique_ID)
{
    auto data = std::make_unique<TData_Work_Mother>();
    data->_Unique_ID = xcUnique_ID;
    return data;
}

TEST(Records_By_Unique_ID, Every_Record_Stays_Found_Through_Growth_And_Removals)
{
    // Small tables without reserve: the growth and long runs of neighbours are both worked hard.
    std::vector<std::unique_ptr<TData_Work_Mother>> records;
    for (int index = 0; index < 3000; ++index) {
        records.push_back(F_Record(QString::number(1700000000 + index * 7)));
    }
    TvnRecords_By_Unique_ID table;
    std::map<QString, TData_Work_Mother*> expected;
    for (const auto& record : records) {
        ASSERT_TRUE(table.F_Add_If_New(record.get()));
        expected[record->_Unique_ID] = record.get();
    }
    std::mt19937 random(7);
    std::vector<std::size_t> order(records.size());
    for (std::size_t index = 0; index < order.size(); ++index) {
        order[index] = index;
    }
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t step = 0; step < order.size() * 2 / 3; ++step) {
        const TData_Work_Mother* removed = records[order[step]].get();
        table.P_Remove(removed);
        expected.erase(removed->_Unique_ID);
    }

    EXPECT_EQ(table.F_Count(), expected.size());
    for (const auto& record : records) {
        const auto found = expected.find(record->_Unique_ID);
        EXPECT_EQ(table.F_Find(record->_Unique_ID.F_Text()), found == expected.end() ? nullptr : found->second)
            << qPrintable(record->_Unique_ID.F_Text());
    }
}

TEST(Records_By_Unique_ID, A_Second_Record_Of_An_Id_Is_Named_Only_When_Set)
{
    TvnRecords_By_Unique_ID table;
    const auto first = F_Record(QStringLiteral("42"));
    const auto second = F_Record(QStringLiteral("42"));

    ASSERT_TRUE(table.F_Add_If_New(first.get()));
    EXPECT_FALSE(table.F_Add_If_New(second.get()));
    EXPECT_EQ(table.F_Find(u"42"), first.get());

    table.P_Remove(second.get());
    EXPECT_EQ(table.F_Find(u"42"), first.get()) << "a record that is not the named one removed the id";

    table.P_Set(second.get());
    EXPECT_EQ(table.F_Find(u"42"), second.get());
    EXPECT_EQ(table.F_Count(), 1U);

    table.P_Remove(second.get());
    EXPECT_EQ(table.F_Find(u"42"), nullptr);
    EXPECT_EQ(table.F_Count(), 0U);
}

TEST(Records_By_Unique_ID, An_Empty_Or_Cleared_Table_Finds_Nothing)
{
    TvnRecords_By_Unique_ID table;
    EXPECT_EQ(table.F_Find(u"1"), nullptr);
    const auto record = F_Record(QStringLiteral("1"));
    table.P_Remove(record.get());

    table.P_Reserve(100);
    ASSERT_TRUE(table.F_Add_If_New(record.get()));
    table.P_Clear();
    EXPECT_EQ(table.F_Find(u"1"), nullptr);
    EXPECT_EQ(table.F_Count(), 0U);
    EXPECT_TRUE(table.F_Add_If_New(record.get()));
}

// A list of the ids, each added as a list adds it: the oldest of them read by a fill (newest first), the rest
// appended.
struct TList_With_Fill
{
    TvnRecords_By_Unique_ID::TRecords _List;
    TvnRecords_By_Unique_ID::TRecords _Read;
    TvnRecords_By_Unique_ID _Table{_List};

    TList_With_Fill(const std::vector<QString>& xcIDs, std::size_t xcRead)
    {
        _Table.P_Set_Read(&_Read);
        for (std::size_t index = xcIDs.size() - xcRead; index < xcIDs.size(); ++index) {
            P_Append(xcIDs[index]);
        }
        for (std::size_t index = xcIDs.size() - xcRead; index-- > 0;) {
            P_Read(xcIDs[index]);
        }
    }
    bool P_Append(const QString& xcID)
    {
        _List.push_back(F_Record(xcID));
        return _Table.F_Add_If_New(_List.back().get());
    }
    bool P_Read(const QString& xcID)
    {
        _Read.push_back(F_Record(xcID));
        return _Table.F_Add_If_New(_Read.back().get());
    }
};

std::vector<QString> F_IDs(const std::vector<qint64>& xcNumbers)
{
    std::vector<QString> ids;
    for (const qint64 number : xcNumbers) {
        ids.push_back(QString::number(number));
    }
    return ids;
}

TEST(Records_By_Unique_ID, Growing_Ids_Are_Found_In_The_List_And_The_Fill_Whatever_Their_Steps)
{
    std::vector<qint64> even;
    std::vector<qint64> doubling;
    std::vector<qint64> clustered;
    for (qint64 index = 0; index < 500; ++index) {
        even.push_back(1387463400 + index);
        doubling.push_back((qint64{1} << (index % 59)) + index);
        clustered.push_back(index < 490 ? 1000 + index : 999999999999999999 - 500 + index);
    }
    std::sort(doubling.begin(), doubling.end());
    doubling.erase(std::unique(doubling.begin(), doubling.end()), doubling.end());
    const std::vector<std::vector<qint64>> cases{even, doubling, clustered, {0}, {0, 1}, {5, 9, 10, 11, 300}};
    for (const auto& numbers : cases) {
        for (const std::size_t read : {std::size_t{0}, numbers.size() / 2, numbers.size() - 1}) {
            TList_With_Fill list(F_IDs(numbers), read);
            ASSERT_TRUE(list._Table.F_Is_In_Order());
            EXPECT_EQ(list._Table.F_Count(), numbers.size());
            for (const auto* records : {&list._List, &list._Read}) {
                for (const auto& record : *records) {
                    EXPECT_EQ(list._Table.F_Find(record->_Unique_ID.F_Text()), record.get())
                        << qPrintable(record->_Unique_ID.F_Text()) << " of " << numbers.size() << ", read " << read;
                }
            }
            for (const qint64 number : numbers) {
                if (!std::binary_search(numbers.begin(), numbers.end(), number + 1)) {
                    EXPECT_EQ(list._Table.F_Find(QString::number(number + 1)), nullptr) << number + 1;
                }
            }
        }
    }
}

TEST(Records_By_Unique_ID, Texts_That_Only_Read_As_A_Number_Find_Nothing)
{
    TList_With_Fill list(F_IDs({7, 10, 123}), 1);
    for (const char16_t* text : {u"0123", u"+123", u"123 ", u" 123", u"12a", u"", u"-7", u"1230", u"0007"}) {
        EXPECT_EQ(list._Table.F_Find(text), nullptr) << QString::fromUtf16(text).toStdString();
    }
    EXPECT_NE(list._Table.F_Find(u"123"), nullptr);
    EXPECT_NE(list._Table.F_Find(u"7"), nullptr);
}

TEST(Records_By_Unique_ID, The_First_Id_Out_Of_Order_Names_Every_Record_In_The_Table)
{
    struct TCase
    {
        const char* _Name;
        bool _Is_Read;  // the record comes with the fill, else it is appended
        QString _ID;
        bool _Is_New;
    };
    const std::vector<TCase> cases{
        {"not above the last", false, QStringLiteral("15"), true},
        {"the last's id again", false, QStringLiteral("40"), false},
        {"a leading zero", false, QStringLiteral("041"), true},
        {"no number", false, QStringLiteral("host"), true},
        {"Korean", false, QStringLiteral("호스트"), true},
        {"read, not below the oldest", true, QStringLiteral("25"), true},
        {"read, the oldest's id again", true, QStringLiteral("10"), false},
        {"read, no number", true, QStringLiteral("x9"), true},
    };
    for (const TCase& xcCase : cases) {
        TList_With_Fill list(F_IDs({10, 20, 30, 40}), 2);
        const bool is_New = xcCase._Is_Read ? list.P_Read(xcCase._ID) : list.P_Append(xcCase._ID);
        EXPECT_EQ(is_New, xcCase._Is_New) << xcCase._Name;
        EXPECT_FALSE(list._Table.F_Is_In_Order()) << xcCase._Name;
        // A second record of an id is not named: the id finds the first.
        const TData_Work_Mother* added = (xcCase._Is_Read ? list._Read : list._List).back().get();
        for (const auto* records : {&list._List, &list._Read}) {
            for (const auto& record : *records) {
                const TData_Work_Mother* found = list._Table.F_Find(record->_Unique_ID.F_Text());
                if (record.get() == added && !xcCase._Is_New) {
                    ASSERT_NE(found, nullptr) << xcCase._Name;
                    EXPECT_NE(found, added) << xcCase._Name;
                } else {
                    EXPECT_EQ(found, record.get()) << xcCase._Name << " " << qPrintable(record->_Unique_ID.F_Text());
                }
            }
        }
        EXPECT_EQ(list._Table.F_Count(), xcCase._Is_New ? 5U : 4U) << xcCase._Name;
        list._Table.P_Clear();
        EXPECT_TRUE(list._Table.F_Is_In_Order()) << xcCase._Name;
    }
}

// Many ids found at once (a header sort's) find exactly what each finds alone: in a list of ids running on without
// gaps, with steps, with a long run then a jump (a list's entries imported at once, then added later), with a fill's
// records before it, and in the table; ids of no record, texts that are no number and a second batch after the list
// changed (its samples then no longer its own) among them.
TEST(Records_By_Unique_ID, Ids_Found_Together_Find_What_Each_Finds_Alone)
{
    // The numbers made of 0 to 2999, in order, each once.
    const auto numbers_Of = [](const std::function<qint64(qint64)>& xcNumber) {
        std::vector<qint64> numbers(3000);
        std::iota(numbers.begin(), numbers.end(), 0);
        std::transform(numbers.begin(), numbers.end(), numbers.begin(), xcNumber);
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        return numbers;
    };
    const std::vector<qint64> running = numbers_Of([](qint64 xcIndex) { return 1387463400 + xcIndex; });
    const std::vector<qint64> stepping =
        numbers_Of([](qint64 xcIndex) { return 1000 + xcIndex * 7 + (xcIndex % 5) * (xcIndex % 3); });
    const std::vector<qint64> jumping = numbers_Of(
        [](qint64 xcIndex) { return xcIndex < 2990 ? 1387463400 + xcIndex : 1796000000 + xcIndex * 13; });
    const auto find_Together = [](const TvnRecords_By_Unique_ID& xcTable, const std::vector<QString>& xcIDs) {
        std::vector<TvnCompact_Text> texts(xcIDs.begin(), xcIDs.end());
        std::vector<const TvnCompact_Text*> ids;
        for (const TvnCompact_Text& text : texts) {
            ids.push_back(&text);
        }
        std::vector<TData_Work_Mother*> found(ids.size(), reinterpret_cast<TData_Work_Mother*>(1));
        xcTable.P_Find_Each(ids, found);
        return found;
    };
    for (const auto& numbers : {running, stepping, jumping}) {
        for (const std::size_t read : {std::size_t{0}, numbers.size() / 3}) {
            for (const bool is_Table : {false, true}) {
                TList_With_Fill list(F_IDs(numbers), read);
                if (is_Table) {
                    list.P_Append(QStringLiteral("host"));
                }
                ASSERT_EQ(list._Table.F_Is_In_Order(), !is_Table);
                // Every id, one of no record after each, and texts that only read as a number, shuffled.
                std::vector<QString> ids;
                for (const qint64 number : numbers) {
                    ids.push_back(QString::number(number));
                    ids.push_back(QString::number(number + 1));
                }
                for (const char* text : {"0123", "", "-7", "12a", "99999999999999999999", "host"}) {
                    ids.push_back(QString::fromLatin1(text));
                }
                std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
                for (int batch = 0; batch < 2; ++batch) {
                    SCOPED_TRACE(testing::Message() << numbers.size() << " ids, read " << read
                                                    << (is_Table ? ", in the table" : ", in order") << ", batch " << batch);
                    const std::vector<TData_Work_Mother*> found = find_Together(list._Table, ids);
                    for (std::size_t index = 0; index < ids.size(); ++index) {
                        EXPECT_EQ(found[index], list._Table.F_Find(ids[index])) << qPrintable(ids[index]);
                    }
                    EXPECT_GE(ids.size() - static_cast<std::size_t>(std::count(found.begin(), found.end(), nullptr)),
                              numbers.size() - 1)
                        << "every record's id finds it";
                    // The list changes between the batches: one record more at its end, its first gone.
                    list.P_Append(QString::number(numbers.back() + 1000));
                    ids.push_back(QString::number(numbers.back() + 1000));
                    if (!is_Table) {
                        list._List.erase(list._List.begin());
                    }
                }
            }
        }
    }
}

}  // namespace
