#pragma once
// The control characters that a JSON string writes as a backslash followed by a letter, shared by the parser and
// the generator.

#include <array>
#include <utility>

// Pairs of the letter after the backslash and the character it stands for.
inline constexpr std::array<std::pair<char16_t, char16_t>, 5> cJSON_Letter_Escapes = {{
    {u'b', 8},
    {u'f', 12},
    {u'n', 10},
    {u'r', 13},
    {u't', 9},
}};
