#include "app/hosts/hosts_section_lines.h"

#include "app/hosts/hosts_file_text.h"
#include "core/errors.h"
#include "core/record_number.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// The room kept on each side of the lines: at least this, or a sixteenth of the lines.
constexpr qsizetype cLeast_Room = 64 * 1024;

// The bytes a line of an IPv4 address and a usual name is not expected to outgrow (it takes about 48): room taken
// for a first join's lines at this much a line is seldom outgrown, and growing past it moves the buffer. Where page
// tables are shadowed (a virtual machine) the first touch of each moved page then costs nearly what a new page
// does, paid by the first change. Room never written to is never given memory.
constexpr qsizetype cRoomy_Line_Bytes = 64;

qsizetype F_Room_For(qsizetype xcSize)
{
    return std::max(cLeast_Room, xcSize / 16);
}

// Room for the count and a sixteenth more, grown by half again when it must grow: entries added one by one move the
// places to new room only now and then, not at each add.
template <typename T>
void P_Make_Room(std::vector<T>& xvPlaces, size_t xcCount)
{
    if (xvPlaces.capacity() < xcCount) {
        xvPlaces.reserve(std::max(xcCount + xcCount / 16 + 1, xvPlaces.capacity() + xvPlaces.capacity() / 2));
    }
}

}  // namespace

QByteArray TvnHosts_Section_Lines::F_Lines(TvnRecords_View xcRecords)
{
    if (!TvnRecord_Number::F_Are_Unique()) {
        // A number kept here may now belong to another record too: no kept line can be trusted.
        P_Forget();
    }
    const size_t old_Count = fNumbers.size();
    const size_t new_Count = xcRecords.size();
    // The record at a place in the file's order: the list's last record first.
    const auto record_At = [&](size_t xcPlace) { return xcRecords[new_Count - 1 - xcPlace]; };
    // The same records at the same places from the top and from the bottom.
    size_t top = 0;
    const auto is_Kept_At = [&](size_t xcOld, size_t xcNew) {
        return fNumbers[xcOld] == record_At(xcNew)->_Record_Number.aValue();
    };
    while (top < old_Count && top < new_Count && is_Kept_At(top, top)) {
        ++top;
    }
    size_t bottom = 0;
    while (bottom < old_Count - top && bottom < new_Count - top &&
           is_Kept_At(old_Count - 1 - bottom, new_Count - 1 - bottom)) {
        ++bottom;
    }
    fLines_Made = 0;
    if (top != old_Count || top != new_Count) {
        const auto kept_Top = static_cast<qsizetype>(fStarts[top]);
        const qsizetype old_Middle = static_cast<qsizetype>(fStarts[old_Count - bottom]) - kept_Top;
        // Nothing kept yet: the lines go straight into a buffer with room on both sides.
        const bool is_First = fSize == 0 && old_Count == 0;
        const qsizetype lead = is_First ? cLeast_Room : 0;
        QByteArray middle(lead, Qt::Uninitialized);
        if (is_First) {
            middle.reserve(lead + static_cast<qsizetype>(new_Count) * cRoomy_Line_Bytes + cLeast_Room);
        }
        // The middle's places are made in the kept starts and numbers themselves: no second list of a whole load.
        const size_t middle_Count = new_Count - bottom - top;
        const auto at_Top = static_cast<std::ptrdiff_t>(top);
        const auto old_Bottom = static_cast<std::ptrdiff_t>(old_Count - bottom);
        P_Drop_Left_Out(top, old_Count - bottom - top);
        fStarts.erase(fStarts.begin() + at_Top, fStarts.begin() + old_Bottom);
        P_Make_Room(fStarts, new_Count + 1);
        fStarts.insert(fStarts.begin() + at_Top, middle_Count, 0);
        fNumbers.erase(fNumbers.begin() + at_Top, fNumbers.begin() + old_Bottom);
        P_Make_Room(fNumbers, new_Count);
        fNumbers.insert(fNumbers.begin() + at_Top, middle_Count, 0);
        for (size_t place = top; place < new_Count - bottom; ++place) {
            const TData_Work_Mother* record = record_At(place);
            const qsizetype start = kept_Top + middle.size() - lead;
            if (start > fLargest_Section) {
                P_Refuse(start);
            }
            fStarts[place] = static_cast<std::uint32_t>(start);
            fNumbers[place] = record->_Record_Number.aValue();
            if (const TData_Host_Manager* entry = F_As_Host_Entry(record)) {
                if (P_Append_Hosts_Entry_Line_Bytes(middle, *entry)) {
                    ++fLines_Made;
                } else {
                    fLeft_Out.emplace_back(fNumbers[place], F_Left_Out_Record(*entry));
                }
            }
        }
        const qsizetype middle_Size = middle.size() - lead;
        if (fSize - old_Middle + middle_Size > fLargest_Section) {
            P_Refuse(fSize - old_Middle + middle_Size);
        }
        if (is_First) {
            fSize = middle_Size;
            middle.resize(middle.size() + cLeast_Room);
            fBuffer = std::move(middle);
            fFront = lead;
        } else {
            P_Splice(kept_Top, old_Middle, middle);
        }

        const qsizetype shift = middle_Size - old_Middle;
        for (size_t place = new_Count - bottom; place <= new_Count; ++place) {
            fStarts[place] = static_cast<std::uint32_t>(static_cast<qsizetype>(fStarts[place]) + shift);
        }
    }
    return QByteArray::fromRawData(fBuffer.constData() + fFront, fSize);
}

