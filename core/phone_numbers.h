#pragma once
// Phone numbers as the family shows them.

#include <QString>

// Drops the home country prefix ("+", the two-character code of the family setting and one separator).
QString F_Remove_Default_Country_Code(const QString& xcPhone);

// "abc-def-ghij" for ten characters, "abc-defg-hijk..." otherwise; a text with a hyphen stays as it is.
QString F_Phone_Number_With_Hyphen(const QString& xcPhone);
