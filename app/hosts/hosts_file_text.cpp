#include "app/hosts/hosts_file_text.h"

#include "app/hosts/hosts_entry_rule.h"
#include "core/url_functions.h"

#include <QUrl>

#include <algorithm>

namespace {
constexpr QChar cLine_End = QLatin1Char('\n');

char16_t F_Code(QChar xcCharacter)
{
    return xcCharacter.unicode();
}
char16_t F_Code(char xcCharacter)
{
    return static_cast<unsigned char>(xcCharacter);
}

// Writes the text (UTF-16 or Latin-1) at xvOut when it is printable ASCII alone, and tells whether it was; the
// place after it.
template <typename TText>
bool F_Put_If_Printable_Ascii(char*& xvOut, TText xcText)
{
    for (const auto character : xcText) {
        const char16_t code = F_Code(character);
        if (code < 0x20 || code >= 0x7F) {
            return false;
        }
        *xvOut++ = static_cast<char>(code);
    }
    return true;
}

enum class TEnum_Line_Made { lm_Line, lm_Left_Out, lm_Not_Printable };

// Appends the line of an address and a written domain that are printable ASCII, and so their own written form and
// their own UTF-8, when they pass the hosts file's rule (applied to the bytes as they stand); lm_Not_Printable,
// nothing appended, for any other text, which takes the full way to its written form.
template <typename TText>
TEnum_Line_Made F_Append_Printable_Line(QByteArray& xvBytes, bool xcIs_Use, TText xcIP, TText xcDomain)
{
    const qsizetype start = xvBytes.size();
    const QByteArrayView prefix = xcIs_Use ? QByteArrayView() : QByteArrayView("# ");
    xvBytes.resize(start + prefix.size() + xcIP.size() + cHosts_Entry_Gap.size() + xcDomain.size() + 1);
    char* const ip_Start = std::copy(prefix.begin(), prefix.end(), xvBytes.data() + start);
    char* out = ip_Start;
    if (F_Put_If_Printable_Ascii(out, xcIP)) {
        const QByteArrayView written_IP(ip_Start, out - ip_Start);
        out = std::copy(cHosts_Entry_Gap.begin(), cHosts_Entry_Gap.end(), out);
        char* const domain_Start = out;
        if (F_Put_If_Printable_Ascii(out, xcDomain)) {
            *out = '\n';
            if (F_Hosts_Entry_Fault(written_IP, QByteArrayView(domain_Start, out - domain_Start)) ==
                TEnum_Hosts_Entry_Fault::hef_None) {
                return TEnum_Line_Made::lm_Line;
            }
            xvBytes.truncate(start);
            return TEnum_Line_Made::lm_Left_Out;
        }
    }
    xvBytes.truncate(start);
    return TEnum_Line_Made::lm_Not_Printable;
}

// Appends one entry's line, without its line end, when the entry passes the hosts file's rule (hosts_entry_rule.h);
// whether it did.
bool F_Append_Entry_Line(QString& xvText, const TData_Host_Manager& xcEntry)
{
    QByteArray line;
    if (!P_Append_Hosts_Entry_Line_Bytes(line, xcEntry)) {
        return false;
    }
    line.chop(1);
    xvText += QLatin1String(line);
    return true;
}

// The entries of one piece of the section: about 100 KB of text.
constexpr qsizetype cEntries_Per_Piece = 2000;

}  // namespace

QString F_Hosts_Written_Domain(const QString& xcDomain)
{
    QString domain = F_Domain_From_URL(xcDomain);
    const bool is_Ascii =
        std::all_of(domain.cbegin(), domain.cend(), [](QChar xcCharacter) { return xcCharacter.unicode() < 0x80; });
    if (!is_Ascii) {
        // Resolvers look a name up in its ASCII form; a name that has none stays as it was typed.
        if (const QByteArray ace = QUrl::toAce(domain); !ace.isEmpty()) {
            domain = QString::fromLatin1(ace);
        }
    }
    P_Blank_Control_Characters(domain, 0);
    return domain;
}

QString F_Hosts_Entry_Line(const TData_Host_Manager& xcEntry)
{
    QString line;
    F_Append_Entry_Line(line, xcEntry);
    return line;
}

