// Records that share an id (a table whose ids are not unique): the id finds the first of them, a delete by the id
// takes the last of them, and the id then finds the one left, until none is.

#include "lists/object_list.h"

#include "core/data_classes.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TData_Work_Mother* F_Append(TvnObjectList& xvList, const char* xcUnique_ID)
{
    auto data = std::make_unique<TData_Work_Mother>();
    data->_Unique_ID = QLatin1String(xcUnique_ID);
    return xvList.F_Append(std::move(data));
}

TEST(Object_List_Unique_ID, Shared_Ids_Find_The_First_And_Delete_The_Last)
{
    TvnObjectList list;
    TData_Work_Mother* first = F_Append(list, "7");
    F_Append(list, "8");
    F_Append(list, "7");
    EXPECT_EQ(list.FF_Data_By_Unique_ID(QStringLiteral("7")), first);

    ASSERT_TRUE(list.FF_Delete_OJ_Data_By_Unique_ID(QStringLiteral("7")));
    EXPECT_EQ(list.F_Count(), 2);
    EXPECT_EQ(list.FF_Data_By_Unique_ID(QStringLiteral("7")), first) << "the last of the two was deleted";

    ASSERT_TRUE(list.FF_Delete_OJ_Data_By_Unique_ID(QStringLiteral("7")));
    EXPECT_EQ(list.FF_Data_By_Unique_ID(QStringLiteral("7")), nullptr);
    EXPECT_FALSE(list.FF_Delete_OJ_Data_By_Unique_ID(QStringLiteral("7")));
    EXPECT_NE(list.FF_Data_By_Unique_ID(QStringLiteral("8")), nullptr);

    list.PP_Free_o_List();
    EXPECT_EQ(list.FF_Data_By_Unique_ID(QStringLiteral("8")), nullptr);
}

}  // namespace