bool TvnHosts_Section_Lines::F_Join_Below(TvnRecords_View xcRecords, std::size_t xcJoined, std::size_t xcExpected)
{
    if (xcJoined == 0 || !TvnRecord_Number::F_Are_Unique() || fNumbers.size() != xcJoined) {
        P_Forget();
        if (xcJoined != 0) {
            return false;
        }
    }
    const std::size_t count = xcRecords.size();
    const std::size_t all = std::max(xcExpected, xcJoined + count);
    if (xcJoined == 0) {
        // Room for every part's lines, taken once: no part moves the lines joined before it.
        fBuffer = QByteArray(cLeast_Room + static_cast<qsizetype>(all) * cRoomy_Line_Bytes + cLeast_Room,
                             Qt::Uninitialized);
        fFront = cLeast_Room;
    }
    P_Make_Room(fStarts, all + 1);
    P_Make_Room(fNumbers, all);
    QByteArray lines;
    lines.reserve(static_cast<qsizetype>(count) * cRoomy_Line_Bytes);
    fLines_Made = 0;
    // The last record's line first: it stands right below the lines joined.
    for (std::size_t place = count; place-- > 0;) {
        const TData_Work_Mother* record = xcRecords[place];
        const quint32 number = record->_Record_Number.aValue();
        fNumbers.push_back(number);
        if (const TData_Host_Manager* entry = F_As_Host_Entry(record)) {
            if (P_Append_Hosts_Entry_Line_Bytes(lines, *entry)) {
                ++fLines_Made;
            } else {
                fLeft_Out.emplace_back(number, F_Left_Out_Record(*entry));
            }
        }
        const qsizetype end = fSize + lines.size();
        if (end > fLargest_Section) {
            P_Refuse(end);
        }
        fStarts.push_back(static_cast<std::uint32_t>(end));
    }
    P_Splice(fSize, 0, lines);
    return true;
}

void TvnHosts_Section_Lines::P_Splice(qsizetype xcAt, qsizetype xcOld_Length, const QByteArray& xcBytes)
{
    const qsizetype growth = xcBytes.size() - xcOld_Length;
    const qsizetype head = xcAt;
    const qsizetype tail = fSize - xcAt - xcOld_Length;
    const qsizetype room_Before = fFront;
    const qsizetype room_After = fBuffer.size() - fFront - fSize;
    if (growth > room_Before && growth > room_After) {
        // A new buffer, with room on both sides again.
        const qsizetype size = fSize + growth;
        const qsizetype room = F_Room_For(size);
        QByteArray buffer(room + size + room, Qt::Uninitialized);
        char* lines = buffer.data() + room;
        std::memcpy(lines, fBuffer.constData() + fFront, static_cast<size_t>(head));
        std::memcpy(lines + head, xcBytes.constData(), static_cast<size_t>(xcBytes.size()));
        std::memcpy(lines + head + xcBytes.size(), fBuffer.constData() + fFront + head + xcOld_Length,
                    static_cast<size_t>(tail));
        fBuffer = std::move(buffer);
        fFront = room;
        fSize = size;
        return;
    }
    char* base = fBuffer.data();
    // The shorter side moves, as far as its room allows.
    const bool is_Head_Moving = growth > 0 ? (growth <= room_Before && (head <= tail || growth > room_After))
                                           : head <= tail;
    if (is_Head_Moving) {
        std::memmove(base + fFront - growth, base + fFront, static_cast<size_t>(head));
        fFront -= growth;
    } else {
        const char* tail_From = base + fFront + head + xcOld_Length;
        std::memmove(base + fFront + head + xcBytes.size(), tail_From, static_cast<size_t>(tail));
    }
    std::memcpy(base + fFront + head, xcBytes.constData(), static_cast<size_t>(xcBytes.size()));
    fSize += growth;
}

QByteArrayView TvnHosts_Section_Lines::F_Line(qsizetype xcPlace) const
{
    if (xcPlace < 0 || xcPlace >= static_cast<qsizetype>(fNumbers.size())) {
        return {};
    }
    const auto place = static_cast<size_t>(xcPlace);
    return QByteArrayView(fBuffer.constData() + fFront + fStarts[place], fStarts[place + 1] - fStarts[place]);
}

void TvnHosts_Section_Lines::P_Drop_Left_Out(size_t xcFrom, size_t xcCount)
{
    if (fLeft_Out.empty()) {
        return;
    }
    // The few left-out numbers are looked up for each record dropped: no table of a whole load's numbers is made.
    QSet<quint32> numbers;
    for (const auto& [number, left_Out] : fLeft_Out) {
        numbers.insert(number);
    }
    QSet<quint32> dropped;
    for (size_t place = xcFrom; place < xcFrom + xcCount && dropped.size() < numbers.size(); ++place) {
        if (numbers.contains(fNumbers[place])) {
            dropped.insert(fNumbers[place]);
        }
    }
    std::erase_if(fLeft_Out, [&dropped](const auto& xcLeft_Out) { return dropped.contains(xcLeft_Out.first); });
}

TvnHosts_Left_Out TvnHosts_Section_Lines::F_Left_Out() const
{
    TvnHosts_Left_Out left_Out;
    left_Out.reserve(fLeft_Out.size());
    for (const auto& [number, entry] : fLeft_Out) {
        left_Out.push_back(entry);
    }
    return left_Out;
}

void TvnHosts_Section_Lines::P_Refuse(qsizetype xcSize)
{
    P_Forget();
    throw EFile_Error(QStringLiteral("The hosts entries take %1 bytes, more than the %2 bytes a hosts file can hold "
                                     "here: the hosts file is not written.")
                          .arg(xcSize)
                          .arg(fLargest_Section));
}

void TvnHosts_Section_Lines::P_Forget()
{
    fLines_Made = 0;
    fLeft_Out.clear();
    fNumbers.clear();
    fStarts.assign(1, 0);
    fBuffer = QByteArray();
    fFront = 0;
    fSize = 0;
}
