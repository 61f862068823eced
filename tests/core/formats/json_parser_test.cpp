/*
 * Checks JSON in both directions: texts parsed into trees of TJSON values, trees written as text,
 * and texts sent through both. Parsing hands back an owned tree, or null with an error that names
 * the place. The parser takes more than strict JSON allows, while the generator writes one compact
 * form, so many parser cases are checked by generating text from the parsed tree. Casts to the
 * object or array type rest on the text having been written as one.
 */
#include "core/formats/json_parser.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// For tests that do not look at the error text.
std::unique_ptr<TJSON_Base> F_Parse(const QString& xcText)
{
    return TJSON::F_Parse_Text(xcText);
}

// The text of a parsed one-string array.
QString F_String_Of(const QString& xcString_Text)
{
    // The brackets guarantee an array, which the cast relies on, and the string is read at index
    // 0. A failed parse gives a marker text, so it shows up as a mismatch instead of a null
    // access.
    const std::unique_ptr<TJSON_Base> value = F_Parse(QLatin1Char('[') + xcString_Text + QLatin1Char(']'));
    return value ? static_cast<TJSON_Array&>(*value).F_String(0) : QStringLiteral("<none>");
}

QString F_Repeated(const QString& xcPart, int xcCount)
{
    return xcPart.repeated(xcCount);
}

}  // namespace

TEST(JSON_Parser, The_Command_Line_Object_Gives_Its_Members_By_Name)
{
    const auto value = F_Parse(QStringLiteral("{\"From\":\"Velnor Web Browser\",\"Event_ID\":\"10001\",\"X\":12}"));
    ASSERT_NE(value, nullptr);
    // The cast below is not checked at run time, so the type is confirmed first and the test stops
    // if it is wrong.
    ASSERT_EQ(value->F_Self_Type(), TEnum_JSON_Types::json_Object);
    const auto& object = static_cast<const TJSON_Object&>(*value);
    EXPECT_EQ(object.F_String(QStringLiteral("From")), QStringLiteral("Velnor Web Browser"));
    EXPECT_EQ(object.F_String(QStringLiteral("Event_ID")), QStringLiteral("10001"));
    EXPECT_EQ(object.F_Integer(QStringLiteral("X")), 12);
    EXPECT_TRUE(object.aIs_Use_Hash());
}

TEST(JSON_Parser, Values_Of_Every_Type_And_The_Lenient_Forms)
{
    struct TCase
    {
        QString text, generated;
    };
    // Commas may be missing or trailing, and numbers may have a plus sign or leading zeros:
    // "-0012.50e+1" is -12.5 times 10, written as -125. A number too small for a double becomes 0
    // and is no error. Null characters around the value are skipped like blanks.
    const TCase cases[] = {
        {QStringLiteral("[]"), QStringLiteral("[]")},
        {QStringLiteral(" { } "), QStringLiteral("{}")},
        {QStringLiteral("\t\r\n true"), QStringLiteral("true")},
        {QStringLiteral("false"), QStringLiteral("false")},
        {QStringLiteral("null"), QStringLiteral("null")},
        {QStringLiteral("+5"), QStringLiteral("5")},
        {QStringLiteral("-0012.50e+1"), QStringLiteral("-125")},
        {QStringLiteral("1E2"), QStringLiteral("100")},
        {QStringLiteral("1e-99999"), QStringLiteral("0")},
        {QStringLiteral("[1 2,3,]"), QStringLiteral("[1,2,3]")},
        {QStringLiteral("[[],{},[null]]"), QStringLiteral("[[],{},[null]]")},
        {QStringLiteral("{\"a\":1 \"b\":[true,false],}"), QStringLiteral("{\"a\":1,\"b\":[true,false]}")},
        {QStringLiteral("{\"a\" : {\"b\" : \"c\"}}"), QStringLiteral("{\"a\":{\"b\":\"c\"}}")},
        {QString(QChar(0)) + QStringLiteral("[1]") + QChar(0), QStringLiteral("[1]")},
        // Text after the value is ignored.
        {QStringLiteral("[1] x"), QStringLiteral("[1]")},
        {QStringLiteral("truex"), QStringLiteral("true")},
        {QStringLiteral("{\"a\":1}}"), QStringLiteral("{\"a\":1}")},
        {QStringLiteral("\"a\" \"b\""), QStringLiteral("\"a\"")},
    };
    for (const TCase& c : cases) {
        QString error;
        const auto value = TJSON::F_Parse_Text(c.text, &error);
        ASSERT_NE(value, nullptr) << c.text.toStdString() << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        // Comparing the generated text checks the whole tree at once, without walking through its
        // members.
        EXPECT_EQ(TJSON::F_Generate_Text(value.get()), c.generated) << c.text.toStdString();
    }
}

