#pragma once
// The text of the hosts file. The program owns one section of the file, from its dash line followed by the
// "Added by" line to the closing line after its entries; it writes that section whole, newest entry first, and
// keeps every line above and below it (the system's own lines, comments, other tools' lines). A section written
// before the closing line existed runs to the end of the file.

#include "core/host_types.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The 22 lines of the sample comment block that stand above the section when there is no hosts file yet.
QString F_Hosts_Sample_Comment_Block();

// What stands above the section in a new hosts file: the sample block, then the active localhost lines that this
// system needs ("127.0.0.1 localhost" and "::1 localhost").
QString F_Hosts_New_File_Head();

// One entry's line: "# " when it is switched off, the IP, 13 blanks, the domain without its scheme and without one
// trailing "/". Control characters in the IP or the domain are written as blanks.
QString F_Hosts_Entry_Line(const TData_Host_Manager& xcEntry);

// The entry's line with its line end, in the file's encoding (UTF-8).
QByteArray F_Hosts_Entry_Line_Bytes(const TData_Host_Manager& xcEntry);
// The same bytes, appended.
void P_Append_Hosts_Entry_Line_Bytes(QByteArray& xvBytes, const TData_Host_Manager& xcEntry);

// The section's lines above its entries, stamped with the time text, and the closing line below them; each line
// with its line end.
QString F_Hosts_Section_Head(const QString& xcNow_Text);
QString F_Hosts_Section_Closing();

// Hands the program's section for the entries in list order (written last to first), stamped with the time text
// and ended by the closing line, to the sink piece by piece, so that a large list never needs the whole text at
// once.
void P_Generate_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text,
                              const std::function<void(const QString& xcPiece)>& xcSink);

// The whole section as one text.
QString F_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text);

// Where the program's section starts in the bytes of a hosts file: its dash line at the start of a line, followed by
// the "Added by" line; -1 when there is none (yet).
qsizetype F_Hosts_Section_Start(const QByteArray& xcFile);

// The bytes of an existing hosts file above the program's section: all of them when it has no section yet, ended
// by a line end.
QByteArray F_Hosts_Bytes_Above_Section(const QByteArray& xcFile);

// The bytes of an existing hosts file below the program's section, after the line end of its closing line;
// nothing when it has no section, or a section without a closing line (which runs to the end of the file).
QByteArray F_Hosts_Bytes_Below_Section(const QByteArray& xcFile);

// The whole new text: the existing file's text above the section (or the new file's head when there is no file),
// the section, then the existing file's text below the section.
QString F_Hosts_File_Text(const std::optional<QByteArray>& xcFile, const QList<const TData_Host_Manager*>& xcEntries,
                          const QString& xcNow_Text);
