// A record's compact texts: every text reads back exactly as set (from a QString or from UTF-8 bytes), copies and
// moves keep their own texts, and comparing, ordering and hashing agree with QString's for every way a text is kept.

#include "core/compact_text.h"

#include <QHash>
#include <QList>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

struct TText_Case
{
    const char* _Name;
    QString _Text;
    // True when no character lies above U+00FF, which includes the empty text and an embedded NUL.
    bool _Is_Latin1;
};

// The texts sit on both sides of each limit in how a text is kept. In an 8-byte field, 15
// characters at half a byte take 60 bits and 7 Latin-1 characters take 56; one character more of
// either kind no longer fits and is kept apart.
QList<TText_Case> F_Cases()
{
    // Joined in as a QChar, the NUL is a real character inside the text: "a", NUL, "b" has size 3,
    // where code that reads up to a terminator would stop after "a".
    const QChar nul(u'\0');
    return {
        {"empty", QString(), true},
        {"an IPv4 address, the most kept at half a byte each", QStringLiteral("255.255.255.255"), true},
        {"an id of digits", QStringLiteral("1387463400"), true},
        {"every character kept at half a byte", QStringLiteral("0123456789.:-_/"), true},
        {"16 of those characters, kept apart", QStringLiteral("10.100.100.100:8"), true},
        {"an address with one other character", QStringLiteral("10.0.0.1a"), true},
        {"one character", QStringLiteral("x"), true},
        {"7 characters, the most kept in the field's bytes", QStringLiteral("abcdefg"), true},
        {"8 characters, the fewest kept apart", QStringLiteral("abcdefgh"), true},
        {"15 characters", QStringLiteral("abcdefghijklmno"), true},
        {"16 characters", QStringLiteral("abcdefghijklmnop"), true},
        {"a long domain", QStringLiteral("www.a-rather-long-subdomain.example.com"), true},
        {"Latin-1 with accents, short", QStringLiteral("café.été"), true},
        {"Latin-1 with accents, long", QStringLiteral("ÿ-àéîõü-ÀÉÎÕÜ-ñç.example"), true},
        {"Korean", QStringLiteral("한국.example"), false},
        {"one character beyond Latin-1", QStringLiteral("Ā"), false},
        {"a surrogate pair", QString::fromUcs4(U"a\U0001F600b"), false},
        {"an embedded NUL, short", QStringLiteral("a") + nul + QStringLiteral("b"), true},
        {"an embedded NUL, long", QStringLiteral("0123456789") + nul + QStringLiteral("0123456789"), true},
        {"an embedded NUL beside Korean", QStringLiteral("한") + nul + QStringLiteral("국"), false},
        {"an embedded NUL among digits", QStringLiteral("1") + nul + QStringLiteral("2"), true},
        {"Latin-1 beyond the longest length kept beside the address", QString(70000, QChar(u'd')), true},
        {"UTF-16 beyond the longest length kept beside the address", QString(70000, QChar(u'한')), false},
    };
}

TEST(Compact_Text, Every_Text_Reads_Back_Exactly_From_A_QString_And_From_UTF8)
{
    for (const TText_Case& c : F_Cases()) {
        SCOPED_TRACE(c._Name);
        const TvnCompact_Text text(c._Text);
        EXPECT_EQ(text.F_Text(), c._Text);
        // Sizes count UTF-16 units, as QString does, so the text with the surrogate pair has size
        // 4, not 3.
        EXPECT_EQ(text.size(), c._Text.size());
        EXPECT_EQ(text.isEmpty(), c._Text.isEmpty());
        EXPECT_EQ(text.F_Is_Latin1(), c._Is_Latin1);

        const QByteArray utf8 = c._Text.toUtf8();
        // The length is passed along, so an embedded NUL does not end the text. The byte count is
        // not the character count: "café.été" has 11 bytes but 8 characters, and must still come
        // out as Latin-1.
        const TvnCompact_Text read = TvnCompact_Text::F_From_Utf8(utf8.constData(), utf8.size());
        EXPECT_EQ(read.F_Text(), c._Text);
        EXPECT_EQ(read.F_Is_Latin1(), c._Is_Latin1);
        EXPECT_TRUE(read == text);
    }
}