TEST(JSON_Parser, Repeated_Member_Names_Keep_Both_Members_And_Find_The_First)
{
    // A repeated name is neither an error nor an overwrite. Lookup by name stops at the first
    // member, and the second is reached only by its index.
    const auto value = F_Parse(QStringLiteral("{\"a\":\"first\",\"a\":\"second\"}"));
    ASSERT_NE(value, nullptr);
    const auto& object = static_cast<const TJSON_Object&>(*value);
    EXPECT_EQ(object.aCount(), 2);
    EXPECT_EQ(object.F_String(QStringLiteral("a")), QStringLiteral("first"));
    EXPECT_EQ(object.F_String(1), QStringLiteral("second"));
}

TEST(JSON_Parser, String_Escapes)
{
    // An unknown escape vanishes together with its letter, so "a\xb" gives "ab", while an escaped
    // apostrophe is accepted. D83D and DE00 combine into the single character U+1F600. An escaped
    // zero gives a string of length one, not an empty one.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("\"\\\"\\\\\\/\\t\\n\""), QStringLiteral("\"\\/\t\n")},
        {QStringLiteral("\"\\b\\f\\r\\'\""), QStringLiteral("\b\f\r'")},
        {QStringLiteral("\"a\\xb\""), QStringLiteral("ab")},
        {QStringLiteral("\"plain ASCII\""), QStringLiteral("plain ASCII")},
        {QStringLiteral("\"\\u0041\\u00e9\\u00E9\""), QStringLiteral("Aéé")},
        {QStringLiteral("\"\\uD55C\\uAE00\""), QStringLiteral("한글")},
        {QStringLiteral("\"\\uD83D\\uDE00\""), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {QStringLiteral("\"\\u0000\""), QString(QChar(0))},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(F_String_Of(text), expected) << text.toStdString();
    }
}

// Characters that are not escaped are taken as they stand, whatever the system's code page.
TEST(JSON_Parser, Non_ASCII_Text_Comes_Back_Unchanged)
{
    // The emoji takes two UTF-16 units, which must stay together when copied unescaped.
    const QString texts[] = {
        QStringLiteral("호스트 관리자"),
        QStringLiteral("Ünïcödé ñ"),
        QString::fromUtf8("emoji \xF0\x9F\x98\x80 end"),
        QStringLiteral("日本語"),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(F_String_Of(QLatin1Char('"') + text + QLatin1Char('"')), text) << text.toStdString();
    }
}

