#include "services/application_protocol.h"

#include <QFile>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// The record that tests/services/data/application_protocol_golden.bin holds, written by hand from the layout:
// the payload's first chunk is 120 "A" and one character outside the basic plane (one character, four bytes);
// the second is "a" and 119 Hangul syllables (358 bytes), kept up to the last whole syllable within 255 bytes
// ("a" and 84 syllables, 253 bytes); the third is "tail-text".
const QString cGolden_Payload = QString(120, u'A') + QStringLiteral("\U0001F600") + QStringLiteral("a")
                                + QString(119, QChar(0xAC00)) + QStringLiteral("tail-text");

TRecord_Application_Protocol F_Golden_Record()
{
    TRecord_Application_Protocol record;
    record._From_Application = QStringLiteral("Velnor Host Manager");
    record._Event_ID = QStringLiteral("10001");
    record._Application_Event = TEnum_Application_Event::ae_Need_On_Received;
    record._X = 1234;
    record._Y = -5;
    record._W = 800;
    record._H = 600;
    P_Set_Payload(record, cGolden_Payload);
    return record;
}

QByteArray F_Golden_Bytes()
{
    QFile file(QStringLiteral(VELNOR_TEST_DATA_DIR "/application_protocol_golden.bin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Application_Protocol, Built_Record_Equals_The_Golden_Bytes)
{
    const QByteArray golden = F_Golden_Bytes();
    ASSERT_EQ(golden.size(), cApplication_Protocol_Size);
    const QByteArray built = F_Application_Protocol_Bytes(F_Golden_Record());
    ASSERT_EQ(built.size(), cApplication_Protocol_Size);
    for (int offset = 0; offset < cApplication_Protocol_Size; ++offset) {
        ASSERT_EQ(built.at(offset), golden.at(offset)) << "first difference at byte " << offset;
    }
}

TEST(Application_Protocol, Golden_Bytes_Parse_Back_Into_The_Record)
{
    const std::optional<TRecord_Application_Protocol> record = F_Application_Protocol_From_Bytes(F_Golden_Bytes());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->_From_Application, QStringLiteral("Velnor Host Manager"));
    EXPECT_EQ(record->_Event_ID, QStringLiteral("10001"));
    EXPECT_EQ(record->_Application_Event, TEnum_Application_Event::ae_Need_On_Received);
    EXPECT_EQ(record->_X, 1234);
    EXPECT_EQ(record->_Y, -5);
    EXPECT_EQ(record->_W, 800);
    EXPECT_EQ(record->_H, 600);
    EXPECT_EQ(record->_JSON_Root, 0);
    EXPECT_EQ(record->_Text[0].size(), 124);
    EXPECT_EQ(record->_Text[1].size(), 253);
    EXPECT_EQ(record->_Text[2], QByteArray("tail-text"));
    for (int k = 3; k < cApplication_Protocol_Text_Count; ++k) {
        EXPECT_TRUE(record->_Text[k].isEmpty()) << k;
    }
    EXPECT_EQ(F_Payload(*record), QString(120, u'A') + QStringLiteral("\U0001F600") + QStringLiteral("a")
                                      + QString(84, QChar(0xAC00)) + QStringLiteral("tail-text"));
}

TEST(Application_Protocol, Only_Exactly_One_Record_Parses)
{
    const QByteArray golden = F_Golden_Bytes();
    for (const int size : {0, 1, 418, cApplication_Protocol_Size - 1, cApplication_Protocol_Size + 1}) {
        EXPECT_FALSE(F_Application_Protocol_From_Bytes(golden.left(size).leftJustified(size, '\0')).has_value())
            << size;
    }
}

TEST(Application_Protocol, A_Length_Byte_Beyond_Its_Field_Reads_The_Field_Only)
{
    QByteArray bytes(cApplication_Protocol_Size, 'x');
    bytes[0] = char(255);      // _From_Application holds at most 200 bytes
    bytes[201] = char(3);      // _Event_ID "xxx"
    bytes[402] = char(200);    // no event of that value
    bytes[419 + 256 * 19] = char(255);
    const std::optional<TRecord_Application_Protocol> record = F_Application_Protocol_From_Bytes(bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->_From_Application, QString(200, u'x'));
    EXPECT_EQ(record->_Event_ID, QStringLiteral("xxx"));
    EXPECT_EQ(record->_Text[19], QByteArray(255, 'x'));
    EXPECT_EQ(F_Enum_Name(record->_Application_Event), QString());
}

TEST(Application_Protocol, Long_Names_Are_Cut_At_A_Character_Boundary)
{
    TRecord_Application_Protocol record;
    record._From_Application = QString(100, QChar(0xD55C));  // 300 bytes; 66 syllables fit in 200 bytes
    record._Event_ID = QString(250, u'e');
    const auto parsed = F_Application_Protocol_From_Bytes(F_Application_Protocol_Bytes(record));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->_From_Application, QString(66, QChar(0xD55C)));
    EXPECT_EQ(parsed->_Event_ID, QString(200, u'e'));
}

// The number of characters that each text chunk takes from a payload of plain letters.
QList<int> F_Chunk_Lengths(int xcPayload_Length)
{
    TRecord_Application_Protocol record;
    P_Set_Payload(record, QString(xcPayload_Length, u'j'));
    QList<int> lengths;
    for (const QByteArray& chunk : record._Text) {
        lengths.append(static_cast<int>(chunk.size()));
    }
    while (!lengths.isEmpty() && lengths.last() == 0) {
        lengths.removeLast();
    }
    return lengths;
}

TEST(Application_Protocol, Payload_Chunks_Take_Their_Fixed_Character_Ranges)
{
    EXPECT_EQ(F_Chunk_Lengths(0), QList<int>());
    EXPECT_EQ(F_Chunk_Lengths(121), QList<int>{121});
    EXPECT_EQ(F_Chunk_Lengths(130), (QList<int>{121, 9}));
    EXPECT_EQ(F_Chunk_Lengths(1441), (QList<int>{121, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120}));
    EXPECT_EQ(F_Chunk_Lengths(1442).last(), 1);
    EXPECT_EQ(F_Chunk_Lengths(1661).size(), 13);
    EXPECT_EQ(F_Chunk_Lengths(1661).last(), 220);
    const QList<int> longest = F_Chunk_Lengths(4000);
    ASSERT_EQ(longest.size(), cApplication_Protocol_Text_Count);
    EXPECT_EQ(longest.mid(13), QList<int>(7, 120));
    EXPECT_EQ(std::accumulate(longest.cbegin(), longest.cend(), 0), 2501);
}

TEST(Application_Protocol, The_Payload_Survives_A_Round_Trip_Through_The_Bytes)
{
    TRecord_Application_Protocol record;
    const QString payload = QStringLiteral("{\"Text\":\"호스트 \\\"파일\\\"을 저장했습니다 \U0001F600\"}");
    P_Set_Payload(record, payload);
    const auto parsed = F_Application_Protocol_From_Bytes(F_Application_Protocol_Bytes(record));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(F_Payload(*parsed), payload);
}

}  // namespace
