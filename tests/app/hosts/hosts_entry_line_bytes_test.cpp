// An entry's encoded line is exactly the UTF-8 of its text line and its line end, for plain entries and for those
// with schemes, slashes or text beyond ASCII; an entry with control characters or blanks has none.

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
        // An entry that the hosts file's rule refuses has no line at all.
        {"a tab in the IP", QStringLiteral("10.0.0.1\t"), QStringLiteral("a.example"), true, ""},
        {"a line break in the domain", QStringLiteral("10.0.0.1"), QStringLiteral("a.exa\nmple"), true, ""},
        {"a delete character", QStringLiteral("10.0.0.1"), QStringLiteral("a\x7F"), true, ""},
        {"a Korean domain, in the ASCII form that resolvers look up", QStringLiteral("10.0.0.1"),
         QStringLiteral("http://한국.example/"), true, "10.0.0.1             xn--3e0b707e.example\n"},
        {"a line separator", QStringLiteral("10.0.0.1"), QStringLiteral("a\u2028b"), true, ""},
        {"a switched-off entry with a tab in the domain", QStringLiteral("10.0.0.1"), QStringLiteral("http://a\tb/"),
         false, ""},
        {"a switched-off entry with a Korean IP", QStringLiteral("한"), QStringLiteral("a.example"), false, ""},
        {"a blank and a comment sign", QStringLiteral("10.9.9.9"), QStringLiteral("a.example bank.example #x"), true,
         ""},
        {"a Korean name with a blank", QStringLiteral("10.0.0.1"), QStringLiteral("한국 bank.example"), true, ""},
        {"a scheme inside the domain", QStringLiteral("10.0.0.1"), QStringLiteral("xhttp://a/"), true,
         "10.0.0.1             xa\n"},
    };
    for (const TLine_Case& c : cases) {
        TData_Host_Manager entry;
        entry._IP = c._IP;
        entry._Domain = c._Domain;
        entry._Is_Use = c._Is_Use;
        EXPECT_EQ(F_Hosts_Entry_Line_Bytes(entry), c._Bytes) << c._Name;
        const QString line = F_Hosts_Entry_Line(entry);
        EXPECT_EQ(F_Hosts_Entry_Line_Bytes(entry), line.isEmpty() ? QByteArray() : (line + QLatin1Char('\n')).toUtf8())
            << c._Name;
    }
}

}  // namespace
