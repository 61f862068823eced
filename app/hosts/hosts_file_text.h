#pragma once
// The text of the hosts file. The program owns one section of the file, from its dash line followed by the
// "Added by" line to the closing line after its entries; it writes that section whole, newest entry first, and
// keeps every line above and below it (the system's own lines, comments, other tools' lines). A section written
// before the closing line existed runs to the end of the file.

#include "core/host_types.h"
#include "hosts_writer/hosts_section_text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The host name as the hosts file holds it: the domain without its scheme and without one trailing "/", a name
// outside ASCII in its ASCII form ("xn--...", as resolvers look it up), control characters as blanks. The list and
// the table keep what the user typed.
QString F_Hosts_Written_Domain(const QString& xcDomain);

// One entry's line: "# " when it is switched off, the IP, 13 blanks, the written host name. An entry that fails the
// hosts file's rule (hosts_entry_rule.h) has no line: an empty text.
QString F_Hosts_Entry_Line(const TData_Host_Manager& xcEntry);

// The entry's line with its line end, in the file's encoding (UTF-8); nothing for an entry that fails the rule.
QByteArray F_Hosts_Entry_Line_Bytes(const TData_Host_Manager& xcEntry);
// The same bytes, appended; whether there were any (False: the entry fails the rule and nothing is appended).
bool P_Append_Hosts_Entry_Line_Bytes(QByteArray& xvBytes, const TData_Host_Manager& xcEntry);

// Hands the program's section for the entries in list order (written last to first), stamped with the time text
// and ended by the closing line, to the sink piece by piece, so that a large list never needs the whole text at
// once. An entry that fails the rule is left out.
void P_Generate_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text,
                              const std::function<void(const QString& xcPiece)>& xcSink);

// The whole section as one text.
QString F_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text);

// The whole new text: the existing file's text above the section (or the new file's head when there is no file),
// the section, then the existing file's text below the section.
QString F_Hosts_File_Text(const std::optional<QByteArray>& xcFile, const QList<const TData_Host_Manager*>& xcEntries,
                          const QString& xcNow_Text);

// Where the entries' lines of the program's section stand in a hosts file of the size, when the file is the lines
// above the section, the section's head, the entries' lines, its closing line and the lines below, as the program
// writes it: from the line after the head up to the closing line. Found from the file's first bytes (the lines
// above and the head among them) and its last bytes (the closing line and the lines below among them) alone: none
// when they do not hold them.
struct THosts_Section_Lines_Place
{
    qsizetype _Begin = 0;
    qsizetype _End = 0;
};
std::optional<THosts_Section_Lines_Place> F_Hosts_Section_Lines_Place(QByteArrayView xcFirst_Bytes,
                                                                      QByteArrayView xcLast_Bytes, qsizetype xcSize,
                                                                      QByteArrayView xcAbove, QByteArrayView xcBelow);
