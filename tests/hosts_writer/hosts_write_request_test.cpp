#include "hosts_writer/hosts_request_reader.h"
#include "hosts_writer/hosts_write_request.h"

#include <gtest/gtest.h>

namespace {

const QByteArray cHead = "velnor-hosts-request 1\ntime 2013-12-19 14:30:00\n";

QByteArray F_Request(const QByteArray& xcCount, const QByteArray& xcEntries)
{
    return cHead + "count " + xcCount + "\n" + xcEntries;
}

// The reader fed the text in pieces of the size, as standard input gives it; its refusal.
QString F_Read_In_Pieces(TvnHosts_Request_Reader& xvReader, const QByteArray& xcText, qsizetype xcPiece_Size)
{
    for (qsizetype at = 0; at < xcText.size(); at += xcPiece_Size) {
        xvReader.F_Take(QByteArrayView(xcText).sliced(at, std::min(xcPiece_Size, xcText.size() - at)));
    }
    return xvReader.F_Finish();
}

TEST(Hosts_Write_Request, A_Request_Reads_Back_As_It_Was_Written)
{
    const THosts_Write_Request request{"2013-12-19 14:30:00",
                                       {{true, "127.0.0.1", "site.example"}, {false, "10.0.0.9", "xn--3e0b707e.kr"}}};
    const THosts_Request_Reading reading = F_Read_Hosts_Request(F_Hosts_Request_Text(request));
    ASSERT_TRUE(reading._Request) << reading._Refusal.toStdString();
    EXPECT_EQ(reading._Request->_Now_Text, request._Now_Text);
    ASSERT_EQ(reading._Request->_Entries.size(), 2u);
    EXPECT_FALSE(reading._Request->_Entries[1]._Is_Use);
    EXPECT_EQ(reading._Request->_Entries[1]._IP, "10.0.0.9");
    EXPECT_EQ(reading._Request->_Entries[1]._Host, "xn--3e0b707e.kr");
}

TEST(Hosts_Write_Request, Every_Hostile_Request_Is_Refused_Whole)
{
    const QByteArray longest_Host(253, 'a');
    struct TCase
    {
        const char* _Name;
        QByteArray _Text;
        bool _Is_Allowed;
    };
    const TCase cases[] = {
        {"a plain entry", F_Request("1", "1 10.0.0.1 a-b.c_d.example\n"), true},
        {"a host name of 253 characters", F_Request("1", "1 10.0.0.1 " + longest_Host + "\n"), true},
        {"no entries at all", F_Request("0", ""), true},
        {"a host name of 254 characters", F_Request("1", "1 10.0.0.1 " + longest_Host + "a\n"), false},
        {"a '#' in the host name", F_Request("1", "1 10.0.0.1 a#b\n"), false},
        {"a NUL in the host name", F_Request("1", QByteArray("1 10.0.0.1 a\0b\n", 15)), false},
        {"a blank in the host name", F_Request("1", "1 10.0.0.1 a b\n"), false},
        {"a tab in the host name", F_Request("1", "1 10.0.0.1 a\tb\n"), false},
        {"a carriage return in the host name", F_Request("1", "1 10.0.0.1 ab\r\n"), false},
        {"a host name outside ASCII", F_Request("1", "1 10.0.0.1 \xed\x95\x9c.kr\n"), false},
        {"an empty host name", F_Request("1", "1 10.0.0.1 \n"), false},
        {"an address with a leading zero", F_Request("1", "1 10.0.0.01 a\n"), false},
        {"an address part over 255", F_Request("1", "1 10.0.0.256 a\n"), false},
        {"an address of three parts", F_Request("1", "1 10.0.1 a\n"), false},
        {"an address of five parts", F_Request("1", "1 10.0.0.1.2 a\n"), false},
        {"an address with an empty part", F_Request("1", "1 10..0.1 a\n"), false},
        {"an IPv6 address", F_Request("1", "1 ::1 a\n"), false},
        {"a switch that is not 0 or 1", F_Request("1", "2 10.0.0.1 a\n"), false},
        {"a line without its line end", F_Request("1", "1 10.0.0.1 a"), false},
        {"more lines than counted", F_Request("1", "1 10.0.0.1 a\n1 10.0.0.2 b\n"), false},
        {"fewer lines than counted", F_Request("2", "1 10.0.0.1 a\n"), false},
        {"a count over the bound", F_Request("1000001", "1 10.0.0.1 a\n"), false},
        {"a count with a sign", F_Request("+1", "1 10.0.0.1 a\n"), false},
        {"a count with a leading zero", F_Request("01", "1 10.0.0.1 a\n"), false},
        {"a time text with a line break", "velnor-hosts-request 1\ntime a\rb\ncount 0\n", false},
        {"a time text over 64 bytes", "velnor-hosts-request 1\ntime " + QByteArray(65, '1') + "\ncount 0\n", false},
        {"a time text that is no UTF-8", "velnor-hosts-request 1\ntime \xff\ncount 0\n", false},
        {"another first line", "hosts 1\ntime a\ncount 0\n", false},
    };
    for (const TCase& test_Case : cases) {
        const THosts_Request_Reading reading = F_Read_Hosts_Request(test_Case._Text);
        EXPECT_EQ(reading._Request.has_value(), test_Case._Is_Allowed) << test_Case._Name;
        EXPECT_EQ(reading._Refusal.isEmpty(), test_Case._Is_Allowed) << test_Case._Name;
        // Byte by byte, as a slow caller sends it, the section's reader refuses it alike.
        TvnHosts_Request_Reader reader;
        EXPECT_EQ(F_Read_In_Pieces(reader, test_Case._Text, 1), reading._Refusal) << test_Case._Name;
    }
}

TEST(Hosts_Write_Request, The_Section_Made_While_Reading_Any_Pieces_Is_The_One_Of_The_Entries)
{
    const THosts_Write_Request request{"2013-12-19 14:30:00",
                                       {{true, "127.0.0.1", "site.example"},
                                        {false, "10.0.0.9", "xn--3e0b707e.kr"},
                                        {true, "255.255.255.255", QByteArray(253, 'h')}}};
    const QByteArray text = F_Hosts_Request_Text(request);
    for (const qsizetype piece_Size : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(64), text.size()}) {
        TvnHosts_Request_Reader reader;
        EXPECT_EQ(F_Read_In_Pieces(reader, text, piece_Size), QString()) << piece_Size;
        EXPECT_EQ(reader.aSection(), F_Hosts_Request_Section(request)) << piece_Size;
        EXPECT_EQ(reader.aCount(), 3) << piece_Size;
    }
}

