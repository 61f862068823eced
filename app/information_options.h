#pragma once
// The two options that only ask about the program: "--help" (or "-h") prints a short usage text and "--version" the
// program's name and version, on standard output, before any window, lock or messenger exists. Every other
// argument is the family's command-line parameter and keeps its meaning.

#include <QString>
#include <QStringList>
#include <optional>

// The text that the first argument after the program asks for; none when it asks for no information.
std::optional<QString> F_Information_Text(const QStringList& xcArguments, const QString& xcVersion);

// Prints that text, with the program's version, and gives the exit code 0; none (and nothing printed) when no
// information is asked for.
std::optional<int> F_Answer_Information_Option(const QStringList& xcArguments);