bool P_Append_Hosts_Entry_Line_Bytes(QByteArray& xvBytes, const TData_Host_Manager& xcEntry)
{
    // Printable ASCII, as nearly every entry is, is its own written form and its own UTF-8: the bytes are made at
    // once and the rule is applied to them as they stand; anything else takes the full way to its written form.
    // Texts kept as Latin-1 are read where they are kept, with no QString made. A domain without a colon holds no
    // scheme, and one that does not end in a slash has no slash to take off: it is its own domain.
    TvnCompact_Text::TRoom ip_Room{};
    TvnCompact_Text::TRoom domain_Room{};
    const bool is_Latin1 = xcEntry._IP.F_Is_Latin1() && xcEntry._Domain.F_Is_Latin1();
    const QLatin1StringView latin1_Domain = is_Latin1 ? xcEntry._Domain.F_Latin1(domain_Room) : QLatin1StringView();
    TEnum_Line_Made made = TEnum_Line_Made::lm_Not_Printable;
    if (is_Latin1 && !latin1_Domain.contains(QLatin1Char(':')) && !latin1_Domain.endsWith(QLatin1Char('/'))) {
        made = F_Append_Printable_Line(xvBytes, xcEntry._Is_Use, xcEntry._IP.F_Latin1(ip_Room), latin1_Domain);
    } else {
        // The view of the domain may lie in its text: the text is held here as long as the view is read.
        const QString ip = xcEntry._IP;
        const QString domain_Text = xcEntry._Domain;
        QString room;
        made = F_Append_Printable_Line(xvBytes, xcEntry._Is_Use, QStringView(ip), F_Domain_From_URL(domain_Text, room));
    }
    if (made != TEnum_Line_Made::lm_Not_Printable) {
        return made == TEnum_Line_Made::lm_Line;
    }
    const THosts_Request_Entry written = F_Hosts_Request_Entry(xcEntry);
    if (F_Hosts_Entry_Fault(written._IP, written._Host) != TEnum_Hosts_Entry_Fault::hef_None) {
        return false;
    }
    P_Append_Hosts_Line(xvBytes, written._Is_Use, written._IP, written._Host);
    return true;
}

QByteArray F_Hosts_Entry_Line_Bytes(const TData_Host_Manager& xcEntry)
{
    QByteArray bytes;
    bytes.reserve(2 + xcEntry._IP.size() + cHosts_Entry_Gap.size() + xcEntry._Domain.size() + 1);
    P_Append_Hosts_Entry_Line_Bytes(bytes, xcEntry);
    return bytes;
}

void P_Generate_Hosts_Section(const QList<const TData_Host_Manager*>& xcEntries, const QString& xcNow_Text,
                              const std::function<void(const QString& xcPiece)>& xcSink)
{
    QString piece = F_Hosts_Section_Head(xcNow_Text);
    qsizetype in_piece = 0;
    for (auto entry = xcEntries.crbegin(); entry != xcEntries.crend(); ++entry) {
        if (F_Append_Entry_Line(piece, **entry)) {
            piece += cLine_End;
        }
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

QString F_Hosts_File_Text(const std::optional<QByteArray>& xcFile, const QList<const TData_Host_Manager*>& xcEntries,
                          const QString& xcNow_Text)
{
    if (!xcFile) {
        return F_Hosts_New_File_Head() + F_Hosts_Section(xcEntries, xcNow_Text);
    }
    return QString::fromUtf8(F_Hosts_Bytes_Above_Section(*xcFile)) + F_Hosts_Section(xcEntries, xcNow_Text)
           + QString::fromUtf8(F_Hosts_Bytes_Below_Section(*xcFile));
}

std::optional<THosts_Section_Lines_Place> F_Hosts_Section_Lines_Place(QByteArrayView xcFirst_Bytes,
                                                                      QByteArrayView xcLast_Bytes, qsizetype xcSize,
                                                                      QByteArrayView xcAbove, QByteArrayView xcBelow)
{
    const QByteArray closing = F_Hosts_Section_Closing().toUtf8();
    if (xcSize < xcAbove.size() + closing.size() + xcBelow.size() || xcFirst_Bytes.size() > xcSize ||
        xcLast_Bytes.size() < closing.size() + xcBelow.size() || xcLast_Bytes.size() > xcSize ||
        !xcFirst_Bytes.startsWith(xcAbove) || !xcLast_Bytes.endsWith(xcBelow)) {
        return std::nullopt;
    }
    // The head's lines, whatever its time text: the section starts right after the lines above.
    if (F_Hosts_Section_Start(xcFirst_Bytes) != xcAbove.size()) {
        return std::nullopt;
    }
    const auto head_Lines = F_Hosts_Section_Head(QString()).count(QLatin1Char('\n'));
    THosts_Section_Lines_Place place;
    place._Begin = xcAbove.size();
    place._End = xcSize - xcBelow.size() - closing.size();
    for (qsizetype line = 0; line < head_Lines; ++line) {
        const qsizetype end = xcFirst_Bytes.indexOf('\n', place._Begin);
        if (end < 0 || end >= place._End) {
            return std::nullopt;
        }
        place._Begin = end + 1;
    }
    if (xcLast_Bytes.sliced(xcLast_Bytes.size() - xcBelow.size() - closing.size(), closing.size()) !=
        QByteArrayView(closing)) {
        return std::nullopt;
    }
    return place;
}