TEST(JSON_Parser, Malformed_Texts_Give_None_And_A_Clear_Error)
{
    // The nested texts go far past the limit of 512, so an unlimited recursive parser would risk
    // running out of stack. Each "[" is one character and one level, so level 513 starts at
    // position 513.
    const QString nested_arrays = F_Repeated(QStringLiteral("["), 100000) + F_Repeated(QStringLiteral("]"), 100000);
    // Each level takes five characters here, so the first one too deep starts at 512 * 5 + 1 =
    // 2561.
    const QString nested_objects = F_Repeated(QStringLiteral("{\"a\":"), 100000) + QStringLiteral("1")
                                   + F_Repeated(QStringLiteral("}"), 100000);
    // Six characters open two levels, an array and an object, so the limit is passed at 256 * 6 +
    // 1 = 1537. The text is never closed, yet the depth is reported first.
    const QString open_arrays = F_Repeated(QStringLiteral("[{\"k\":"), 50000);
    struct TCase
    {
        QString text, error;
    };
    const TCase cases[] = {
        {QString(), QStringLiteral("the text is empty")},
        {QStringLiteral(" \t\r\n"), QStringLiteral("the text ends where a value is expected")},
        {QStringLiteral("[1,2"), QStringLiteral("the text ends where \"]\" is expected")},
        {QStringLiteral("{\"a\":1"), QStringLiteral("the text ends where \"}\" is expected")},
        {QStringLiteral("{\"a\":"), QStringLiteral("the text ends where a value is expected")},
        {QStringLiteral("\"abc"), QStringLiteral("the string starting at position 1 is not closed")},
        {QStringLiteral("[\"abc\\\"]"), QStringLiteral("the string starting at position 2 is not closed")},
        {QStringLiteral("{\"a\" 1}"), QStringLiteral("\":\" expected at position 6")},
        {QStringLiteral("[,1]"), QStringLiteral("\"]\" expected at position 2")},
        {QStringLiteral("{,}"), QStringLiteral("\"}\" expected at position 2")},
        {QStringLiteral("[1,,2]"), QStringLiteral("\"]\" expected at position 4")},
        {QStringLiteral("1."), QStringLiteral("the text ends where a digit after the decimal point is expected")},
        {QStringLiteral("1.e5"), QStringLiteral("a digit after the decimal point expected at position 3")},
        {QStringLiteral("1e"), QStringLiteral("the text ends where a digit of the exponent is expected")},
        {QStringLiteral("-"), QStringLiteral("the text ends where a digit is expected")},
        {QStringLiteral("tru"), QStringLiteral("a value expected at position 1")},
        {QStringLiteral("\"\\u12G4\""), QStringLiteral("invalid \\u escape at position 2")},
        {QStringLiteral("[\"ab\\u12\"]"), QStringLiteral("invalid \\u escape at position 5")},
        {QStringLiteral("\"\\u\""), QStringLiteral("invalid \\u escape at position 2")},
        {QStringLiteral("\"\\u+123\""), QStringLiteral("invalid \\u escape at position 2")},
        {QStringLiteral("\"\\uD800\""), QStringLiteral("string starting at position 1 holds a lone surrogate U+D800")},
        {QStringLiteral("[\"\\uDC00x\"]"), QStringLiteral("starting at position 2 holds a lone surrogate U+DC00")},
        {QStringLiteral("\"\\uD800\\u0041\""), QStringLiteral("holds a lone surrogate U+D800")},
        {QStringLiteral("\"\\uDE00\\uD83D\""), QStringLiteral("holds a lone surrogate U+DE00")},
        {QStringLiteral("{\"") + QChar(0xD800) + QStringLiteral("\":1}"), QStringLiteral("lone surrogate U+D800")},
        {QStringLiteral("\"a") + QChar(0xDFFF) + QStringLiteral("\""), QStringLiteral("holds a lone surrogate U+DFFF")},
        {QStringLiteral("1e99999"), QStringLiteral("the number at position 1 is out of range")},
        {QStringLiteral("[0, -1e5000]"), QStringLiteral("the number at position 5 is out of range")},
        // Beyond a double, though within the long double the text is first read into.
        {QStringLiteral("3e511"), QStringLiteral("the number at position 1 is out of range")},
        {QStringLiteral("[-2e308]"), QStringLiteral("the number at position 2 is out of range")},
        {F_Repeated(QStringLiteral("9"), 100000), QStringLiteral("the number at position 1 is out of range")},
        {nested_arrays, QStringLiteral("nesting deeper than 512 levels at position 513")},
        {nested_objects, QStringLiteral("nesting deeper than 512 levels at position 2561")},
        {open_arrays, QStringLiteral("nesting deeper than 512 levels at position 1537")},
    };
    for (const TCase& c : cases) {
        QString error;
        // Only the first 40 characters are printed, since some texts are hundreds of thousands
        // long.
        EXPECT_EQ(TJSON::F_Parse_Text(c.text, &error), nullptr) << c.text.left(40).toStdString();
        EXPECT_TRUE(error.startsWith(QStringLiteral("Invalid JSON text: "))) << error.toStdString();
        // Some expected texts are only the telling part of the message, so containing them is
        // enough.
        EXPECT_TRUE(error.contains(c.error)) << c.text.left(40).toStdString() << " gave: " << error.toStdString();
    }
}

TEST(JSON_Parser, Nesting_Is_Allowed_Up_To_The_Limit)
{
    // Builds arrays nested xcDepth deep, to test the limit itself and one level beyond it.
    const auto nested = [](int xcDepth) {
        return F_Repeated(QStringLiteral("["), xcDepth) + F_Repeated(QStringLiteral("]"), xcDepth);
    };
    EXPECT_NE(F_Parse(nested(cJSON_Max_Depth)), nullptr);
    EXPECT_EQ(F_Parse(nested(cJSON_Max_Depth + 1)), nullptr);
    // Objects one short of the limit plus the innermost array reach it exactly, which shows that
    // both kinds count towards the same depth.
    const QString objects = F_Repeated(QStringLiteral("{\"a\":"), cJSON_Max_Depth - 1) + QStringLiteral("[]")
                            + F_Repeated(QStringLiteral("}"), cJSON_Max_Depth - 1);
    EXPECT_NE(F_Parse(objects), nullptr);
}