TEST(Compact_Text, Bytes_That_Are_No_UTF8_Read_As_QString_Reads_Them)
{
    // Some literals are split because a hex escape takes in every hex digit that follows: "\xC3b"
    // would be one escape, not a byte and the letter b.
    const QList<QByteArray> cases = {
        QByteArray("\xC3", 1),          // a lead byte at the end
        QByteArray("a\xC3" "b", 3),     // a lead byte without its follower
        QByteArray("\x80" "abc", 4),    // a follower without its lead
        QByteArray("\xC0\xAF", 2),      // an overlong sequence
        QByteArray("\xFF\xFE", 2),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        // Qt's own decoder supplies the expected text, so the number and place of replacement
        // characters must match it too.
        EXPECT_EQ(TvnCompact_Text::F_From_Utf8(bytes.constData(), bytes.size()).F_Text(), QString::fromUtf8(bytes));
    }
}

TEST(Compact_Text, Copies_And_Moves_Keep_Their_Own_Texts)
{
    for (const TText_Case& c : F_Cases()) {
        SCOPED_TRACE(c._Name);
        TvnCompact_Text original(c._Text);
        TvnCompact_Text copy = original;
        // If the copy shared its storage with the original without counting it, this assignment
        // would alter or free the original's text.
        copy = QStringLiteral("changed copy");
        EXPECT_EQ(original.F_Text(), c._Text);

        // Starts with a block of its own, so the assignment has to release one before or after it
        // takes over the new text.
        TvnCompact_Text assigned(QStringLiteral("a text long enough to be kept apart"));
        assigned = original;
        EXPECT_EQ(assigned.F_Text(), c._Text);
        // The reference makes the next line an assignment to itself; releasing the old block
        // before copying from it would lose the text.
        const TvnCompact_Text& same = assigned;
        assigned = same;
        EXPECT_EQ(assigned.F_Text(), c._Text);

        TvnCompact_Text moved = std::move(original);
        EXPECT_EQ(moved.F_Text(), c._Text);
        // Starts as UTF-16, so the move also has to replace the kind of text, not just its
        // characters. The emptied sources are not read again, only destroyed.
        TvnCompact_Text target(QStringLiteral("한국어 텍스트"));
        target = std::move(moved);
        EXPECT_EQ(target.F_Text(), c._Text);
    }
}

TEST(Compact_Text, Texts_Of_Every_Block_Size_Live_Side_By_Side_And_Outlive_Their_Copies)
{
    // Latin-1 texts of 16 to 80 characters and UTF-16 ones of 1 to 40 units: every block size of the pools and some
    // beyond them, many of each at once, then copies, moves and assignments across sizes.
    QList<QString> texts;
    // 65 lengths and then 40 lengths, with 40 texts each, give 2600 Latin-1 and 1600 UTF-16 texts,
    // 4200 in all.
    for (int length = 16; length <= 80; ++length) {
        for (int copy = 0; copy < 40; ++copy) {
            texts.append(QString(length, QChar(u'a' + copy % 26)));
        }
    }
    for (int length = 1; length <= 40; ++length) {
        for (int copy = 0; copy < 40; ++copy) {
            // U+AC00 and the characters after it lie far above U+00FF, which forces UTF-16.
            texts.append(QString(length, QChar(0xAC00 + copy)));
        }
    }
    QList<TvnCompact_Text> compact;
    for (const QString& text : texts) {
        compact.append(TvnCompact_Text(text));
    }
    // Each copy assigned the text of the other end: blocks of one size freed, of another taken.
    QList<TvnCompact_Text> copies = compact;
    const qsizetype count = texts.size();
    for (qsizetype index = 0; index < count; ++index) {
        // The lists share their elements until the first write, which copies each text. Then index
        // 0, 16 characters of Latin-1, takes the last text, 40 units of UTF-16, and so on from
        // both ends.
        copies[index] = compact[count - 1 - index];
    }
    QList<TvnCompact_Text> moved;
    for (TvnCompact_Text& text : compact) {
        moved.append(std::move(text));
    }
    // Destroys the moved-from texts while their former blocks are in use by the other list; a
    // source that still held its block would free it here and spoil the checks below.
    compact.clear();
    for (qsizetype index = 0; index < count; ++index) {
        ASSERT_EQ(copies[index].F_Text(), texts[count - 1 - index]) << index;
        ASSERT_EQ(moved[index].F_Text(), texts[index]) << index;
    }
}

