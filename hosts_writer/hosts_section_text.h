#pragma once
// The fixed lines of the program's section of the hosts file, and where that section stands in a file's bytes.
// The program's own writer and the privileged hosts writer both splice through these, so the file's bytes are the
// same whichever of them writes it. Qt Core alone.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The 22 lines of the sample comment block that stand above the section when there is no hosts file yet.
QString F_Hosts_Sample_Comment_Block();

// What stands above the section in a new hosts file: the sample block, then the active localhost lines that this
// system needs ("127.0.0.1 localhost" and "::1 localhost").
QString F_Hosts_New_File_Head();

// The section's lines above its entries, stamped with the time text, and the closing line below them; each line
// with its line end.
QString F_Hosts_Section_Head(const QString& xcNow_Text);
QString F_Hosts_Section_Closing();

// The blanks between an entry's address and its host name.
inline constexpr QByteArrayView cHosts_Entry_Gap = "             ";

// Appends one entry's line and its line end, for an address and host name of printable ASCII: "# " when it is
// switched off, the address, 13 blanks, the host name.
void P_Append_Hosts_Line(QByteArray& xvBytes, bool xcIs_Use, QByteArrayView xcIP, QByteArrayView xcHost);

// Control characters (line breaks included) would cut or merge lines of the file: from the place on they become
// blanks.
void P_Blank_Control_Characters(QString& xvText, qsizetype xcFrom);

// Where the program's section starts in the bytes of a hosts file: its dash line, a whole line, followed by the
// "Added by" line; -1 when there is none (yet). The section ends after the first closing line, a whole line, that
// follows. TvnHosts_Sides_Finder finds both by the same rule.
qsizetype F_Hosts_Section_Start(QByteArrayView xcFile);

// The bytes of an existing hosts file above the program's section: all of them when it has no section yet, ended
// by a line end.
QByteArray F_Hosts_Bytes_Above_Section(const QByteArray& xcFile);

// The bytes of an existing hosts file below the program's section, after the line end of its closing line;
// nothing when it has no section, or a section without a closing line (which runs to the end of the file).
QByteArray F_Hosts_Bytes_Below_Section(const QByteArray& xcFile);

// The time text of the section's "Added by" line, as its bytes stand; empty when the file has no section.
QByteArray F_Hosts_Section_Time_Bytes(const QByteArray& xcFile);

// TvnHosts_Sides_Finder: the bytes above and below the program's section of a hosts file handed over in pieces from
// its start, the same bytes that F_Hosts_Bytes_Above_Section and F_Hosts_Bytes_Below_Section give for the whole
// file, while the section's own bytes are never held: a large file is read piece by piece in little room.
class TvnHosts_Sides_Finder
{
public:
    // The file's next bytes.
    void P_Add(QByteArrayView xcBytes);
    // The file ended: the bytes above and below the section, final.
    struct TSides
    {
        QByteArray _Above;
        QByteArray _Below;
    };
    TSides F_End();

private:
    enum class TPhase { ph_Above, ph_Section, ph_Below };
    // Looks for the section's start, then for its closing line, as far as the bytes held tell; at the file's end
    // they tell all.
    void P_Find(bool xcIs_End);
    // Drops so many of the bytes held, from the first on.
    void P_Drop_Held(qsizetype xcCount);

    TPhase fPhase = TPhase::ph_Above;
    // Above the section: every byte so far. In the section: the last bytes, those that may still begin its closing
    // line (with the byte before them). Below it: nothing.
    QByteArray fHeld;
    // Where the search in the bytes held goes on.
    qsizetype fSearch_At = 0;
    TSides fSides;
};
