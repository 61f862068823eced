/*
 * Checks a tree that maps names to list positions, through insertion, lookup, deletion and
 * clearing. The caller supplies the position on insertion, and a deletion shifts the later
 * positions down, so the tree stays in step with a list that closes its gaps. A lookup that finds
 * nothing gives -1.
 */
#include "core/formats/balanced_tree.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

TEST(Balanced_Tree, A_Name_Keeps_Its_First_Position)
{
    TBalanced_Tree tree;
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("a")), -1);
    EXPECT_TRUE(tree.F_Insert(QStringLiteral("a"), 0));
    EXPECT_TRUE(tree.F_Insert(QStringLiteral("b"), 1));
    // A second insertion of the same name is refused and must not overwrite position 0 with 2.
    EXPECT_FALSE(tree.F_Insert(QStringLiteral("a"), 2));
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("a")), 0);
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("b")), 1);
}

TEST(Balanced_Tree, Names_Are_Compared_Exactly)
{
    TBalanced_Tree tree;
    // Names differing only in case or by a trailing blank are separate, and the empty name is a
    // name like the others.
    const QStringList names = {QStringLiteral("Name"), QStringLiteral("name"), QStringLiteral("NAME"),
                               QStringLiteral("이름"), QStringLiteral(""), QStringLiteral("name ")};
    for (int position = 0; position < names.size(); ++position) {
        EXPECT_TRUE(tree.F_Insert(names.at(position), position)) << position;
    }
    for (int position = 0; position < names.size(); ++position) {
        EXPECT_EQ(tree.F_Index_Of(names.at(position)), position) << position;
    }
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("nAme")), -1);
}

TEST(Balanced_Tree, Deleting_Lowers_The_Positions_Above_The_Deleted_One)
{
    TBalanced_Tree tree;
    // The names are not in alphabetical order, so the positions to be lowered do not follow the
    // order of the names.
    const QStringList names = {QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                               QStringLiteral("e")};
    for (int position = 0; position < names.size(); ++position) {
        tree.F_Insert(names.at(position), position);
    }
    // "b" held position 1, so "a", "c" and "e" move from 2, 3 and 4 to 1, 2 and 3, while "d" stays
    // at 0. The two failed deletions that follow must not shift anything again.
    EXPECT_TRUE(tree.F_Delete(QStringLiteral("b")));
    EXPECT_FALSE(tree.F_Delete(QStringLiteral("b")));
    EXPECT_FALSE(tree.F_Delete(QStringLiteral("x")));
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("b")), -1);
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("d")), 0);
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("a")), 1);
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("c")), 2);
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("e")), 3);
}

// Many insertions and deletions in a shuffled order keep every remaining name findable at its position.
TEST(Balanced_Tree, Stays_Consistent_Through_Many_Insertions_And_Deletions)
{
    QStringList names;
    for (int number = 0; number < 500; ++number) {
        names.append(QStringLiteral("member_%1").arg(number));
    }
    // The fixed seed repeats the same order on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(20131219);
    std::shuffle(names.begin(), names.end(), random);
    TBalanced_Tree tree;
    for (int position = 0; position < names.size(); ++position) {
        ASSERT_TRUE(tree.F_Insert(names.at(position), position));
    }
    QStringList members = names;  // the members in position order, as an order-keeping list would hold them
    // The first 300 positions are deleted, in an order of their own. The 200 names left therefore
    // shift each time one is removed, and those from 300 to 499 end at 0 to 199.
    QStringList doomed = names.mid(0, 300);
    std::shuffle(doomed.begin(), doomed.end(), random);
    // The list drops the same name as the tree and closes the gap, which makes it the reference
    // for the positions.
    for (const QString& name : doomed) {
        ASSERT_TRUE(tree.F_Delete(name)) << name.toStdString();
        members.removeOne(name);
    }
    for (int position = 0; position < members.size(); ++position) {
        EXPECT_EQ(tree.F_Index_Of(members.at(position)), position) << members.at(position).toStdString();
    }
    for (const QString& name : doomed) {
        EXPECT_EQ(tree.F_Index_Of(name), -1) << name.toStdString();
    }
}

TEST(Balanced_Tree, Clear_Empties_The_Tree_And_The_Root_Level_Is_Reported)
{
    TBalanced_Tree tree;
    EXPECT_EQ(tree.F_Counters(), QStringLiteral("Balanced tree root node level is 0"));
    for (int position = 0; position < 7; ++position) {
        tree.F_Insert(QString::number(position), position);
    }
    // Seven names inserted in ascending order would form a chain seven deep without balancing.
    // Three levels hold exactly 1 + 2 + 4 = 7.
    EXPECT_EQ(tree.F_Counters(), QStringLiteral("Balanced tree root node level is 3"));
    tree.Clear();
    EXPECT_EQ(tree.F_Counters(), QStringLiteral("Balanced tree root node level is 0"));
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("3")), -1);
    // After clearing, a former name counts as new. Its position is the 9 given here, even though
    // the tree holds nothing else.
    EXPECT_TRUE(tree.F_Insert(QStringLiteral("3"), 9));
    EXPECT_EQ(tree.F_Index_Of(QStringLiteral("3")), 9);
}
