// A header sort's keys, made once a row, order texts exactly as the comparison without case orders them, and
// numbers as numbers.

#include "controls/views/sort_key.h"

#include <QStringList>
#include <algorithm>
#include <numeric>
#include <vector>
#include <gtest/gtest.h>

namespace {

int F_Sign(int xcValue)
{
    return xcValue < 0 ? -1 : (xcValue > 0 ? 1 : 0);
}

TEST(Sort_Key, Texts_Compare_As_The_Comparison_Without_Case)
{
    // Letters of several scripts with and without case, sharp s and its capital, dotted and dotless i, Korean,
    // letters outside the basic plane with case (Deseret) and without (mathematical), prefixes and the empty text.
    const QStringList texts{QString(),
                            QStringLiteral("a"),
                            QStringLiteral("A"),
                            QStringLiteral("ab"),
                            QStringLiteral("aB"),
                            QStringLiteral("abc"),
                            QStringLiteral("b"),
                            QStringLiteral("_"),
                            QStringLiteral("Ä"),
                            QStringLiteral("ä"),
                            QStringLiteral("ß"),
                            QStringLiteral("ẞ"),
                            QStringLiteral("ss"),
                            QStringLiteral("İ"),
                            QStringLiteral("ı"),
                            QStringLiteral("Σ"),
                            QStringLiteral("ς"),
                            QStringLiteral("σ"),
                            QStringLiteral("호스트"),
                            QStringLiteral("호"),
                            QStringLiteral("\U00010400"),
                            QStringLiteral("\U00010428"),
                            QStringLiteral("x\U00010400"),
                            QStringLiteral("X\U00010428y"),
                            QStringLiteral("\U0001D400"),
                            QStringLiteral("\uFF21"),
                            QStringLiteral("\uFF41"),
                            QStringLiteral("10.0.0.2"),
                            QStringLiteral("10.0.0.10"),
                            QStringLiteral("HOST.example.com"),
                            QStringLiteral("host.Example.COM")};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            SCOPED_TRACE(qPrintable(a + QStringLiteral(" | ") + b));
            TvnSort_Keys keys(TvnSort_Keys::TKind::Text);
            keys.P_Add_Text(a);
            keys.P_Add_Text(b);
            EXPECT_EQ(F_Sign(keys.F_Compare(0, 1)), F_Sign(a.compare(b, Qt::CaseInsensitive)));
        }
    }
}

TEST(Sort_Key, Numbers_Compare_As_Numbers)
{
    const qint64 numbers[] = {-5, 0, 9, 10, 1000, 1000000, 4000000000LL};
    for (const qint64 a : numbers) {
        for (const qint64 b : numbers) {
            TvnSort_Keys keys(TvnSort_Keys::TKind::Number);
            keys.P_Add_Number(a);
            keys.P_Add_Number(b);
            EXPECT_EQ(F_Sign(keys.F_Compare(0, 1)), a < b ? -1 : (a > b ? 1 : 0));
        }
    }
}

// The indexes of the texts as a stable sort by the comparison without case orders them.
std::vector<int> F_Stable_Order(const QStringList& xcTexts, bool xcIs_Descending)
{
    std::vector<int> order(static_cast<size_t>(xcTexts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int xcA, int xcB) {
        const int compared = xcTexts[xcA].compare(xcTexts[xcB], Qt::CaseInsensitive);
        return xcIs_Descending ? compared > 0 : compared < 0;
    });
    return order;
}

}  // namespace

// The order of a column of keys, as a stable sort by the comparison without case orders the texts, ascending and
// descending, equal texts keeping their order: a column of Latin-1 texts alone (kept a byte a unit), one widened by
// a later text (µ folds outside Latin-1), and one with letters outside the basic plane.
TEST(Sort_Keys, A_Columns_Order_Is_The_Stable_Order_Of_Its_Texts_Without_Case)
{
    const QList<QStringList> columns{
        {"b.test", "A.test", "a.TEST", "", "10.0.0.10", "10.0.0.2", "ÿ", "Ä", "ä", "b.TEST", "z"},
        {"b.test", "A.test", "a.TEST", "Ä", "µ", "Μ", "ä", "호스트", "b.TEST", "ß", "SS"},
        {"x\U00010400", "X\U00010428", "b", "\U0001D400", "B", "x", "\uFF21", "\uFF41"}};
    for (const QStringList& texts : columns) {
        TvnSort_Keys keys(TvnSort_Keys::TKind::Text);
        for (const QString& text : texts) {
            keys.P_Add_Text(text);
        }
        for (const bool is_Descending : {false, true}) {
            SCOPED_TRACE(qPrintable(texts.join(QLatin1Char(' ')) + (is_Descending ? " descending" : " ascending")));
            EXPECT_EQ(keys.F_Order(is_Descending), F_Stable_Order(texts, is_Descending));
        }
    }
}

