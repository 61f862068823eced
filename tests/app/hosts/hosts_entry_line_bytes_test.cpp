// An entry's encoded line is exactly the UTF-8 of its text line and its line end, for plain entries and for those
// with schemes, slashes, control characters or text beyond ASCII.

#include "app/hosts/hosts_file_text.h"

#include <gtest/gtest.h>

namespace {

struct TLine_Case
{
    const char* _Name;
    QString _IP;
    QString _Domain;
    bool _Is_Use;
    QByteArray _Bytes;
};

TEST(Hosts_Entry_Line_Bytes, Are_The_Encoded_Text_Line_With_Its_Line_End)
{
    const TLine_Case cases[] = {
        {"a plain entry in use", QStringLiteral("10.0.0.1"), QStringLiteral("a.example"), true,
         "10.0.0.1             a.example\n"},
        {"a switched-off entry", QStringLiteral("10.0.0.1"), QStringLiteral("a.example"), false,
         "# 10.0.0.1             a.example\n"},
        {"a scheme and a trailing slash", QStringLiteral("10.0.0.1"), QStringLiteral("https://a.example/"), true,
         "10.0.0.1             a.example\n"},
        {"a tab and a line break become blanks", QStringLiteral("10.0.0.1\t"), QStringLiteral("a.exa\nmple"), true,
         "10.0.0.1              a.exa mple\n"},
        {"a delete character becomes a blank", QStringLiteral("10.0.0.1"), QStringLiteral("a\x7F"), true,
         "10.0.0.1             a \n"},
        {"a Korean domain, in the ASCII form that resolvers look up", QStringLiteral("10.0.0.1"),
         QStringLiteral("http://한국.example/"), true, "10.0.0.1             xn--3e0b707e.example\n"},
        {"a line separator becomes a blank", QStringLiteral("10.0.0.1"), QStringLiteral("a\u2028b"), true,
         "10.0.0.1             a b\n"},
        {"a switched-off entry with a tab in the domain", QStringLiteral("10.0.0.1"), QStringLiteral("http://a\tb/"),
         false, "# 10.0.0.1             a b\n"},
        {"a switched-off entry with a Korean IP", QStringLiteral("한"), QStringLiteral("a.example"), false,
         QByteArray("# ") + QStringLiteral("한").toUtf8() + "             a.example\n"},
        {"a scheme inside the domain", QStringLiteral("10.0.0.1"), QStringLiteral("xhttp://a/"), true,
         "10.0.0.1             xa\n"},
    };
    for (const TLine_Case& c : cases) {
        TData_Host_Manager entry;
        entry._IP = c._IP;
        entry._Domain = c._Domain;
        entry._Is_Use = c._Is_Use;
        EXPECT_EQ(F_Hosts_Entry_Line_Bytes(entry), c._Bytes) << c._Name;
        EXPECT_EQ(F_Hosts_Entry_Line_Bytes(entry), (F_Hosts_Entry_Line(entry) + QLatin1Char('\n')).toUtf8()) << c._Name;
    }
}

}  // namespace
