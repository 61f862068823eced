#include "app/hosts/hosts_file_text.h"

#include "core/url_functions.h"

#include <algorithm>
#include <iterator>

namespace {
const QString cDash_Line = QLatin1Char('#') + QString(80, QLatin1Char('-'));
const QString cAdded_By = QStringLiteral("#\tAdded by Velnor Host Manager : ");
// No entry's line reads so: a tab in an entry is written as a blank.
const QString cClosing_Line = QStringLiteral("#\tEnd of the entries added by Velnor Host Manager");
const QString cEntry_Gap = QString(13, QLatin1Char(' '));
const QByteArray cEntry_Gap_Bytes = cEntry_Gap.toLatin1();
constexpr QChar cLine_End = QLatin1Char('\n');

const char* const cSample_Comment_Block[] = {
    "# Sample hosts file of this computer.",
    "#",
    "# This file maps host names to IP addresses for this computer alone.",
    "#",
    "# It holds one mapping per line. The IP address stands in the first",
    "# column and the host name follows it; the two are separated by at",
    "# least one blank. Every line of this file is read before the names",
    "# are asked of a name server, so a mapping here wins over the network's",
    "# answer.",
    "#",
    "# Comments, like these, stand on lines of their own or follow a mapping;",
    "# a comment starts with a '#' symbol.",
    "#",
    "# For example:",
    "#",
    "#      102.54.94.97     rhino.example.com        # source server",
    "#       38.25.63.10     x.example.com            # x client host",
    "",
    "# localhost name resolution is handled within DNS itself.",
    "#\t127.0.0.1       localhost",
    "#\t::1             localhost",
    "",
};

const char* const cLocalhost_Lines[] = {
    "127.0.0.1 localhost",
    "::1 localhost",
};

// Control characters (line breaks included) would cut or merge lines of the file: they become blanks.
void P_Blank_Control_Characters(QString& xvText, qsizetype xcFrom)
{
    for (qsizetype index = xcFrom; index < xvText.size(); ++index) {
        const QChar character = xvText.at(index);
        if (character.unicode() >= 0x20 && character.unicode() < 0x7F) {
            continue;
        }
        const QChar::Category category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph) {
            xvText[index] = QLatin1Char(' ');
        }
    }
}

// Writes the text at xvOut when it is printable ASCII alone, and tells whether it was; the place after it.
bool F_Put_If_Printable_Ascii(char*& xvOut, QStringView xcText)
{
    for (const QChar character : xcText) {
        const char16_t code = character.unicode();
        if (code < 0x20 || code >= 0x7F) {
            return false;
        }
        *xvOut++ = static_cast<char>(code);
    }
    return true;
}

// Appends one entry's line, without its line end.
void P_Append_Entry_Line(QString& xvText, const TData_Host_Manager& xcEntry)
{
    const qsizetype start = xvText.size();
    if (!xcEntry._Is_Use) {
        xvText += QLatin1String("# ");
    }
    xvText += xcEntry._IP;
    xvText += cEntry_Gap;
    xvText += F_Domain_From_URL(xcEntry._Domain);
    P_Blank_Control_Characters(xvText, start);
}

// The entries of one piece of the section: about 100 KB of text.
constexpr qsizetype cEntries_Per_Piece = 2000;

// Where the line after the one that ends at xcFrom starts (after its LF or CR LF); -1 when the line does not end
// there.
qsizetype F_Next_Line(const QByteArray& xcFile, qsizetype xcFrom)
{
    if (xcFile.mid(xcFrom, 2) == "\r\n") {
        return xcFrom + 2;
    }
    if (xcFile.mid(xcFrom, 1) == "\n") {
        return xcFrom + 1;
    }
    return -1;
}

bool F_Is_Line_Start(const QByteArray& xcFile, qsizetype xcAt)
{
    return xcAt == 0 || xcFile.at(xcAt - 1) == '\n';
}

// The lines, each ended by the line end.
QString F_Lines(const char* const* xcFirst, const char* const* xcLast)
{
    QString lines;
    for (const char* const* line = xcFirst; line != xcLast; ++line) {
        lines += QString::fromUtf8(*line) + cLine_End;
    }
    return lines;
}

// Where the bytes below the section start: after the line end of the first closing line that follows the
// section's start (the end of the file when that line ends the file); -1 when there is none.
qsizetype F_Hosts_Section_End(const QByteArray& xcFile, qsizetype xcStart)
{
    const QByteArray closing_line = cClosing_Line.toUtf8();
    for (qsizetype at = xcFile.indexOf(closing_line, xcStart); at >= 0; at = xcFile.indexOf(closing_line, at + 1)) {
        const qsizetype line_end = at + closing_line.size();
        if (!F_Is_Line_Start(xcFile, at)) {
            continue;
        }
        if (line_end == xcFile.size()) {
            return line_end;
        }
        if (const qsizetype next_line = F_Next_Line(xcFile, line_end); next_line > 0) {
            return next_line;
        }
    }
    return -1;
}

}  // namespace

QString F_Hosts_Sample_Comment_Block()
{
    return F_Lines(std::begin(cSample_Comment_Block), std::end(cSample_Comment_Block));
}