TEST(Sort_Keys, Numbers_Beyond_32_Bits_Keep_Their_Order_With_The_Smaller_Ones)
{
    const std::vector<qint64> numbers{7, -3, 4000000000LL, 7, 0, -5000000000LL, 12};
    TvnSort_Keys keys(TvnSort_Keys::TKind::Number);
    for (const qint64 number : numbers) {
        keys.P_Add_Number(number);
    }
    keys.P_Add_Number_Text(QStringLiteral(" 1,234 "));
    EXPECT_EQ(keys.F_Order(false), (std::vector<int>{5, 1, 4, 0, 3, 6, 7, 2}));
    EXPECT_EQ(keys.F_Order(true), (std::vector<int>{2, 7, 6, 0, 3, 4, 1, 5})) << "equal numbers keep their order";
}

// A column of many keys, most sharing their first units (addresses of one network with parts of one to three digits,
// domains of one name with numbers of different digit counts, keys longer than the units compared first, equal
// texts in other cases, texts that differ only after a NUL), orders as a stable sort by the comparison without case:
// kept a byte a unit, widened by Korean, and with letters outside the basic plane.
TEST(Sort_Keys, A_Large_Columns_Order_Is_The_Stable_Order_Of_Its_Texts_Without_Case)
{
    QStringList latin1;
    for (int index = 0; index < 1500; ++index) {
        latin1 << QStringLiteral("10.%1.%2.%3").arg(index % 3 * 100 + index % 7).arg(index % 11).arg(index % 256)
               << QStringLiteral("host%1.example.com").arg(index * 37 % 2000)
               << QStringLiteral("http://HOST%1.Example.com/").arg(index * 53 % 20000)
               << QStringLiteral("a-very-long-common-name-%1.example.com").arg(index % 40);
    }
    latin1 << QStringLiteral("ab") << QString(QStringLiteral("ab") + QChar(0)) << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("x"))
           << QString() << QStringLiteral("ÄBC.test") << QStringLiteral("äbc.TEST");
    QStringList korean = latin1;
    QStringList outside = latin1;
    for (int index = 0; index < 300; ++index) {
        korean << QStringLiteral("호스트%1.example.com").arg(index % 17);
        outside << QStringLiteral("x\U00010400%1").arg(index % 13) << QStringLiteral("X\U00010428%1").arg(index % 13);
    }
    for (const QStringList& texts : {latin1, korean, outside}) {
        TvnSort_Keys keys(TvnSort_Keys::TKind::Text);
        for (const QString& text : texts) {
            keys.P_Add_Text(text);
        }
        for (const bool is_Descending : {false, true}) {
            SCOPED_TRACE(testing::Message() << texts.size() << " texts, " << (is_Descending ? "descending" : "ascending"));
            EXPECT_EQ(keys.F_Order(is_Descending), F_Stable_Order(texts, is_Descending));
        }
    }
}

// The number column's texts as numbers: thousands separators and blanks dropped, an empty or unreadable text 0, and
// numbers of different digit counts in the order of their values; equal values keep their order.
TEST(Sort_Keys, A_Number_Columns_Texts_Order_By_Their_Values)
{
    const QStringList texts{"1,000", "200", "30", "", "9,999,999", "abc", " 12 ", "0", "1,000", "12", "4,000,000,000"};
    TvnSort_Keys keys(TvnSort_Keys::TKind::Number);
    for (const QString& text : texts) {
        keys.P_Add_Number_Text(text);
    }
    EXPECT_EQ(keys.F_Order(true), (std::vector<int>{10, 4, 0, 8, 1, 2, 6, 9, 3, 5, 7}));
    EXPECT_EQ(keys.F_Order(false), (std::vector<int>{3, 5, 7, 6, 9, 2, 1, 0, 8, 4, 10}));
}

// Keys that already stand in the order asked for (as a list newest first stands for its number's first click) keep
// it, equal keys included; a key out of place at either end still sorts the whole column; none and one key give their
// own order.
TEST(Sort_Keys, Keys_Already_In_Order_Keep_It_And_One_Out_Of_Place_Sorts_Them)
{
    struct TCase
    {
        const char* _What;
        std::vector<qint64> _Numbers;
        bool _Is_Descending;
        std::vector<int> _Order;
    };
    const std::vector<TCase> cases{
        {"no keys", {}, true, {}},
        {"one key", {5}, false, {0}},
        {"newest first, descending", {9, 7, 7, 3, -2}, true, {0, 1, 2, 3, 4}},
        {"oldest first, ascending", {-2, 3, 7, 7, 9}, false, {0, 1, 2, 3, 4}},
        {"newest first, ascending", {9, 7, 7, 3}, false, {3, 1, 2, 0}},
        {"the last key out of place", {9, 7, 3, 8}, true, {0, 3, 1, 2}},
        {"the first key out of place", {1, 9, 7, 3}, true, {1, 2, 3, 0}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test._What);
        TvnSort_Keys keys(TvnSort_Keys::TKind::Number);
        for (const qint64 number : test._Numbers) {
            keys.P_Add_Number(number);
        }
        EXPECT_EQ(keys.F_Order(test._Is_Descending), test._Order);
    }
}
