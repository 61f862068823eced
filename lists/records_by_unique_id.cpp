#include "lists/records_by_unique_id.h"

#include "core/data_classes.h"

#include <QHashFunctions>
#include <algorithm>
#include <optional>
#include <bit>

namespace {
// A fixed seed: the ids come from the program's own table, and a fixed order keeps runs alike.
constexpr std::size_t cSeed = 0x9e3779b97f4a7c15ULL;
constexpr std::size_t cLeast_Slots = 16;
// Digits of the largest id found in order: every such number fits a qint64.
constexpr qsizetype cMost_Digits = 18;
// Guesses of a place from the numbers before the rest is halved: ids that grew unevenly still cost few reads.
constexpr int cMost_Guesses = 4;
// Finds of many ids at once take samples of the list's numbers from this many on: a sample every so many places,
// at most so many samples (64 KiB).
constexpr std::size_t cLeast_Sampled_Finds = 32;
constexpr std::size_t cLeast_Sample_Step = 256;
constexpr std::size_t cMost_Samples = 4096;

// A view and a record's id of the same text hash alike.
template <class TUnique_ID>
std::size_t F_Hash(const TUnique_ID& xcUnique_ID)
{
    return qHash(xcUnique_ID, cSeed);
}

// The slot's byte of the hash: its top bits, which the slot's place does not use; never 0.
unsigned char F_Tag(std::size_t xcHash)
{
    return static_cast<unsigned char>((xcHash >> (8 * sizeof(std::size_t) - 7)) + 1);
}

// The number a text of decimal digits writes, without a sign or a leading zero (so that one number has one text);
// -1 for any other text.
template <class TChar>
qint64 F_Number_Of(const TChar* xcCharacters, qsizetype xcSize)
{
    if (xcSize < 1 || xcSize > cMost_Digits || (xcSize > 1 && xcCharacters[0] == TChar('0'))) {
        return -1;
    }
    qint64 number = 0;
    for (qsizetype index = 0; index < xcSize; ++index) {
        const auto digit = static_cast<unsigned>(xcCharacters[index]) - unsigned('0');
        if (digit > 9) {
            return -1;
        }
        number = number * 10 + static_cast<qint64>(digit);
    }
    return number;
}

qint64 F_Number_Of(QStringView xcUnique_ID)
{
    return F_Number_Of(xcUnique_ID.utf16(), xcUnique_ID.size());
}

// A text kept as UTF-16 holds a character beyond Latin-1: no digits only.
qint64 F_Number_Of(const TvnCompact_Text& xcUnique_ID)
{
    if (!xcUnique_ID.F_Is_Latin1()) {
        return -1;
    }
    if (const std::optional<qint64> number = xcUnique_ID.F_Field_Digits_Number()) {
        return *number;
    }
    TvnCompact_Text::TRoom room;
    const QLatin1StringView latin1 = xcUnique_ID.F_Latin1(room);
    return F_Number_Of(latin1.data(), latin1.size());
}

qint64 F_Number_Of(const TData_Work_Mother* xcData)
{
    return F_Number_Of(xcData->_Unique_ID);
}

// The record of the number among records in increasing order of it (in decreasing order when xcIs_Newest_First);
// nullptr for none. Its place is guessed from the numbers at the ends of the part left, a few times, then halved.
TData_Work_Mother* F_Find_By_Number(const TvnRecords_By_Unique_ID::TRecords& xcRecords, bool xcIs_Newest_First,
                                    qint64 xcNumber)
{
    const std::size_t count = xcRecords.size();
    // The record at the rank, counted from the smallest number.
    const auto at = [&](std::size_t xcRank) {
        return xcRecords[xcIs_Newest_First ? count - 1 - xcRank : xcRank].get();
    };
    std::size_t low = 0;
    std::size_t high = count;
    int guesses = 0;
    while (low < high) {
        std::size_t probe = low + (high - low) / 2;
        if (guesses < cMost_Guesses && high - low > 2) {
            ++guesses;
            const qint64 least = F_Number_Of(at(low));
            const qint64 most = F_Number_Of(at(high - 1));
            if (xcNumber < least || xcNumber > most) {
                return nullptr;
            }
            if (most > least) {
                const double share = static_cast<double>(xcNumber - least) / static_cast<double>(most - least);
                probe = low + static_cast<std::size_t>(share * static_cast<double>(high - 1 - low));
                probe = std::min(probe, high - 1);
            }
        }
        TData_Work_Mother* data = at(probe);
        const qint64 number = F_Number_Of(data);
        if (number == xcNumber) {
            return data;
        }
        // Each place holds a greater number than the one before it, so the record lies no more places from the
        // probe than the numbers are apart: ids that run on without gaps find it at the next probe.
        const auto apart = static_cast<std::size_t>(number < xcNumber ? xcNumber - number : number - xcNumber);
        if (number < xcNumber) {
            low = probe + 1;
            high = std::min(high, probe + 1 + std::min(apart, count));
        } else {
            high = probe;
            low = std::max(low, probe - std::min(apart, probe));
        }
    }
    return nullptr;
}
}  // namespace

