/*
 * Pins down the address helpers by whole results: a text goes in, the exact address or domain
 * comes out, and a failing row prints the text that caused it. The normalising functions are
 * expected to repair separators, drop blanks at the ends, take out the schemes they know wherever
 * these stand, and put one scheme in front unless no host is left. F_Domain_From_URL is held
 * against the slower F_Domain_From_URL_By_Removals, which serves as its reference. P_Shell_Open is
 * checked through the fake platform's list of opened addresses, so nothing is really opened.
 */
#include "core/url_functions.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

using vntest::F_Fake_Platform;

namespace {
// One row for the functions that take a text and a keep-secure flag. F_Valid_Homepage and
// F_Valid_FTP have the same shape, so they share it. Rows are filled by position, so the order of
// the fields matters.
struct TAddress_Case
{
    QString text;
    bool is_keep_secure;
    QString expected;
};
}  // namespace

TEST(Url_Functions, Valid_Homepage_Puts_Http_In_Front_And_Keeps_Https_Only_When_Asked)
{
    const TAddress_Case cases[] = {
        {QStringLiteral("example.com"), true, QStringLiteral("http://example.com")},
        {QStringLiteral("  example.com  "), true, QStringLiteral("http://example.com")},
        {QStringLiteral("HTTPS://Example.com/A"), true, QStringLiteral("HTTPS://Example.com/A")},
        {QStringLiteral("https://example.com"), false, QStringLiteral("http://example.com")},
        {QStringLiteral("Https://example.com"), false, QStringLiteral("http://example.com")},
        {QStringLiteral("HTTP://example.com"), true, QStringLiteral("http://example.com")},
        {QStringLiteral("example.com\\path\\page"), true, QStringLiteral("http://example.com/path/page")},
        {QStringLiteral("http;//example.com"), false, QStringLiteral("http://example.com")},
        {QStringLiteral("http://http://example.com"), false, QStringLiteral("http://example.com")},
        {QStringLiteral("ftp://files.example.com"), false, QStringLiteral("http://files.example.com")},
        {QStringLiteral("http:// example.com"), false, QStringLiteral("http://example.com")},
    };
    for (const TAddress_Case& c : cases) {
        EXPECT_EQ(F_Valid_Homepage(c.text, c.is_keep_secure), c.expected) << c.text.toStdString();
    }
}

TEST(Url_Functions, Valid_Homepage_Of_A_Text_Without_Host_Is_Empty)
{
    // A field holding only a scheme or blanks must read as empty, so that the form's check asks for the address.
    const QString no_hosts[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("http://"),
        QStringLiteral("https://"),
        QStringLiteral("HTTP://"),
        QStringLiteral(" https:// "),
        QStringLiteral("http:///"),
        QStringLiteral("http://https://"),
        QStringLiteral("http:\\\\"),
    };
    for (const QString& text : no_hosts) {
        // QString compares a null and an empty string as equal, so these checks accept either one.
        EXPECT_EQ(F_Valid_Homepage(text, true), QString()) << text.toStdString();
        EXPECT_EQ(F_Valid_Homepage(text, false), QString()) << text.toStdString();
    }
}

TEST(Url_Functions, Normalising_A_Normalised_Address_Changes_Nothing)
{
    // The domain edit normalises its text each time the user leaves it: the second time must keep what the first
    // gave. Taking a scheme out can join what stood around it into another scheme, which must go as well.
    const TAddress_Case cases[] = {
        {QStringLiteral("www.example.com"), true, QStringLiteral("http://www.example.com")},
        {QStringLiteral("https://example.com"), true, QStringLiteral("https://example.com")},
        {QStringLiteral("https://example.com"), false, QStringLiteral("http://example.com")},
        {QStringLiteral("hthttp://tp://example.com"), true, QStringLiteral("http://example.com")},
        {QStringLiteral("hthttps://tps://example.com"), true, QStringLiteral("http://example.com")},
        {QStringLiteral("fftp://tp://example.com"), false, QStringLiteral("http://example.com")},
        {QStringLiteral("http:http:////example.com"), true, QStringLiteral("http://example.com")},
        {QStringLiteral("hthttps://tps://"), true, QString()},
        {QStringLiteral("fftps://tps://"), false, QString()},
        {QStringLiteral("a\\b;8080"), true, QStringLiteral("http://a/b:8080")},
        {QStringLiteral("  example.com/page  "), false, QStringLiteral("http://example.com/page")},
    };
    for (const TAddress_Case& c : cases) {
        const QString once = F_Valid_Homepage(c.text, c.is_keep_secure);
        EXPECT_EQ(once, c.expected) << c.text.toStdString();
        EXPECT_EQ(F_Valid_Homepage(once, c.is_keep_secure), once) << c.text.toStdString();
    }
    // The FTP normaliser shares the rules.
    EXPECT_EQ(F_Valid_FTP(QStringLiteral("hthttp://tp://files.example.com"), false),
              QStringLiteral("ftp://files.example.com"));
}

