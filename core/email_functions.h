#pragma once
// The check of an e-mail address as the forms accept it.

#include <QString>

// Whether the text is one e-mail address: a local part of dot-separated words (letters, digits, the characters
// ! # $ % & ' * + - = ? \ ^ _ ` { | } ~ and the characters 128 to 255) or quoted strings, one "@", and a domain
// of at least two labels, each led by a letter and made of letters, digits and inner hyphens.
bool F_Is_Valid_Email_Address(const QString& xcText);