TEST(Hosts_Write_Request, A_Line_Longer_Than_Any_Entry_Is_Refused_Before_It_Ends)
{
    TvnHosts_Request_Reader reader;
    ASSERT_TRUE(reader.F_Take(F_Request("1", "1 10.0.0.1 ")));
    // A caller that sends one endless line is refused at once, not when its line would end.
    const QByteArray piece(65536, 'a');
    int taken = 0;
    while (taken < 100 && reader.F_Take(piece)) {
        ++taken;
    }
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(reader.F_Finish(), QStringLiteral("entry 1 is not \"switch address host\""));
    EXPECT_TRUE(reader.aSection().isEmpty());
}

TEST(Hosts_Write_Request, The_Splice_Keeps_Every_Byte_Above_And_Below_The_Section)
{
    const THosts_Write_Request request{"now", {{true, "10.0.0.1", "new.example"}}};
    const QByteArray section = F_Hosts_Request_Section(request);
    const QByteArray above = "127.0.0.1 localhost\r\n# a comment\n";
    const QByteArray below = "10.9.9.9 other-tool.example\n";
    const QByteArray old_Section = F_Hosts_Request_Section({"then", {{false, "10.0.0.2", "old.example"}}});
    EXPECT_EQ(F_Spliced_Hosts_File(above + old_Section + below, section), above + section + below);
    EXPECT_TRUE(section.contains("\n10.0.0.1             new.example\n"));
    // A file without the section keeps all of its text above the new one, ended by a line end.
    EXPECT_EQ(F_Spliced_Hosts_File(QByteArray("::1 localhost"), section), "::1 localhost\n" + section);
}

}  // namespace