std::size_t TvnRecords_By_Unique_ID::F_Count() const
{
    if (!fIs_In_Order) {
        return fCount;
    }
    return fList->size() + (fRead != nullptr ? fRead->size() : 0);
}

bool TvnRecords_By_Unique_ID::F_Is_Added_In_Order(const TData_Work_Mother* xcData) const
{
    const qint64 number = F_Number_Of(xcData);
    if (number < 0) {
        return false;
    }
    // In list order the fill's read records (newest last) stand before the list's.
    const bool has_Read = fRead != nullptr && !fRead->empty();
    if (!fList->empty() && fList->back().get() == xcData) {
        const TData_Work_Mother* before = fList->size() > 1 ? (*fList)[fList->size() - 2].get()
                                          : has_Read        ? fRead->front().get()
                                                            : nullptr;
        return before == nullptr || F_Number_Of(before) < number;
    }
    if (has_Read && fRead->back().get() == xcData) {
        const TData_Work_Mother* after = fRead->size() > 1 ? (*fRead)[fRead->size() - 2].get()
                                         : !fList->empty() ? fList->front().get()
                                                           : nullptr;
        return after == nullptr || number < F_Number_Of(after);
    }
    return false;
}

TData_Work_Mother* TvnRecords_By_Unique_ID::F_Find_In_Order(qint64 xcNumber) const
{
    if (TData_Work_Mother* data = F_Find_By_Number(*fList, false, xcNumber)) {
        return data;
    }
    return fRead != nullptr ? F_Find_By_Number(*fRead, true, xcNumber) : nullptr;
}

void TvnRecords_By_Unique_ID::P_Name_Every_Record_But(const TData_Work_Mother* xcData)
{
    const std::size_t count = F_Count();
    fIs_In_Order = false;
    P_Grow_For(count);
    // Records in order share no id.
    if (fRead != nullptr) {
        for (auto read = fRead->rbegin(); read != fRead->rend(); ++read) {
            if (read->get() != xcData) {
                F_Table_Add_If_New(read->get());
            }
        }
    }
    for (const auto& data : *fList) {
        if (data.get() != xcData) {
            F_Table_Add_If_New(data.get());
        }
    }
}

void TvnRecords_By_Unique_ID::P_Reserve(std::size_t xcCount)
{
    if (!fIs_In_Order) {
        P_Grow_For(xcCount);
    }
}

void TvnRecords_By_Unique_ID::P_Clear()
{
    std::vector<TData_Work_Mother*>().swap(fSlots);
    std::vector<unsigned char>().swap(fTags);
    fCount = 0;
    fRead = nullptr;
    fIs_In_Order = fList != nullptr;
    std::vector<TSample>().swap(fSamples);
    fSampled_Size = 0;
}

TData_Work_Mother* TvnRecords_By_Unique_ID::F_Find(QStringView xcUnique_ID) const
{
    if (fIs_In_Order) {
        const qint64 number = F_Number_Of(xcUnique_ID);
        return number < 0 ? nullptr : F_Find_In_Order(number);
    }
    return fSlots.empty() ? nullptr : fSlots[F_Slot_Of(xcUnique_ID)];
}

