// The id table of an object list: every named record stays found through growth and removals (a removal moves the
// records of its run back, so none is lost behind the hole), a second record of an id is refused or replaces the
// first only when asked, and a record that is not the named one removes nothing.

#include "lists/records_by_unique_id.h"

#include "core/data_classes.h"

#include <gtest/gtest.h>
#include <map>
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

}  // namespace