TEST(Url_Functions, Valid_FTP_Follows_The_Same_Rules_With_Ftp_And_Ftps)
{
    const TAddress_Case cases[] = {
        {QStringLiteral("files.example.com"), true, QStringLiteral("ftp://files.example.com")},
        {QStringLiteral("FTPS://Files.example.com"), true, QStringLiteral("FTPS://Files.example.com")},
        {QStringLiteral("ftps://files.example.com"), false, QStringLiteral("ftp://files.example.com")},
        {QStringLiteral("http://files.example.com"), true, QStringLiteral("ftp://files.example.com")},
        {QStringLiteral("ftp://"), true, QString()},
        {QStringLiteral("FTPS://"), true, QString()},
        {QStringLiteral("ftps:// /"), false, QString()},
        {QStringLiteral("  "), false, QString()},
    };
    for (const TAddress_Case& c : cases) {
        EXPECT_EQ(F_Valid_FTP(c.text, c.is_keep_secure), c.expected) << c.text.toStdString();
    }
}

TEST(Url_Functions, Normalize_URL_With_Scheme_Removes_Every_Scheme_And_Puts_The_Given_One_In_Front)
{
    // The given scheme is put in front in lower case, however the caller wrote it.
    EXPECT_EQ(F_Normalize_URL_With_Scheme(QStringLiteral("example.com"), QStringLiteral("HTTPS://")),
              QStringLiteral("https://example.com"));
    EXPECT_EQ(F_Normalize_URL_With_Scheme(QStringLiteral("ftps://a\\b;8080"), QStringLiteral("http://")),
              QStringLiteral("http://a/b:8080"));
    EXPECT_EQ(F_Normalize_URL_With_Scheme(QStringLiteral("a/HTTP://b"), QStringLiteral("http://")),
              QStringLiteral("http://a/b"));
    EXPECT_EQ(F_Normalize_URL_With_Scheme(QString(), QStringLiteral("http://")), QString());
    EXPECT_EQ(F_Normalize_URL_With_Scheme(QStringLiteral("ftp://"), QStringLiteral("ftp://")), QString());
}

TEST(Url_Functions, Normalize_URL_With_Scheme_Also_Removes_A_Scheme_That_A_Removal_Forms_So_A_Result_Stays_As_It_Is)
{
    const QString once =
        F_Normalize_URL_With_Scheme(QStringLiteral("hthttp://tp://example.com"), QStringLiteral("http://"));
    EXPECT_EQ(once, QStringLiteral("http://example.com"));
    EXPECT_EQ(F_Normalize_URL_With_Scheme(once, QStringLiteral("http://")), once);
    EXPECT_EQ(F_Normalize_URL_With_Scheme(QStringLiteral("https://http:///"), QStringLiteral("https://")), QString());
}

