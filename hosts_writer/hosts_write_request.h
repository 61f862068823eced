#pragma once
// What the program hands to the privileged hosts writer: the entries of its section (address, switch and host name,
// in the order the file lists them) and the time text of the section's "Added by" line; never a path or a whole
// file. The writer reads the current file itself and splices the section in, so a caller can neither drop the
// lines around the section nor add lines of its own. Every value is checked strictly; anything else refuses the
// whole request. Qt Core alone.
//
// The request's text: the line "velnor-hosts-request 1", the line "time " and the time text, the line "count " and
// the number of entries, then one line per entry: "1" (in use) or "0", a blank, the address, a blank, the host
// name. Every line ends with LF.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

struct THosts_Request_Entry
{
    bool _Is_Use = false;
    QByteArray _IP;
    QByteArray _Host;
};

struct THosts_Write_Request
{
    QByteArray _Now_Text;
    std::vector<THosts_Request_Entry> _Entries;  // the file's order: the first is written first
};

// The bounds of a request.
constexpr qsizetype cMax_Host_Name_Length = 253;
constexpr qsizetype cMax_Now_Text_Length = 64;
constexpr qsizetype cMax_Request_Entries = 1000000;
// The longest request text that the bounds allow.
qsizetype F_Max_Hosts_Request_Size();

// A dotted IPv4 address of four decimal numbers of 0 to 255, without leading zeros, as the resolver reads one.
bool F_Is_Strict_IPv4(QByteArrayView xcText);
// A host name of 1 to 253 letters, digits, "-", "." and "_" (ASCII; no blank, "#" or control character).
bool F_Is_Allowed_Host_Name(QByteArrayView xcText);

// What keeps an entry out of the hosts file; hef_None when it may stand there.
enum class TEnum_Hosts_Entry_Fault
{
    hef_None,
    hef_Address,         // not a strict dotted IPv4 address
    hef_Empty_Name,      // no host name
    hef_Long_Name,       // a host name of more than 253 bytes
    hef_Name_Character,  // a byte of the host name that is no letter, digit, "-", "." or "_"
};
// The one rule for what may become a line of the hosts file, kept by the program (its dialog and its own writer)
// and by the privileged writer alike: the address and the host name as the file would hold them.
TEnum_Hosts_Entry_Fault F_Hosts_Entry_Fault(QByteArrayView xcIP, QByteArrayView xcHost);
// A time text of at most 64 bytes on one line: valid UTF-8 without any control character.
bool F_Is_Allowed_Now_Text(QByteArrayView xcText);

// Why the entry is refused (F_Hosts_Entry_Fault), for the log; empty when it is allowed.
QString F_Hosts_Entry_Refusal(const THosts_Request_Entry& xcEntry);

QByteArray F_Hosts_Request_Text(const THosts_Write_Request& xcRequest);

// The request that the text holds, or why it is refused.
struct THosts_Request_Reading
{
    std::optional<THosts_Write_Request> _Request;
    QString _Refusal;
};
THosts_Request_Reading F_Read_Hosts_Request(QByteArrayView xcText);

// The program's section for the request: its head with the time text, the entries' lines, its closing line.
QByteArray F_Hosts_Request_Section(const THosts_Write_Request& xcRequest);

// The whole new file: the existing file's bytes above the section (the new file's head when there is no file), the
// section, then the existing file's bytes below the section.
QByteArray F_Spliced_Hosts_File(const std::optional<QByteArray>& xcFile, const QByteArray& xcSection);
