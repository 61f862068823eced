// A header sort's keys, made once a row, order texts exactly as the comparison without case orders them, and
// numbers as numbers.

#include "controls/views/sort_key.h"

#include <QStringList>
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
            EXPECT_EQ(F_Sign(TvnSort_Key::F_Text_Without_Case(a).F_Compare(TvnSort_Key::F_Text_Without_Case(b))),
                      F_Sign(a.compare(b, Qt::CaseInsensitive)));
        }
    }
}

TEST(Sort_Key, Numbers_Compare_As_Numbers)
{
    const qint64 numbers[] = {-5, 0, 9, 10, 1000, 1000000, 4000000000LL};
    for (const qint64 a : numbers) {
        for (const qint64 b : numbers) {
            EXPECT_EQ(F_Sign(TvnSort_Key::F_Number(a).F_Compare(TvnSort_Key::F_Number(b))), a < b ? -1 : (a > b ? 1 : 0));
        }
    }
}

}  // namespace
