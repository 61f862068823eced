#include "hosts_writer/hosts_section_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// Constant views, so that texts made while other files' constants are set up (before main) find them ready.
constexpr QLatin1StringView cDash_Line(
    "#--------------------------------------------------------------------------------");
constexpr QLatin1StringView cAdded_By("#\tAdded by Velnor Host Manager : ");
// No entry's line reads so: a tab in an entry is written as a blank.
constexpr QLatin1StringView cClosing_Line("#\tEnd of the entries added by Velnor Host Manager");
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
    const QByteArrayView closing_line(cClosing_Line.data(), cClosing_Line.size());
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

void P_Append_Hosts_Line(QByteArray& xvBytes, bool xcIs_Use, QByteArrayView xcIP, QByteArrayView xcHost)
{
    if (!xcIs_Use) {
        xvBytes += "# ";
    }
    xvBytes += xcIP;
    xvBytes += cHosts_Entry_Gap;
    xvBytes += xcHost;
    xvBytes += '\n';
}

QString F_Hosts_Section_Head(const QString& xcNow_Text)
{
    const QString dash_Line(cDash_Line);
    QString head = dash_Line + cLine_End + QString(cAdded_By) + xcNow_Text;
    P_Blank_Control_Characters(head, head.size() - xcNow_Text.size());
    return head + cLine_End + dash_Line + cLine_End + cLine_End;
}

QString F_Hosts_Section_Closing()
{
    return QString(cClosing_Line) + cLine_End;
}

qsizetype F_Hosts_Section_Start(const QByteArray& xcFile)
{
    const QByteArrayView dash_line(cDash_Line.data(), cDash_Line.size());
    const QByteArrayView added_by(cAdded_By.data(), cAdded_By.size());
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

QByteArray F_Hosts_Section_Time_Bytes(const QByteArray& xcFile)
{
    const qsizetype start = F_Hosts_Section_Start(xcFile);
    if (start < 0) {
        return {};
    }
    const qsizetype from = xcFile.indexOf('\n', start) + 1 + cAdded_By.size();
    qsizetype to = xcFile.indexOf('\n', from);
    if (to < 0) {
        to = xcFile.size();
    }
    if (to > from && xcFile.at(to - 1) == '\r') {
        --to;
    }
    return xcFile.mid(from, to - from);
}

void TvnHosts_Sides_Finder::P_Add(QByteArrayView xcBytes)
{
    if (fPhase == TPhase::ph_Below) {
        fSides._Below.append(xcBytes);
        return;
    }
    fHeld.append(xcBytes);
    P_Find(false);
}

TvnHosts_Sides_Finder::TSides TvnHosts_Sides_Finder::F_End()
{
    P_Find(true);
    if (fPhase == TPhase::ph_Above) {
        // No section: all of the file stands above the new one.
        fSides._Above = std::move(fHeld);
    }
    fHeld.clear();
    if (!fSides._Above.isEmpty() && !fSides._Above.endsWith('\n')) {
        fSides._Above += '\n';
    }
    return std::move(fSides);
}

std::optional<qsizetype> TvnHosts_Sides_Finder::F_Start_Found(bool xcIs_End)
{
    // As F_Hosts_Section_Start, over the bytes from the file's start.
    const QByteArrayView dash_line(cDash_Line.data(), cDash_Line.size());
    const QByteArrayView added_by(cAdded_By.data(), cAdded_By.size());
    for (qsizetype at = fHeld.indexOf(dash_line, fSearch_At); at >= 0; at = fHeld.indexOf(dash_line, at + 1)) {
        // The dash line's end and the "Added by" after it.
        if (!xcIs_End && at + dash_line.size() + 2 + added_by.size() > fHeld.size()) {
            fSearch_At = at;
            return std::nullopt;
        }
        const qsizetype next_line = F_Next_Line(fHeld, at + dash_line.size());
        if (F_Is_Line_Start(fHeld, at) && next_line > 0 && fHeld.mid(next_line, added_by.size()) == added_by) {
            return at;
        }
    }
    fSearch_At = std::max<qsizetype>(fSearch_At, fHeld.size() - dash_line.size() + 1);
    return -1;
}

std::optional<qsizetype> TvnHosts_Sides_Finder::F_End_Found(bool xcIs_End)
{
    // As F_Hosts_Section_End, over the bytes held: they start at the section's dash line or after it, never at a
    // closing line of their first byte.
    const QByteArrayView closing_line(cClosing_Line.data(), cClosing_Line.size());
    for (qsizetype at = fHeld.indexOf(closing_line, std::max<qsizetype>(fSearch_At, 1)); at >= 0;
         at = fHeld.indexOf(closing_line, at + 1)) {
        const qsizetype line_end = at + closing_line.size();
        // The line end after it.
        if (!xcIs_End && line_end + 2 > fHeld.size()) {
            P_Drop_Held(at - 1);
            fSearch_At = 1;
            return std::nullopt;
        }
        if (fHeld.at(at - 1) != '\n') {
            continue;
        }
        if (line_end == fHeld.size()) {
            return line_end;
        }
        if (const qsizetype next_line = F_Next_Line(fHeld, line_end); next_line > 0) {
            return next_line;
        }
    }
    // Only the bytes that may still begin a closing line are kept, with the one before them.
    const qsizetype dropped = std::max<qsizetype>(0, fHeld.size() - closing_line.size());
    P_Drop_Held(dropped);
    fSearch_At = dropped > 0 ? 1 : fSearch_At;
    return -1;
}

void TvnHosts_Sides_Finder::P_Drop_Held(qsizetype xcCount)
{
    // The rest moves to the front of the room, which stays for the next piece: no new room is taken a piece.
    char* held = fHeld.data();
    std::memmove(held, held + xcCount, static_cast<std::size_t>(fHeld.size() - xcCount));
    fHeld.truncate(fHeld.size() - xcCount);
}

void TvnHosts_Sides_Finder::P_Find(bool xcIs_End)
{
    if (fPhase == TPhase::ph_Above) {
        const std::optional<qsizetype> start = F_Start_Found(xcIs_End);
        if (!start || *start < 0) {
            return;
        }
        fSides._Above = fHeld.left(*start);
        P_Drop_Held(*start);
        fSearch_At = 1;
        fPhase = TPhase::ph_Section;
    }
    if (fPhase == TPhase::ph_Section) {
        const std::optional<qsizetype> end = F_End_Found(xcIs_End);
        if (!end || *end < 0) {
            return;
        }
        fSides._Below = fHeld.sliced(*end);
        fHeld.clear();
        fPhase = TPhase::ph_Below;
    }
}
