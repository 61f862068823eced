#pragma once
// Reading a JSON text into a tree of values (core/formats/json_value.h) and writing a tree back as text.
//
// The parser accepts, besides standard JSON: missing commas between values or members, a comma before the
// closing bracket or brace, a leading "+" on numbers, leading zeros, and a backslash before an unknown character
// (both are dropped). It refuses: text other than whitespace after the value, nesting deeper than
// cJSON_Max_Depth arrays and objects, a "\u" without four hexadecimal digits, a surrogate (escaped or written as
// it is) without its partner, and a number beyond the range of a double (the type a number's value is read as).
// Escapes "\uXXXX" are UTF-16 code units, so a pair of them gives one character above U+FFFF. Whitespace is every
// character up to the blank.

#include "core/formats/json_value.h"

#include <QString>
#include <memory>

constexpr int cJSON_Max_Depth = 512;

class TJSON
{
public:
    // The value tree of the text, or none for an empty or malformed text; nothing is raised or shown. The reason
    // of a failure, with its position (counted in UTF-16 code units from 1), goes into xvError when one is given.
    static std::unique_ptr<TJSON_Base> F_Parse_Text(const QString& xcText, QString* xvError = nullptr);
    // The compact JSON text of the tree; none gives an empty text. Strings escape the double quote, "/", the
    // backslash and every control character; numbers have at most 15 significant digits (a number that is not
    // finite is written as null); a child that is none is written as null.
    static QString F_Generate_Text(const TJSON_Base* xcValue);
};
