#include "lists/records_by_unique_id.h"

#include "core/data_classes.h"

#include <QHashFunctions>
#include <bit>

namespace {
// A fixed seed: the ids come from the program's own table, and a fixed order keeps runs alike.
constexpr std::size_t cSeed = 0x9e3779b97f4a7c15ULL;
constexpr std::size_t cLeast_Slots = 16;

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
}  // namespace

void TvnRecords_By_Unique_ID::P_Reserve(std::size_t xcCount)
{
    P_Grow_For(xcCount);
}

void TvnRecords_By_Unique_ID::P_Clear()
{
    std::vector<TData_Work_Mother*>().swap(fSlots);
    std::vector<unsigned char>().swap(fTags);
    fCount = 0;
}

TData_Work_Mother* TvnRecords_By_Unique_ID::F_Find(QStringView xcUnique_ID) const
{
    return fSlots.empty() ? nullptr : fSlots[F_Slot_Of(xcUnique_ID)];
}

bool TvnRecords_By_Unique_ID::F_Add_If_New(TData_Work_Mother* xcData)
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
