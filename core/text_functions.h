#pragma once
// Texts: replacing and prefixing, password masks, lengths in characters or bytes, splitting into characters and
// ordering a list by length.

#include <QString>
#include <QStringList>

// Every occurrence of xcOld replaced by xcNew; without case sensitivity letters match regardless of case. An empty
// xcOld changes nothing.
QString F_Replace(const QString& xcText, const QString& xcOld, const QString& xcNew, bool xcIs_Case_Sensitive);

// The text unchanged when it starts with the prefix (its start lower-cased, the prefix as given, normally lower
// case such as "http://"); otherwise the prefix followed by the text.
QString F_Add_Prefix(const QString& xcText, const QString& xcPrefix);

// One "*" for every character (UTF-16 code unit) of the text.
QString F_Password_Mask(const QString& xcText);
// Appends xcCount asterisks to the text.
void P_Add_Mask_Chars(quint16 xcCount, QString& xvText);

// The number of UTF-16 code units, or, in bytes, the length in the Korean ANSI code page: a character below 0x80
// counts 1, every other character (a surrogate pair being one character) counts 2.
int F_Text_Length(const QString& xcText, bool xcIs_In_Bytes);

// One item per character, in order; a surrogate pair stays together as one item of two code units.
QStringList F_sList_For_Characters(const QString& xcText);

// The items in ascending order of length; items of equal length come out in the reverse of their given order.
QStringList F_Sort_By_Length(const QStringList& xcList);

// A control's caption as shown: an "&" marks the next character as the accelerator, "&&" shows one "&".
QString F_Shown_Caption(const QString& xcCaption);