QString F_Hosts_New_File_Head()
{
    return F_Hosts_Sample_Comment_Block() + F_Lines(std::begin(cLocalhost_Lines), std::end(cLocalhost_Lines));
}

QString F_Hosts_Entry_Line(const TData_Host_Manager& xcEntry)
{
    QString line;
    P_Append_Entry_Line(line, xcEntry);
    return line;
}

void P_Append_Hosts_Entry_Line_Bytes(QByteArray& xvBytes, const TData_Host_Manager& xcEntry)
{
    // Printable ASCII, as nearly every entry is, has no control characters to blank and is its own UTF-8: the bytes
    // are made at once, and taken back for the full way when a character is not.
    QString room;
    const QStringView domain = F_Domain_From_URL(xcEntry._Domain, room);
    const qsizetype start = xvBytes.size();
    const QByteArrayView prefix = xcEntry._Is_Use ? QByteArrayView() : QByteArrayView("# ");
    xvBytes.resize(start + prefix.size() + xcEntry._IP.size() + cEntry_Gap_Bytes.size() + domain.size() + 1);
    char* out = std::copy(prefix.begin(), prefix.end(), xvBytes.data() + start);
    if (F_Put_If_Printable_Ascii(out, xcEntry._IP)) {
        out = std::copy(cEntry_Gap_Bytes.cbegin(), cEntry_Gap_Bytes.cend(), out);
        if (F_Put_If_Printable_Ascii(out, domain)) {
            *out = '\n';
            return;
        }
    }
    xvBytes.truncate(start);
    QString line;
    P_Append_Entry_Line(line, xcEntry);
    line += cLine_End;
    xvBytes += line.toUtf8();
}

QByteArray F_Hosts_Entry_Line_Bytes(const TData_Host_Manager& xcEntry)
{
    QByteArray bytes;
    bytes.reserve(2 + xcEntry._IP.size() + cEntry_Gap.size() + xcEntry._Domain.size() + 1);
    P_Append_Hosts_Entry_Line_Bytes(bytes, xcEntry);
    return bytes;
}

QString F_Hosts_Section_Head(const QString& xcNow_Text)
{
    QString head = cDash_Line + cLine_End + cAdded_By + xcNow_Text;
    P_Blank_Control_Characters(head, head.size() - xcNow_Text.size());
    return head + cLine_End + cDash_Line + cLine_End + cLine_End;
}

QString F_Hosts_Section_Closing()
{
    return cClosing_Line + cLine_End;
}

void P_Generate_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text,
                              const std::function<void(const QString& xcPiece)>& xcSink)
{
    QString piece = F_Hosts_Section_Head(xcNow_Text);
    qsizetype in_piece = 0;
    for (auto entry = xcEntries.crbegin(); entry != xcEntries.crend(); ++entry) {
        P_Append_Entry_Line(piece, **entry);
        piece += cLine_End;
        if (++in_piece == cEntries_Per_Piece) {
            xcSink(piece);
            piece.truncate(0);  // keeps its room for the next piece
            in_piece = 0;
        }
    }
    piece += F_Hosts_Section_Closing();
    xcSink(piece);
}

QString F_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text)
{
    QString section;
    P_Generate_Hosts_Section(xcEntries, xcNow_Text, [&section](const QString& xcPiece) { section += xcPiece; });
    return section;
}

qsizetype F_Hosts_Section_Start(const QByteArray& xcFile)
{
    const QByteArray dash_line = cDash_Line.toLatin1();
    const QByteArray added_by = cAdded_By.toUtf8();
    for (qsizetype at = xcFile.indexOf(dash_line); at >= 0; at = xcFile.indexOf(dash_line, at + 1)) {
        const qsizetype next_line = F_Next_Line(xcFile, at + dash_line.size());
        if (F_Is_Line_Start(xcFile, at) && next_line > 0 && xcFile.mid(next_line, added_by.size()) == added_by) {
            return at;
        }
    }
    return -1;
}

QByteArray F_Hosts_Bytes_Above_Section(const QByteArray& xcFile)
{
    const qsizetype start = F_Hosts_Section_Start(xcFile);
    QByteArray above = start < 0 ? xcFile : xcFile.left(start);
    if (!above.isEmpty() && !above.endsWith('\n')) {
        above += '\n';
    }
    return above;
}

QByteArray F_Hosts_Bytes_Below_Section(const QByteArray& xcFile)
{
    const qsizetype start = F_Hosts_Section_Start(xcFile);
    const qsizetype end = start < 0 ? -1 : F_Hosts_Section_End(xcFile, start);
    return end < 0 ? QByteArray() : xcFile.mid(end);
}

QString F_Hosts_File_Text(const std::optional<QByteArray>& xcFile, const QList<const TData_Host_Manager*>& xcEntries,
                          const QString& xcNow_Text)
{
    if (!xcFile) {
        return F_Hosts_New_File_Head() + F_Hosts_Section(xcEntries, xcNow_Text);
    }
    return QString::fromUtf8(F_Hosts_Bytes_Above_Section(*xcFile)) + F_Hosts_Section(xcEntries, xcNow_Text)
           + QString::fromUtf8(F_Hosts_Bytes_Below_Section(*xcFile));
}
