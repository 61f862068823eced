#include "app/hosts/hosts_section_lines.h"

#include "app/hosts/hosts_file_writer.h"

#include <algorithm>

const QByteArray& TvnHosts_Section_Lines::F_Lines(const QList<const TData_Work_Mother*>& xcRecords)
{
    std::vector<const TData_Work_Mother*> entries(xcRecords.crbegin(), xcRecords.crend());
    const size_t old_Count = fEntries.size();
    const size_t new_Count = entries.size();
    // The same records at the same places from the top and from the bottom.
    size_t top = 0;
    while (top < old_Count && top < new_Count && fEntries[top] == entries[top]) {
        ++top;
    }
    size_t bottom = 0;
    while (bottom < old_Count - top && bottom < new_Count - top &&
           fEntries[old_Count - 1 - bottom] == entries[new_Count - 1 - bottom]) {
        ++bottom;
    }
    if (top == old_Count && top == new_Count) {
        return fBytes;
    }

    const qsizetype kept_Top = fStarts[top];
    const qsizetype kept_Bottom_From = fStarts[old_Count - bottom];
    QByteArray middle;
    std::vector<qsizetype> middle_Starts;
    middle_Starts.reserve(new_Count - bottom - top);
    for (size_t place = top; place < new_Count - bottom; ++place) {
        middle_Starts.push_back(kept_Top + middle.size());
        if (const TData_Host_Manager* entry = F_As_Host_Entry(entries[place])) {
            middle.append(F_Kept_Hosts_Line(*entry));
        }
    }

    QByteArray bytes;
    bytes.reserve(kept_Top + middle.size() + (fBytes.size() - kept_Bottom_From));
    bytes.append(fBytes.constData(), kept_Top);
    bytes.append(middle);
    bytes.append(fBytes.constData() + kept_Bottom_From, fBytes.size() - kept_Bottom_From);

    std::vector<qsizetype> starts;
    starts.reserve(new_Count + 1);
    starts.insert(starts.end(), fStarts.begin(), fStarts.begin() + static_cast<std::ptrdiff_t>(top));
    starts.insert(starts.end(), middle_Starts.begin(), middle_Starts.end());
    const qsizetype shift = kept_Top + middle.size() - kept_Bottom_From;
    for (size_t place = old_Count - bottom; place <= old_Count; ++place) {
        starts.push_back(fStarts[place] + shift);
    }
    fEntries = std::move(entries);
    fStarts = std::move(starts);
    fBytes = std::move(bytes);
    return fBytes;
}

void TvnHosts_Section_Lines::P_Forget()
{
    fEntries.clear();
    fStarts.assign(1, 0);
    fBytes = QByteArray();
}
