#include "hosts_writer/hosts_request_reader.h"

#include "hosts_writer/hosts_section_text.h"
#include "hosts_writer/large_buffer.h"

namespace {

// The longest line of an entry in the section: "# ", the address, the gap, the host name, the line end.
constexpr qsizetype cMax_Section_Line = 2 + 15 + cHosts_Entry_Gap.size() + cMax_Host_Name_Length + 1;

}  // namespace

TvnHosts_Request_Reader::TvnHosts_Request_Reader(THosts_Write_Request* xvRequest) : fRequest(xvRequest) {}

bool TvnHosts_Request_Reader::F_Take(QByteArrayView xcBytes)
{
    if (fStage == TStage::Refused) {
        return false;
    }
    fTaken += xcBytes.size();
    if (fTaken > F_Max_Hosts_Request_Size()) {
        P_Refuse(QStringLiteral("the request is too long"));
        return false;
    }
    while (!xcBytes.isEmpty() && fStage != TStage::Refused) {
        const qsizetype end = xcBytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? xcBytes : xcBytes.first(end);
        xcBytes = end < 0 ? QByteArrayView() : xcBytes.sliced(end + 1);
        if (fLine.size() + piece.size() > F_Max_Hosts_Request_Line()) {
            P_Refuse_Line();
        } else if (end < 0) {
            fLine += piece;
        } else if (fLine.isEmpty()) {
            P_Read_Line(piece);
        } else {
            fLine += piece;
            P_Read_Line(fLine);
            fLine.clear();
        }
    }
    return fStage != TStage::Refused;
}

QString TvnHosts_Request_Reader::F_Finish()
{
    if (fStage != TStage::Refused && (!fLine.isEmpty() || fStage != TStage::Entries || fRead < fCount)) {
        P_Refuse_Line();
    }
    if (fStage == TStage::Refused) {
        fSection.clear();
        return fRefusal;
    }
    if (fRequest == nullptr) {
        fSection += F_Hosts_Section_Closing().toUtf8();
    }
    return {};
}

void TvnHosts_Request_Reader::P_Read_Line(QByteArrayView xcLine)
{
    switch (fStage) {
    case TStage::First_Line:
        if (xcLine != cHosts_Request_First_Line) {
            P_Refuse_Line();
            return;
        }
        fStage = TStage::Time;
        return;
    case TStage::Time: {
        const QByteArrayView now_Text = xcLine.sliced(std::min(xcLine.size(), cHosts_Request_Time_Key.size()));
        if (!xcLine.startsWith(cHosts_Request_Time_Key) || !F_Is_Allowed_Now_Text(now_Text)) {
            P_Refuse_Line();
            return;
        }
        if (fRequest != nullptr) {
            fRequest->_Now_Text = now_Text.toByteArray();
        } else {
            fSection = F_Hosts_Section_Head(QString::fromUtf8(now_Text)).toUtf8();
        }
        fStage = TStage::Count;
        return;
    }
    case TStage::Count: {
        const std::optional<qint64> count =
            xcLine.startsWith(cHosts_Request_Count_Key)
                ? F_Hosts_Request_Number(xcLine.sliced(cHosts_Request_Count_Key.size()), cMax_Request_Entries)
                : std::nullopt;
        if (!count) {
            P_Refuse_Line();
            return;
        }
        fCount = *count;
        if (fRequest != nullptr) {
            fRequest->_Entries.reserve(static_cast<std::size_t>(fCount));
        } else {
            // Room for the longest entries at once: memory that no entry fills is never touched.
            P_Reserve_Large(fSection, fSection.size() + fCount * cMax_Section_Line
                                          + F_Hosts_Section_Closing().toUtf8().size());
        }
        fStage = TStage::Entries;
        return;
    }
    case TStage::Entries:
        P_Read_Entry(xcLine);
        return;
    case TStage::Refused:
        return;
    }
}

void TvnHosts_Request_Reader::P_Read_Entry(QByteArrayView xcLine)
{
    const qsizetype blank = xcLine.size() > 2 ? xcLine.indexOf(' ', 2) : -1;
    if (fRead == fCount || xcLine.size() < 2 || (xcLine.front() != '0' && xcLine.front() != '1') || xcLine.at(1) != ' '
        || blank < 0) {
        P_Refuse_Line();
        return;
    }
    THosts_Request_Entry entry{xcLine.front() == '1', xcLine.sliced(2, blank - 2).toByteArray(),
                               xcLine.sliced(blank + 1).toByteArray()};
    if (const QString refusal = F_Hosts_Entry_Refusal(entry); !refusal.isEmpty()) {
        P_Refuse(QStringLiteral("entry %1: %2").arg(fRead + 1).arg(refusal));
        return;
    }
    ++fRead;
    if (fRequest != nullptr) {
        fRequest->_Entries.push_back(std::move(entry));
    } else {
        P_Append_Hosts_Line(fSection, entry._Is_Use, entry._IP, entry._Host);
    }
}

void TvnHosts_Request_Reader::P_Refuse_Line()
{
    switch (fStage) {
    case TStage::First_Line:
        P_Refuse(QStringLiteral("not a hosts request"));
        return;
    case TStage::Time:
        P_Refuse(QStringLiteral("no allowed time text"));
        return;
    case TStage::Count:
        P_Refuse(QStringLiteral("no allowed count of entries"));
        return;
    case TStage::Entries:
        P_Refuse(fRead == fCount ? QStringLiteral("more entries than counted")
                                 : QStringLiteral("entry %1 is not \"switch address host\"").arg(fRead + 1));
        return;
    case TStage::Refused:
        return;
    }
}

void TvnHosts_Request_Reader::P_Refuse(const QString& xcReason)
{
    fStage = TStage::Refused;
    fRefusal = xcReason;
    fLine.clear();
    fSection.clear();
    if (fRequest != nullptr) {
        *fRequest = {};
    }
}

THosts_Request_Section F_Read_Hosts_Request_Section(QByteArrayView xcText)
{
    TvnHosts_Request_Reader reader;
    reader.F_Take(xcText);
    QString refusal = reader.F_Finish();
    if (!refusal.isEmpty()) {
        return {std::nullopt, 0, std::move(refusal)};
    }
    return {std::move(reader.aSection()), reader.aCount(), QString()};
}