// Comparisons promise a sign, not a size, so 5 and 1 both become 1 before they are compared, and
// -3 becomes -1.
int F_Sign(int xcValue)
{
    return (xcValue > 0) - (xcValue < 0);
}

TEST(Compact_Text, Comparing_Ordering_And_Hashing_Agree_With_QString)
{
    QList<QString> texts;
    for (const TText_Case& c : F_Cases()) {
        texts.append(c._Text);
    }
    texts.append({QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("CAFÉ.ÉTÉ"), QStringLiteral("abcdefghijklmnoq"),
                  QStringLiteral("한국.EXAMPLE"), QStringLiteral("255.255.255.25")});
    for (const QString& left : texts) {
        const TvnCompact_Text compact_Left(left);
        // The same seed must give the same hash as the plain text, so the way a text is kept
        // cannot influence where a hash table looks for it.
        EXPECT_EQ(qHash(compact_Left, 7), qHash(QStringView(left), 7)) << left.toStdString();
        for (const QString& right : texts) {
            SCOPED_TRACE(left.toStdString() + " against " + right.toStdString());
            const TvnCompact_Text compact_Right(right);
            EXPECT_EQ(compact_Left == compact_Right, left == right);
            EXPECT_EQ(compact_Left == right, left == right);
            EXPECT_EQ(compact_Left < compact_Right, left < right);
            for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                const int expected = F_Sign(left.compare(right, sensitivity));
                EXPECT_EQ(F_Sign(compact_Left.F_Compare(compact_Right, sensitivity)), expected);
                EXPECT_EQ(F_Sign(compact_Left.F_Compare(QStringView(right), sensitivity)), expected);
            }
        }
    }
}

TEST(Compact_Text, Finds_Its_Entries_In_A_Hash)
{
    QHash<TvnCompact_Text, int> table;
    const QList<TText_Case> cases = F_Cases();
    for (int index = 0; index < cases.size(); ++index) {
        table.insert(TvnCompact_Text(cases[index]._Text), index);
    }
    for (int index = 0; index < cases.size(); ++index) {
        // The default of -1 tells a missing entry from index 0. The case texts are all different,
        // so no insert overwrites an earlier index.
        EXPECT_EQ(table.value(TvnCompact_Text(cases[index]._Text), -1), index) << cases[index]._Name;
    }
}

TEST(Compact_Text, Reads_Its_Latin1_Into_The_Room_Or_Gives_Its_Block)
{
    for (const TText_Case& c : F_Cases()) {
        SCOPED_TRACE(c._Name);
        const TvnCompact_Text text(c._Text);
        TvnCompact_Text::TRoom room;
        // Filler that shows up in the result if a text is given back longer than what was written
        // into the room.
        room.fill('?');
        if (c._Is_Latin1) {
            EXPECT_EQ(QString(text.F_Latin1(room)), c._Text);
            // A null view tells the caller that the text is of the other kind, so one of the two
            // calls suffices to choose a path.
            EXPECT_TRUE(text.F_Utf16().isNull());
        } else {
            EXPECT_TRUE(text.F_Latin1(room).isNull());
            EXPECT_EQ(text.F_Utf16().toString(), c._Text);
        }
    }
}

// An id's number is read from the field when the field keeps the id's digits, by the rule of ids: digits only, and
// no leading zero, so that one number has one text.
TEST(Compact_Text, Reads_The_Number_Of_Digits_Kept_In_The_Field)
{
    // Three outcomes: the number; -1 when the field keeps the characters at half a byte but they
    // form no id, as in "0123" or "12-3"; and no value when the text is not kept that way, as with
    // letters, 16 digits or an empty text. "0" alone is no leading zero and reads as 0.
    const struct
    {
        const char* _Text;
        std::optional<qint64> _Number;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"1387463400", 1387463400},
        {"999999999999999", 999999999999999},
        {"0123", -1},
        {"00", -1},
        {"10.0.0.1", -1},
        {"12-3", -1},
        {"abc", std::nullopt},
        {"1234567890123456", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c._Text);
        EXPECT_EQ(TvnCompact_Text(QString::fromLatin1(c._Text)).F_Field_Digits_Number(), c._Number);
    }
}

// Checked at compile time: a further data member or a virtual function would enlarge the type and
// stop the build.
static_assert(sizeof(TvnCompact_Text) == sizeof(void*), "a text costs one pointer's room in its record");

}  // namespace
