#include "lists/records_by_unique_id.h"

#include "core/data_classes.h"

#include <QHashFunctions>
#include <bit>

namespace {
// A fixed seed: the ids come from the program's own table, and a fixed order keeps runs alike.
constexpr std::size_t cSeed = 0x9e3779b97f4a7c15ULL;
constexpr std::size_t cLeast_Slots = 16;

std::size_t F_Hash(QStringView xcUnique_ID)
{
    return qHash(xcUnique_ID, cSeed);
}
}  // namespace

void TvnRecords_By_Unique_ID::P_Reserve(std::size_t xcCount)
{
    P_Grow_For(xcCount);
}

void TvnRecords_By_Unique_ID::P_Clear()
{
    std::vector<TData_Work_Mother*>().swap(fSlots);
    fCount = 0;
}

TData_Work_Mother* TvnRecords_By_Unique_ID::F_Find(QStringView xcUnique_ID) const
{
    return fSlots.empty() ? nullptr : fSlots[F_Slot_Of(xcUnique_ID)];
}

bool TvnRecords_By_Unique_ID::F_Add_If_New(TData_Work_Mother* xcData)
{
    P_Grow_For(fCount + 1);
    TData_Work_Mother*& slot = fSlots[F_Slot_Of(xcData->_Unique_ID)];
    if (slot != nullptr) {
        return false;
    }
    slot = xcData;
    ++fCount;
    return true;
}

void TvnRecords_By_Unique_ID::P_Set(TData_Work_Mother* xcData)
{
    if (!F_Add_If_New(xcData)) {
        fSlots[F_Slot_Of(xcData->_Unique_ID)] = xcData;
    }
}

void TvnRecords_By_Unique_ID::P_Remove(const TData_Work_Mother* xcData)
{
    if (fSlots.empty()) {
        return;
    }
    std::size_t hole = F_Slot_Of(xcData->_Unique_ID);
    if (fSlots[hole] != xcData) {
        return;
    }
    fSlots[hole] = nullptr;
    --fCount;
    // The records after the hole in its run move back into it when their own slot lies at or before it, so that
    // every record stays reachable from its slot without markers of removed ones.
    const std::size_t mask = F_Mask();
    for (std::size_t next = (hole + 1) & mask; fSlots[next] != nullptr; next = (next + 1) & mask) {
        const std::size_t home = F_Hash(fSlots[next]->_Unique_ID) & mask;
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            fSlots[hole] = fSlots[next];
            fSlots[next] = nullptr;
            hole = next;
        }
    }
}

std::size_t TvnRecords_By_Unique_ID::F_Slot_Of(QStringView xcUnique_ID) const
{
    const std::size_t mask = F_Mask();
    std::size_t slot = F_Hash(xcUnique_ID) & mask;
    while (fSlots[slot] != nullptr && QStringView(fSlots[slot]->_Unique_ID) != xcUnique_ID) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void TvnRecords_By_Unique_ID::P_Grow_For(std::size_t xcCount)
{
    const std::size_t needed = std::bit_ceil(std::max(cLeast_Slots, xcCount * 2));
    if (needed <= fSlots.size()) {
        return;
    }
    std::vector<TData_Work_Mother*> old_Slots(needed, nullptr);
    old_Slots.swap(fSlots);
    const std::size_t mask = F_Mask();
    for (TData_Work_Mother* data : old_Slots) {
        if (data != nullptr) {
            std::size_t slot = F_Hash(data->_Unique_ID) & mask;
            while (fSlots[slot] != nullptr) {
                slot = (slot + 1) & mask;
            }
            fSlots[slot] = data;
        }
    }
}