TEST(Url_Functions, Normalize_URL_Gives_The_Scheme_Of_Each_Kind)
{
    struct TCase
    {
        QString text;
        // Chooses the scheme: 0 is http, 1 https, 2 ftp and 3 ftps. Any other number, tried here
        // with 4 and -1, gives an empty result and not a default scheme.
        int kind;
        QString expected;
    };
    const TCase cases[] = {
        {QStringLiteral("example.com"), 0, QStringLiteral("http://example.com")},
        {QStringLiteral("example.com"), 1, QStringLiteral("https://example.com")},
        {QStringLiteral("example.com"), 2, QStringLiteral("ftp://example.com")},
        {QStringLiteral("example.com"), 3, QStringLiteral("ftps://example.com")},
        {QStringLiteral(" https://example.com "), 0, QStringLiteral("http://example.com")},
        {QStringLiteral("FTP://example.com"), 3, QStringLiteral("ftps://example.com")},
        {QStringLiteral("ftp://a//b"), 1, QStringLiteral("https://ab")},
        {QStringLiteral("http:// example.com"), 0, QStringLiteral("http://example.com")},
        {QStringLiteral("   "), 0, QString()},
        {QStringLiteral("HTTPS://"), 1, QString()},
        {QStringLiteral("ftp://"), 0, QString()},
        {QStringLiteral("//"), 0, QString()},
        {QStringLiteral("http:///"), 2, QString()},
        {QStringLiteral("example.com"), 4, QString()},
        {QStringLiteral("example.com"), -1, QString()},
    };
    for (const TCase& c : cases) {
        // The kind is printed with the text because several rows share "example.com" and differ in
        // nothing else.
        EXPECT_EQ(F_Normalize_URL(c.text, c.kind), c.expected) << c.text.toStdString() << " / " << c.kind;
    }
}

TEST(Url_Functions, Strip_Scheme_Drops_One_Leading_Scheme_And_Every_Double_Slash)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("FTP://a"), QStringLiteral("a")},
        {QStringLiteral("ftps://a"), QStringLiteral("a")},
        {QStringLiteral("HTTP://a//b"), QStringLiteral("ab")},
        {QStringLiteral("https://a/b"), QStringLiteral("a/b")},
        {QStringLiteral("http://https://a"), QStringLiteral("https:a")},
        {QStringLiteral("http;\\\\a\\b"), QStringLiteral("a/b")},
        {QStringLiteral("x://y"), QStringLiteral("x:y")},
        {QStringLiteral("example.com"), QStringLiteral("example.com")},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(F_Strip_Scheme(text), expected) << text.toStdString();
    }
}

TEST(Url_Functions, Domain_From_URL_Removes_Web_Schemes_And_One_Trailing_Slash)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("http://example.com/"), QStringLiteral("example.com")},
        {QStringLiteral("HTTPS://Example.com"), QStringLiteral("Example.com")},
        {QStringLiteral("http://example.com//"), QStringLiteral("example.com/")},
        {QStringLiteral("example.com"), QStringLiteral("example.com")},
        {QStringLiteral("http://a/https://b"), QStringLiteral("a/b")},
        {QStringLiteral("hthttp://tp://example.com"), QStringLiteral("example.com")},
        {QStringLiteral("ftp://example.com/"), QStringLiteral("ftp://example.com")},
        {QStringLiteral("http://"), QString()},
        {QStringLiteral("/"), QString()},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(F_Domain_From_URL(text), expected) << text.toStdString();
    }
}

TEST(Url_Functions, Domain_From_URL_Gives_What_The_Removals_Give)
{
    struct TCase
    {
        QString _Text;
        QString _Domain;
    };
    const TCase cases[] = {
        // No "://": nothing to remove.
        {QStringLiteral("host.example.com"), QStringLiteral("host.example.com")},
        {QStringLiteral("host.example.com/"), QStringLiteral("host.example.com")},
        {QStringLiteral("host.example.com//"), QStringLiteral("host.example.com/")},
        {QStringLiteral("http:/host"), QStringLiteral("http:/host")},
        {QStringLiteral("호스트.example/"), QStringLiteral("호스트.example")},
        {QString(), QString()},
        // One "://": only the scheme that ends there goes, in any case, wherever it stands.
        {QStringLiteral("http://host.example.com/"), QStringLiteral("host.example.com")},
        {QStringLiteral("HtTpS://host/"), QStringLiteral("host")},
        {QStringLiteral("xhttp://host"), QStringLiteral("xhost")},
        {QStringLiteral("hhttps://host"), QStringLiteral("hhost")},
        {QStringLiteral("http://"), QString()},
        {QStringLiteral("https:///"), QString()},
        {QStringLiteral("ftp://host/"), QStringLiteral("ftp://host")},
        {QStringLiteral("ttp://host"), QStringLiteral("ttp://host")},
        {QStringLiteral("://host"), QStringLiteral("://host")},
        // A letter that folds to an ASCII one compares as it does.
        {QStringLiteral("HTTP\u017F://host"), QStringLiteral("host")},
        // Two "://" or more: the full removals, which can join the neighbours of a removal into another scheme.
        {QStringLiteral("hthttp://tp://host"), QStringLiteral("host")},
        {QStringLiteral("http://a/https://b/"), QStringLiteral("a/b")},
        {QStringLiteral("ftp://http://host"), QStringLiteral("ftp://host")},
        {QStringLiteral("hthttps://tps://host"), QStringLiteral("host")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Domain_From_URL(c._Text), c._Domain) << c._Text.toStdString();
        EXPECT_EQ(F_Domain_From_URL_By_Removals(c._Text), c._Domain) << c._Text.toStdString();
        // The overload with a second string must agree with the other two. It gets a new empty
        // string for each row, so nothing from an earlier row can reach the result.
        QString room;
        EXPECT_EQ(F_Domain_From_URL(c._Text, room), c._Domain) << c._Text.toStdString();
    }
}

