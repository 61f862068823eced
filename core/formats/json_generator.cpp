/*
 * Turns a tree of JSON values into compact text by walking it depth first. P_Write_Value picks the
 * form by the value's own type; arrays and objects go through P_Write_List, whose callback calls
 * P_Write_Value again for each child. All the writers append to one string passed by reference, so
 * the order of the calls is the order of the text.
 */
#include "core/formats/json_parser.h"

#include "core/formats/json_escapes.h"

#include <cmath>

namespace {

// Declared ahead because arrays and objects call it for their children, while it calls their
// writers.
void P_Write_Value(QString& xvText, const TJSON_Base* xcValue);

// The letter that stands for the control character after a backslash; 0 when there is none.
char16_t F_Escape_Letter(QChar xcCharacter)
{
    for (const auto& [letter, control] : cJSON_Letter_Escapes) {
        if (control == xcCharacter.unicode()) {
            return letter;
        }
    }
    return 0;
}

void P_Write_String(QString& xvText, const QString& xcValue)
{
    xvText.append(u'"');
    for (const QChar character : xcValue) {
        if (character == u'"' || character == u'/' || character == u'\\') {
            xvText.append(u'\\').append(character);
        } else if (const char16_t letter = F_Escape_Letter(character)) {
            xvText.append(u'\\').append(QChar(letter));
        } else if (character.unicode() < 32) {
            xvText.append(QLatin1StringView("\\u"))
                .append(QStringLiteral("%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        } else {
            xvText.append(character);
        }
    }
    xvText.append(u'"');
}

// Fifteen digits hide binary rounding: the sum of 0.1 and 0.2 is written as 0.3. JSON has no
// notation for infinity or not-a-number, hence the null.
void P_Write_Number(QString& xvText, double xcValue)
{
    if (std::isfinite(xcValue)) {
        xvText.append(QString::number(xcValue, 'g', 15));
    } else {
        xvText.append(QLatin1StringView("null"));
    }
}

// The opening bracket, the items separated by commas, the closing bracket.
template <class TWrite_Item>
void P_Write_List(QString& xvText, char16_t xcOpen, int xcCount, TWrite_Item xcWrite_Item, char16_t xcClose)
{
    xvText.append(QChar(xcOpen));
    for (int index = 0; index < xcCount; ++index) {
        // The comma goes before each item but the first, so an empty list gives just the two
        // brackets.
        if (index > 0) {
            xvText.append(u',');
        }
        xcWrite_Item(index);
    }
    xvText.append(QChar(xcClose));
}

void P_Write_Array(QString& xvText, const TJSON_CustomList& xcArray)
{
    P_Write_List(
        xvText, u'[', xcArray.aCount(), [&](int xcIndex) { P_Write_Value(xvText, xcArray.F_Get_Child(xcIndex)); },
        u']');
}

void P_Write_Object(QString& xvText, const TJSON_Object& xcObject)
{
    P_Write_List(
        xvText, u'{', xcObject.aCount(),
        [&](int xcIndex) {
            P_Write_String(xvText, xcObject.F_Get_Name_Of(xcIndex));
            xvText.append(u':');
            // An object's list holds name-and-value members, so the value is fetched from inside
            // the member. Repeated names are each written with their own value.
            P_Write_Value(xvText, xcObject.F_Get_Field_By_Index(xcIndex));
        },
        u'}');
}

void P_Write_Value(QString& xvText, const TJSON_Base* xcValue)
{
    // A null pointer is treated as JSON null here, before anything is read through it.
    switch (xcValue != nullptr ? xcValue->F_Self_Type() : TEnum_JSON_Types::json_Null) {
    case TEnum_JSON_Types::json_Number:
        P_Write_Number(xvText, xcValue->aValue().toDouble());
        break;
    case TEnum_JSON_Types::json_String:
        P_Write_String(xvText, xcValue->aValue().toString());
        break;
    case TEnum_JSON_Types::json_Boolean:
        xvText.append(xcValue->aValue().toBool() ? QLatin1StringView("true") : QLatin1StringView("false"));
        break;
    case TEnum_JSON_Types::json_List:
        P_Write_Array(xvText, static_cast<const TJSON_CustomList&>(*xcValue));
        break;
    case TEnum_JSON_Types::json_Object:
        P_Write_Object(xvText, static_cast<const TJSON_Object&>(*xcValue));
        break;
    case TEnum_JSON_Types::json_Null:
    case TEnum_JSON_Types::json_Base:
        xvText.append(QLatin1StringView("null"));
        break;
    }
}

}  // namespace

QString TJSON::F_Generate_Text(const TJSON_Base* xcValue)
{
    QString text;
    // P_Write_Value would write "null" for a missing root; this check leaves the text empty
    // instead.
    if (xcValue != nullptr) {
        P_Write_Value(text, xcValue);
    }
    return text;
}
