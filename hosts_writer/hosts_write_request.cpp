#include "hosts_writer/hosts_write_request.h"

#include "hosts_writer/hosts_section_text.h"

#include <QString>
#include <algorithm>
#include <charconv>

namespace {

const QByteArray cFirst_Line = "velnor-hosts-request 1";
const QByteArray cTime_Key = "time ";
const QByteArray cCount_Key = "count ";

bool F_Is_Digit(char xcCharacter)
{
    return xcCharacter >= '0' && xcCharacter <= '9';
}

// A decimal number without a sign or leading zeros, at most the limit.
std::optional<qint64> F_Number(QByteArrayView xcText, qint64 xcLimit)
{
    if (xcText.isEmpty() || xcText.size() > 9 || (xcText.size() > 1 && xcText.front() == '0')
        || !std::all_of(xcText.begin(), xcText.end(), F_Is_Digit)) {
        return std::nullopt;
    }
    qint64 value = 0;
    std::from_chars(xcText.data(), xcText.data() + xcText.size(), value);
    if (value > xcLimit) {
        return std::nullopt;
    }
    return value;
}

// Takes the next line (without its LF) from the text; nothing when no LF ends it.
std::optional<QByteArrayView> F_Take_Line(QByteArrayView& xvText)
{
    const qsizetype end = xvText.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    const QByteArrayView line = xvText.first(end);
    xvText = xvText.sliced(end + 1);
    return line;
}

TEnum_Hosts_Entry_Fault F_Host_Name_Fault(QByteArrayView xcHost)
{
    if (xcHost.isEmpty()) {
        return TEnum_Hosts_Entry_Fault::hef_Empty_Name;
    }
    if (xcHost.size() > cMax_Host_Name_Length) {
        return TEnum_Hosts_Entry_Fault::hef_Long_Name;
    }
    const bool is_Allowed = std::all_of(xcHost.begin(), xcHost.end(), [](char xcCharacter) {
        return (xcCharacter >= 'a' && xcCharacter <= 'z') || (xcCharacter >= 'A' && xcCharacter <= 'Z')
               || F_Is_Digit(xcCharacter) || xcCharacter == '-' || xcCharacter == '.' || xcCharacter == '_';
    });
    return is_Allowed ? TEnum_Hosts_Entry_Fault::hef_None : TEnum_Hosts_Entry_Fault::hef_Name_Character;
}

THosts_Request_Reading F_Refused(const QString& xcReason)
{
    return {std::nullopt, xcReason};
}

}  // namespace

qsizetype F_Max_Hosts_Request_Size()
{
    const qsizetype head = cFirst_Line.size() + 1 + cTime_Key.size() + cMax_Now_Text_Length + 1 + cCount_Key.size()
                           + 7 + 1;
    const qsizetype entry = 2 + 15 + 1 + cMax_Host_Name_Length + 1;
    return head + cMax_Request_Entries * entry;
}

bool F_Is_Strict_IPv4(QByteArrayView xcText)
{
    int parts = 0;
    for (qsizetype from = 0; from <= xcText.size(); ++parts) {
        qsizetype to = xcText.indexOf('.', from);
        if (to < 0) {
            to = xcText.size();
        }
        if (parts == 4 || !F_Number(xcText.sliced(from, to - from), 255)) {
            return false;
        }
        from = to + 1;
    }
    return parts == 4;
}

bool F_Is_Allowed_Host_Name(QByteArrayView xcText)
{
    return F_Host_Name_Fault(xcText) == TEnum_Hosts_Entry_Fault::hef_None;
}

TEnum_Hosts_Entry_Fault F_Hosts_Entry_Fault(QByteArrayView xcIP, QByteArrayView xcHost)
{
    return F_Is_Strict_IPv4(xcIP) ? F_Host_Name_Fault(xcHost) : TEnum_Hosts_Entry_Fault::hef_Address;
}

bool F_Is_Allowed_Now_Text(QByteArrayView xcText)
{
    if (xcText.size() > cMax_Now_Text_Length) {
        return false;
    }
    const QString text = QString::fromUtf8(xcText);
    return text.toUtf8() == xcText && std::none_of(text.cbegin(), text.cend(), [](QChar xcCharacter) {
               const QChar::Category category = xcCharacter.category();
               return category == QChar::Other_Control || category == QChar::Separator_Line
                      || category == QChar::Separator_Paragraph || category == QChar::Other_Format;
           });
}