TEST(Url_Functions, Domain_From_URL_Agrees_With_The_Removals_On_Every_Short_Joining_Of_Scheme_Pieces)
{
    // Every text of up to four pieces that schemes are made of: the cases where a quick answer could go wrong.
    const QStringList pieces = {QStringLiteral("http"), QStringLiteral("HTTPS"), QStringLiteral("s"),
                                QStringLiteral("://"),  QStringLiteral(":/"),    QStringLiteral("/"),
                                QStringLiteral("ht"),   QStringLiteral("tp"),    QStringLiteral("x\u017F")};
    // Starting from one empty text makes the first round yield the nine pieces themselves.
    QStringList texts = {QString()};
    int compared = 0;
    for (int length = 1; length <= 4; ++length) {
        QStringList longer;
        for (const QString& text : texts) {
            for (const QString& piece : pieces) {
                longer.append(text + piece);
            }
        }
        // Keeps only the texts of the present length, so that the next round adds one piece to
        // each and no shorter text is compared twice as a leftover. Different joinings may still
        // spell the same text: ":/" and "/" together give "://".
        texts = longer;
        for (const QString& text : texts) {
            const QString by_Removals = F_Domain_From_URL_By_Removals(text);
            // Stops at the first difference, since one wrong rule could otherwise print thousands
            // of failures.
            ASSERT_EQ(F_Domain_From_URL(text), by_Removals) << text.toStdString();
            QString room;
            ASSERT_EQ(F_Domain_From_URL(text, room), by_Removals) << text.toStdString();
            ++compared;
        }
    }
    // Proves that the loops really ran over all 9, 81, 729 and 6561 joinings, 7380 in total; an
    // empty list would otherwise pass without a single comparison.
    EXPECT_EQ(compared, 9 + 81 + 729 + 6561);
}

TEST(Url_Functions, Shell_Open_Opens_Addresses_Files_And_Folders_But_Not_An_Empty_Address)
{
    // The name holds a blank on purpose: a local path must reach the platform as a file address
    // with that blank intact.
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("Some Folder");
    ASSERT_TRUE(QDir().mkpath(d_folder));

    // The blanks at the ends are dropped, while the one inside is part of the address and is
    // expected as "%20".
    P_Shell_Open(QStringLiteral("  https://example.com/a b  "));
    P_Shell_Open(QStringLiteral("www.example.com"));
    P_Shell_Open(QStringLiteral(" ") + d_folder);
    for (const QString& nothing : {QString(), QStringLiteral("   "), QStringLiteral("http://"),
                                   QStringLiteral("HTTPS:// /"), QStringLiteral("ftp://")}) {
        P_Shell_Open(nothing);
    }
    // Compares the whole list in order: eight calls must leave three entries, so an empty address
    // that was opened would show as an extra one. This needs the fake's list to be empty when the
    // test starts.
    EXPECT_EQ(F_Fake_Platform().aOpened_Urls,
              QList<QUrl>({QUrl(QStringLiteral("https://example.com/a%20b")),
                           QUrl(QStringLiteral("http://www.example.com")), QUrl::fromLocalFile(d_folder)}));
}
