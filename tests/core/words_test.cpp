/*
 * Checks lookups in the shared word table, whose lines have the form "id=text". The table is
 * global, so each test sets its own before it asks F_Word, which gives an empty text for an
 * unknown id.
 */
#include "core/words.h"

#include <gtest/gtest.h>

TEST(Words, Lookup_Is_Exact_And_The_First_Line_Wins)
{
    P_Set_Word_Table({{QStringLiteral("WD0001"), QStringLiteral("첫째")},
                      {QStringLiteral("WD0002"), QStringLiteral("a=b")},
                      {QStringLiteral("WD0001"), QStringLiteral("둘째")},
                      {QString(), QStringLiteral("no id")},
                      {QStringLiteral("WD00"), QStringLiteral("short")}});
    // An id ends at the first "=": "WD0002" gives "a=b", while "WD0002=a" finds nothing although a
    // stored line begins with it.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("WD0001"), QStringLiteral("첫째")},
        {QStringLiteral("WD0002"), QStringLiteral("a=b")},
        {QStringLiteral("wd0001"), QString()},
        {QStringLiteral("WD000"), QString()},
        {QStringLiteral("WD00011"), QString()},
        {QStringLiteral("WD0003"), QString()},
        {QString(), QString()},
        {QStringLiteral("WD0002=a"), QString()},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(F_Word(id), text) << id.toStdString();
    }
}

TEST(Words, Table_Holds_Lines_In_Order)
{
    P_Set_Word_Table({{QStringLiteral("WD0002"), QStringLiteral("b")},
                      {QStringLiteral("WD0001"), QStringLiteral("a")}});
    EXPECT_EQ(gsList_For_Word, (QStringList{QStringLiteral("WD0002=b"), QStringLiteral("WD0001=a")}));
    // Goes past P_Set_Word_Table to plant a line it would not build; having no separator, it has
    // no id to match.
    gsList_For_Word.append(QStringLiteral("line without a separator"));
    EXPECT_EQ(F_Word(QStringLiteral("line without a separator")), QString());
    P_Set_Word_Table({});
    EXPECT_EQ(F_Word(QStringLiteral("WD0001")), QString());
}
