#include "hosts_writer/hosts_section_text.h"

#include <QByteArrayMatcher>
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

QByteArrayView F_Bytes(QLatin1StringView xcText)
{
    return {xcText.data(), xcText.size()};
}

// One of the section's fixed lines found in bytes, or where a search for it goes on.
struct TMarker_Line
{
    bool _Is_Found = false;
    // Found: where the line starts. Not found: where a search goes on once more bytes follow them.
    qsizetype _At = 0;
    // Found: where the line after it starts; the bytes' end when the line ends them.
    qsizetype _Next_Line = -1;
};

// The one rule by which the section's lines are found: the first line from xcFrom on that is xcLine whole (at the
// start of a line and ended by LF, CR LF or the end of the text) and whose next line starts with xcNext_Start.
// Bytes that are only the text's first part (xcIs_Whole false) stop the search at a line whose end or next line
// they do not hold yet: the bytes to come decide it.
TMarker_Line F_Marker_Line(QByteArrayView xcBytes, qsizetype xcFrom, QByteArrayView xcLine, QByteArrayView xcNext_Start,
                           bool xcIs_Whole)
{
    const QByteArrayMatcher line(xcLine);
    for (qsizetype at = line.indexIn(xcBytes, xcFrom); at >= 0; at = line.indexIn(xcBytes, at + 1)) {
        if (at > 0 && xcBytes.at(at - 1) != '\n') {
            continue;
        }
        const qsizetype line_end = at + xcLine.size();
        // The longest line end, and the next line's start after it.
        if (!xcIs_Whole && line_end + 2 + xcNext_Start.size() > xcBytes.size()) {
            return {false, at};
        }
        const QByteArrayView after = xcBytes.sliced(line_end);
        const qsizetype next_line = after.isEmpty()            ? line_end
                                    : after.startsWith("\r\n") ? line_end + 2
                                    : after.startsWith('\n')   ? line_end + 1
                                                               : -1;
        if (next_line >= 0 && xcBytes.sliced(next_line).startsWith(xcNext_Start)) {
            return {true, at, next_line};
        }
    }
    // A line that starts later may still run on into bytes to come.
    return {false, std::max(xcFrom, xcBytes.size() - xcLine.size() + 1)};
}

// The section's start: its dash line, followed by the "Added by" line.
TMarker_Line F_Section_Start_Line(QByteArrayView xcBytes, qsizetype xcFrom, bool xcIs_Whole)
{
    return F_Marker_Line(xcBytes, xcFrom, F_Bytes(cDash_Line), F_Bytes(cAdded_By), xcIs_Whole);
}

// The section's end: its closing line, whatever follows it. Searched from the section's start on.
TMarker_Line F_Section_Closing_Line(QByteArrayView xcBytes, qsizetype xcFrom, bool xcIs_Whole)
{
    return F_Marker_Line(xcBytes, xcFrom, F_Bytes(cClosing_Line), {}, xcIs_Whole);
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

qsizetype F_Hosts_Section_Start(QByteArrayView xcFile)
{
    const TMarker_Line start = F_Section_Start_Line(xcFile, 0, true);
    return start._Is_Found ? start._At : -1;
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
    const TMarker_Line start = F_Section_Start_Line(xcFile, 0, true);
    if (!start._Is_Found) {
        return {};
    }
    const TMarker_Line closing = F_Section_Closing_Line(xcFile, start._At, true);
    return closing._Is_Found ? xcFile.sliced(closing._Next_Line) : QByteArray();
}

QByteArray F_Hosts_Section_Time_Bytes(const QByteArray& xcFile)
{
    const TMarker_Line start = F_Section_Start_Line(xcFile, 0, true);
    if (!start._Is_Found) {
        return {};
    }
    const qsizetype from = start._Next_Line + cAdded_By.size();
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
        // Every byte from the file's start is held: the search goes on where it stopped.
        const TMarker_Line start = F_Section_Start_Line(fHeld, fSearch_At, xcIs_End);
        if (!start._Is_Found) {
            fSearch_At = start._At;
            return;
        }
        fSides._Above = fHeld.left(start._At);
        P_Drop_Held(start._At);
        fSearch_At = 1;
        fPhase = TPhase::ph_Section;
    }
    if (fPhase == TPhase::ph_Section) {
        // The bytes held start at the section's dash line, or at the byte before a line that may still be its
        // closing line; the search starts after that first byte.
        const TMarker_Line closing = F_Section_Closing_Line(fHeld, fSearch_At, xcIs_End);
        if (!closing._Is_Found) {
            // Only the bytes where the search goes on are kept, with the one before them.
            P_Drop_Held(closing._At - 1);
            fSearch_At = 1;
            return;
        }
        fSides._Below = fHeld.sliced(closing._Next_Line);
        fHeld.clear();
        fPhase = TPhase::ph_Below;
    }
}
