/*
 * Runs two tables of address texts through F_Is_Valid_Email_Address, one of texts that must be
 * accepted and one of texts that must be refused. A failing entry prints its own text, so a broken
 * rule can be told from the output.
 */
#include "core/email_functions.h"

#include <gtest/gtest.h>

TEST(Email_Functions, Valid_Addresses)
{
    // A quoted local part may hold a blank or an escaped quote, and may be followed by a dotted
    // part. An unquoted backslash is accepted too. In the domain, a label may end in a digit or
    // hold two hyphens in a row.
    const QString valid[] = {
        QStringLiteral("user@example.com"),
        QStringLiteral("first.last@mail.example.co.kr"),
        QStringLiteral("\"john doe\"@example.com"),
        QStringLiteral("\"a\\\"b\"@example.com"),
        QStringLiteral("\"x\".y@example.com"),
        QStringLiteral("a!#$%&'*+-=?^_`{|}~\\@example.com"),
        QStringLiteral("caf\u00e9@example.com"),
        QStringLiteral("a@b-c.d1"),
        QStringLiteral("a@b--c.de"),
        QStringLiteral("A@EXAMPLE.COM"),
    };
    for (const QString& text : valid) {
        EXPECT_TRUE(F_Is_Valid_Email_Address(text)) << text.toStdString();
    }
}

TEST(Email_Functions, Invalid_Addresses)
{
    // The domain needs a dot, and a label may neither start with a digit or hyphen nor end with a
    // hyphen. Hangul is refused in the local part although the é above is accepted there.
    const QString invalid[] = {
        QString(),
        QStringLiteral("user@localhost"),
        QStringLiteral("user@1example.com"),
        QStringLiteral("user@example.1com"),
        QStringLiteral("user@example-.com"),
        QStringLiteral("user@example.com-"),
        QStringLiteral("user@-example.com"),
        QStringLiteral("a..b@example.com"),
        QStringLiteral(".a@example.com"),
        QStringLiteral("a.@example.com"),
        QStringLiteral("홍길동@example.com"),
        QStringLiteral("user@예제.com"),
        QStringLiteral("a@b@c.com"),
        QStringLiteral("user@example.com."),
        QStringLiteral("user@example..com"),
        QStringLiteral("user @example.com"),
        QStringLiteral("user@ex_ample.com"),
        QStringLiteral("\"a\rb\"@example.com"),
        QStringLiteral("\"a\"b@example.com"),
        QStringLiteral("\"abc@example.com"),
        QStringLiteral("user.example.com"),
        QStringLiteral("@example.com"),
        QStringLiteral("user@"),
    };
    for (const QString& text : invalid) {
        EXPECT_FALSE(F_Is_Valid_Email_Address(text)) << text.toStdString();
    }
}