QString F_Hosts_Entry_Refusal(const THosts_Request_Entry& xcEntry)
{
    switch (F_Hosts_Entry_Fault(xcEntry._IP, xcEntry._Host)) {
    case TEnum_Hosts_Entry_Fault::hef_None:
        return {};
    case TEnum_Hosts_Entry_Fault::hef_Address:
        return QStringLiteral("not a dotted IPv4 address: \"%1\"").arg(QString::fromUtf8(xcEntry._IP.left(40)));
    case TEnum_Hosts_Entry_Fault::hef_Empty_Name:
    case TEnum_Hosts_Entry_Fault::hef_Long_Name:
    case TEnum_Hosts_Entry_Fault::hef_Name_Character:
        break;
    }
    return QStringLiteral("not an allowed host name: \"%1\"").arg(QString::fromUtf8(xcEntry._Host.left(60)));
}

QByteArray F_Hosts_Request_Text(const THosts_Write_Request& xcRequest)
{
    QByteArray text = cFirst_Line + '\n' + cTime_Key + xcRequest._Now_Text + '\n' + cCount_Key
                      + QByteArray::number(static_cast<qsizetype>(xcRequest._Entries.size())) + '\n';
    for (const THosts_Request_Entry& entry : xcRequest._Entries) {
        text += entry._Is_Use ? "1 " : "0 ";
        text += entry._IP + ' ' + entry._Host + '\n';
    }
    return text;
}

THosts_Request_Reading F_Read_Hosts_Request(QByteArrayView xcText)
{
    if (xcText.size() > F_Max_Hosts_Request_Size()) {
        return F_Refused(QStringLiteral("the request is too long"));
    }
    QByteArrayView rest = xcText;
    const std::optional<QByteArrayView> first = F_Take_Line(rest);
    if (!first || *first != cFirst_Line) {
        return F_Refused(QStringLiteral("not a hosts request"));
    }
    const std::optional<QByteArrayView> time = F_Take_Line(rest);
    if (!time || !time->startsWith(cTime_Key) || !F_Is_Allowed_Now_Text(time->sliced(cTime_Key.size()))) {
        return F_Refused(QStringLiteral("no allowed time text"));
    }
    const std::optional<QByteArrayView> count_Line = F_Take_Line(rest);
    const std::optional<qint64> count = count_Line && count_Line->startsWith(cCount_Key)
                                            ? F_Number(count_Line->sliced(cCount_Key.size()), cMax_Request_Entries)
                                            : std::nullopt;
    if (!count) {
        return F_Refused(QStringLiteral("no allowed count of entries"));
    }
    THosts_Write_Request request;
    request._Now_Text = time->sliced(cTime_Key.size()).toByteArray();
    request._Entries.reserve(static_cast<std::size_t>(*count));
    for (qint64 index = 0; index < *count; ++index) {
        const std::optional<QByteArrayView> line = F_Take_Line(rest);
        const qsizetype blank = line ? line->indexOf(' ', 2) : -1;
        if (!line || line->size() < 2 || (line->front() != '0' && line->front() != '1') || line->at(1) != ' '
            || blank < 0) {
            return F_Refused(QStringLiteral("entry %1 is not \"switch address host\"").arg(index + 1));
        }
        THosts_Request_Entry entry{line->front() == '1', line->sliced(2, blank - 2).toByteArray(),
                                   line->sliced(blank + 1).toByteArray()};
        if (const QString refusal = F_Hosts_Entry_Refusal(entry); !refusal.isEmpty()) {
            return F_Refused(QStringLiteral("entry %1: %2").arg(index + 1).arg(refusal));
        }
        request._Entries.push_back(std::move(entry));
    }
    if (!rest.isEmpty()) {
        return F_Refused(QStringLiteral("more entries than counted"));
    }
    return {std::move(request), QString()};
}

QByteArray F_Hosts_Request_Section(const THosts_Write_Request& xcRequest)
{
    QByteArray section = F_Hosts_Section_Head(QString::fromUtf8(xcRequest._Now_Text)).toUtf8();
    for (const THosts_Request_Entry& entry : xcRequest._Entries) {
        P_Append_Hosts_Line(section, entry._Is_Use, entry._IP, entry._Host);
    }
    section += F_Hosts_Section_Closing().toUtf8();
    return section;
}

QByteArray F_Spliced_Hosts_File(const std::optional<QByteArray>& xcFile, const QByteArray& xcSection)
{
    if (!xcFile) {
        return F_Hosts_New_File_Head().toUtf8() + xcSection;
    }
    return F_Hosts_Bytes_Above_Section(*xcFile) + xcSection + F_Hosts_Bytes_Below_Section(*xcFile);
}