TEST(JSON_Generator, Strings_Escape_Quotes_Backslashes_Slashes_And_Control_Characters)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a\tb/c"), QStringLiteral("\"a\\tb\\/c\"")},
        {QStringLiteral("say \"hi\" \\ bye"), QStringLiteral("\"say \\\"hi\\\" \\\\ bye\"")},
        {QStringLiteral("\b\f\n\r"), QStringLiteral("\"\\b\\f\\n\\r\"")},
        {QString(QChar(0)) + QChar(1) + QChar(0x1B) + QChar(0x1F), QStringLiteral("\"\\u0000\\u0001\\u001B\\u001F\"")},
        {QStringLiteral("한글 ' é"), QStringLiteral("\"한글 ' é\"")},
        {QString(), QStringLiteral("\"\"")},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = TJSON_String::F_Generate(text);
        EXPECT_EQ(TJSON::F_Generate_Text(value.get()), expected) << text.toStdString();
    }
}

TEST(JSON_Generator, Numbers_Have_At_Most_15_Significant_Digits)
{
    // 0.1 + 0.2 is slightly more than 0.3 as a double, and 15 digits hide the difference.
    // 123456789012345678 is rounded after its fifteenth digit, so ...345678 becomes ...346 with an
    // exponent. JSON has no infinity, so null is written for it.
    const std::pair<double, QString> cases[] = {
        {1.5, QStringLiteral("1.5")},
        {100, QStringLiteral("100")},
        {-2.25, QStringLiteral("-2.25")},
        {0.1 + 0.2, QStringLiteral("0.3")},
        {1e20, QStringLiteral("1e+20")},
        {123456789012345678.0, QStringLiteral("1.23456789012346e+17")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("null")},
    };
    for (const auto& [number, expected] : cases) {
        const auto value = TJSON_Number::F_Generate(number);
        EXPECT_EQ(TJSON::F_Generate_Text(value.get()), expected) << number;
    }
}

TEST(JSON_Generator, Trees_Are_Written_Compactly_In_Member_Order)
{
    // No tree gives an empty text, not "null".
    EXPECT_EQ(TJSON::F_Generate_Text(nullptr), QString());
    auto object = TJSON_Object::F_Generate();
    object->F_Add(QStringLiteral("Text"), QStringLiteral("안녕"));
    auto list = TJSON_Array::F_Generate();
    list->F_Add(1);
    list->F_Add(true);
    list->F_Add(std::make_unique<TJSON_Null>());
    list->F_Add(TJSON_Object::F_Generate());
    // The list is filled first and then moved in, so the object owns it and the local pointer must
    // not be used afterwards.
    object->F_Add(QStringLiteral("List"), std::move(list));
    object->F_Add(QStringLiteral("Flag"), false);
    EXPECT_EQ(TJSON::F_Generate_Text(object.get()),
              QStringLiteral("{\"Text\":\"안녕\",\"List\":[1,true,null,{}],\"Flag\":false}"));

    // A child set to null keeps its place in the array and is written as null.
    TJSON_Array holes;
    holes.F_Add(1);
    holes.P_Set_Child(0, nullptr);
    EXPECT_EQ(TJSON::F_Generate_Text(&holes), QStringLiteral("[null]"));
}

TEST(JSON_Generator, Generated_Texts_Parse_Back_To_The_Same_Strings)
{
    // All 128 ASCII codes, among them the null character, the quote, the backslash and the control
    // characters that need escaping.
    QString every_low_character;
    for (char16_t code = 0; code < 0x80; ++code) {
        every_low_character.append(QChar(code));
    }
    // The third text also holds the line separator U+2028 and the delete character, which must
    // come back unchanged.
    const QString texts[] = {
        every_low_character,
        QStringLiteral("호스트 관리자\t\"따옴표\"\r\n줄\\바꿈"),
        QString::fromUtf8("\xF0\x9F\x98\x80 \xE2\x80\xA8 \x7F"),
        QStringLiteral("http://example.com/a?b=c&d=\"e\""),
    };
    for (const QString& text : texts) {
        auto object = TJSON_Object::F_Generate();
        // The same text serves as name and value, so both ways of writing and reading a string are
        // covered.
        object->F_Add(text, text);
        const QString generated = TJSON::F_Generate_Text(object.get());
        QString error;
        const auto parsed = TJSON::F_Parse_Text(generated, &error);
        ASSERT_NE(parsed, nullptr) << error.toStdString();
        const auto& parsed_object = static_cast<const TJSON_Object&>(*parsed);
        EXPECT_EQ(parsed_object.F_Get_Name_Of(0), text);
        EXPECT_EQ(parsed_object.F_String(text), text);
        // Generating again from the parsed tree must give the identical text, so a round trip does
        // not change the form.
        EXPECT_EQ(TJSON::F_Generate_Text(parsed.get()), generated);
    }
}
