// Entries stored before whose address or host name fails the hosts file's rule (by an older version, or in a
// database edited by hand), in the hosts list: they stay in the list and the table, the others are written as ever,
// and the user is told once which were left out and why. (Both writers alike: hosts_file_administrator_test.cpp.)

#include "core/language_files.h"
#include "core/words.h"
#include "tests/app/hosts/hosts_list_fixture.h"
#include "tests/app/hosts/hosts_test_texts.h"

#include <gtest/gtest.h>

namespace {

// The hosts list over a table that holds such rows: they stay in the list and the table, the file never holds them.
class Hosts_List_Left_Out : public Hosts_List_Fixture
{
};

TEST_F(Hosts_List_Left_Out, Old_Rows_Stay_In_The_Table_And_Never_Block_A_New_Entry)
{
    P_Load_Shipped_Words(QStringLiteral("Korean"));
    P_Load_Rows(QStringLiteral("(1001, '10.9.9.9', 'http://a.example bank.example #x', '1'),"
                               "(1002, '10.9.9.9', 'z.example' || char(10) || '10.9.9.9 bank.example', '1'),"
                               "(1003, '10.0.0.1', 'http://good.example', '1')"));
    ASSERT_EQ(vntest::F_Messages().F_Texts().size(), 1) << "the load's first rewrite tells the left-out rows";
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().startsWith(F_Word("WD2710")));

    ASSERT_TRUE(fList->F_Add_Entry({QStringLiteral("10.0.0.2"), QStringLiteral("http://added.example")}));
    EXPECT_EQ(vntest::F_Resolved_Names(F_Hosts_Text()),
              (QStringList{"localhost=127.0.0.1", "localhost=::1", "added.example=10.0.0.2", "good.example=10.0.0.1"}));
    EXPECT_EQ(F_Stored(QStringLiteral("_Unique_ID"), 1).size(), 4) << "nothing is deleted from the table";
    EXPECT_EQ(fList->F_Count(), 4);
    EXPECT_EQ(vntest::F_Messages().F_Texts().size(), 1) << "told once, not at every rewrite";
}

}  // namespace