std::size_t TvnRecords_By_Unique_ID::F_Likely_Place(qint64 xcNumber) const
{
    const std::size_t size = fList->size();
    if (fSamples.empty() || xcNumber < fSamples.front()._Number || xcNumber > fSamples.back()._Number) {
        return size;
    }
    // The stretch between two samples that holds the number, then its place there as the numbers between them
    // spread, no further from the stretch's first place than the numbers are apart (each place a greater number).
    const auto after = std::upper_bound(fSamples.begin(), fSamples.end(), xcNumber,
                                        [](qint64 xcValue, const TSample& xcSample) { return xcValue < xcSample._Number; });
    const TSample& first = *std::prev(after);
    if (after == fSamples.end() || xcNumber < first._Number || after->_Number <= first._Number ||
        after->_Place <= first._Place) {
        return std::min(first._Place, size);
    }
    const double share =
        static_cast<double>(xcNumber - first._Number) / static_cast<double>(after->_Number - first._Number);
    const auto spread = static_cast<std::size_t>(share * static_cast<double>(after->_Place - first._Place));
    const auto apart = static_cast<std::size_t>(xcNumber - first._Number);
    return std::min(first._Place + std::min(spread, apart), size);
}

void TvnRecords_By_Unique_ID::P_Sample() const
{
    const TRecords& list = *fList;
    const std::size_t size = list.size();
    // The list as sampled has kept its count and its newest record (an add changes the one, a delete the other).
    if (size == 0 || (fSampled_Size == size && !fSamples.empty() && fSamples.back()._Number == F_Number_Of(list.back().get()))) {
        return;
    }
    const std::size_t step = std::max(cLeast_Sample_Step, size / cMost_Samples);
    fSamples.clear();
    for (std::size_t place = 0; place < size; place += step) {
        fSamples.push_back({F_Number_Of(list[place].get()), place});
    }
    if (fSamples.back()._Place != size - 1) {
        fSamples.push_back({F_Number_Of(list.back().get()), size - 1});
    }
    fSampled_Size = size;
}

void TvnRecords_By_Unique_ID::P_Find_Each(std::span<const TvnCompact_Text* const> xcUnique_IDs,
                                          std::span<TData_Work_Mother*> xvFound) const
{
    const std::size_t count = std::min(xcUnique_IDs.size(), xvFound.size());
    // Where each record most likely is named, fetched for every id before any is read; then the records named
    // there, fetched likewise; then each id found as F_Find finds it, in memory mostly fetched by then. A record
    // read one after the other would keep the processor waiting on memory for each in turn.
    std::vector<std::size_t> likely(count);
    if (fIs_In_Order) {
        const TRecords& list = *fList;
        const std::size_t size = list.size();
        // Few ids (a row placed by halving) are found one by one; many, guided by samples of the list's numbers,
        // taken again only once the list has changed.
        if (count >= cLeast_Sampled_Finds) {
            P_Sample();
        }
        std::vector<qint64> numbers(count);
        for (std::size_t index = 0; index < count; ++index) {
            numbers[index] = F_Number_Of(*xcUnique_IDs[index]);
            likely[index] = count >= cLeast_Sampled_Finds && numbers[index] >= 0 ? F_Likely_Place(numbers[index]) : size;
            if (likely[index] < size) {
                __builtin_prefetch(&list[likely[index]]);
            }
        }
        for (std::size_t index = 0; index < count; ++index) {
            if (likely[index] < size) {
                __builtin_prefetch(list[likely[index]].get());
            }
        }
        for (std::size_t index = 0; index < count; ++index) {
            const qint64 number = numbers[index];
            TData_Work_Mother* data = likely[index] < size ? list[likely[index]].get() : nullptr;
            xvFound[index] = data != nullptr && F_Number_Of(data) == number ? data
                             : number < 0                                   ? nullptr
                                                                            : F_Find_In_Order(number);
        }
        return;
    }
    if (fSlots.empty()) {
        std::fill_n(xvFound.begin(), count, nullptr);
        return;
    }
    const std::size_t mask = F_Mask();
    for (std::size_t index = 0; index < count; ++index) {
        likely[index] = F_Hash(*xcUnique_IDs[index]) & mask;
        __builtin_prefetch(&fTags[likely[index]]);
        __builtin_prefetch(&fSlots[likely[index]]);
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (const TData_Work_Mother* data = fSlots[likely[index]]) {
            __builtin_prefetch(data);
        }
    }
    for (std::size_t index = 0; index < count; ++index) {
        xvFound[index] = fSlots[F_Slot_Of(*xcUnique_IDs[index])];
    }
}

bool TvnRecords_By_Unique_ID::F_Add_If_New(TData_Work_Mother* xcData)
{
    if (fIs_In_Order) {
        if (F_Is_Added_In_Order(xcData)) {
            return true;
        }
        P_Name_Every_Record_But(xcData);
    }
    return F_Table_Add_If_New(xcData);
}

bool TvnRecords_By_Unique_ID::F_Table_Add_If_New(TData_Work_Mother* xcData)
{
    P_Grow_For(fCount + 1);
    const std::size_t slot = F_Slot_Of(xcData->_Unique_ID);
    if (fSlots[slot] != nullptr) {
        return false;
    }
    P_Place(slot, F_Hash(xcData->_Unique_ID), xcData);
    ++fCount;
    return true;
}

void TvnRecords_By_Unique_ID::P_Set(TData_Work_Mother* xcData)
{
    if (fIs_In_Order) {
        return;
    }
    if (!F_Table_Add_If_New(xcData)) {
        fSlots[F_Slot_Of(xcData->_Unique_ID)] = xcData;
    }
}

void TvnRecords_By_Unique_ID::P_Remove(const TData_Work_Mother* xcData)
{
    if (fIs_In_Order || fSlots.empty()) {
        return;
    }
    std::size_t hole = F_Slot_Of(xcData->_Unique_ID);
    if (fSlots[hole] != xcData) {
        return;
    }
    fSlots[hole] = nullptr;
    fTags[hole] = 0;
    --fCount;
    // The records after the hole in its run move back into it when their own slot lies at or before it, so that
    // every record stays reachable from its slot without markers of removed ones.
    const std::size_t mask = F_Mask();
    for (std::size_t next = (hole + 1) & mask; fSlots[next] != nullptr; next = (next + 1) & mask) {
        const std::size_t home = F_Hash(fSlots[next]->_Unique_ID) & mask;
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            fSlots[hole] = fSlots[next];
            fTags[hole] = fTags[next];
            fSlots[next] = nullptr;
            fTags[next] = 0;
            hole = next;
        }
    }
}

template <class TUnique_ID>
std::size_t TvnRecords_By_Unique_ID::F_Slot_Of(const TUnique_ID& xcUnique_ID) const
{
    const std::size_t mask = F_Mask();
    const std::size_t hash = F_Hash(xcUnique_ID);
    const unsigned char tag = F_Tag(hash);
    std::size_t slot = hash & mask;
    // Only a slot whose byte matches has its record read.
    while (fTags[slot] != 0 && (fTags[slot] != tag || !(fSlots[slot]->_Unique_ID == xcUnique_ID))) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void TvnRecords_By_Unique_ID::P_Place(std::size_t xcSlot, std::size_t xcHash, TData_Work_Mother* xcData)
{
    fSlots[xcSlot] = xcData;
    fTags[xcSlot] = F_Tag(xcHash);
}

void TvnRecords_By_Unique_ID::P_Grow_For(std::size_t xcCount)
{
    const std::size_t needed = std::bit_ceil(std::max(cLeast_Slots, xcCount * 2));
    if (needed <= fSlots.size()) {
        return;
    }
    std::vector<TData_Work_Mother*> old_Slots(needed, nullptr);
    old_Slots.swap(fSlots);
    fTags.assign(needed, 0);
    const std::size_t mask = F_Mask();
    for (TData_Work_Mother* data : old_Slots) {
        if (data != nullptr) {
            const std::size_t hash = F_Hash(data->_Unique_ID);
            std::size_t slot = hash & mask;
            while (fTags[slot] != 0) {
                slot = (slot + 1) & mask;
            }
            P_Place(slot, hash, data);
        }
    }
}
