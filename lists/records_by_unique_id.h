#pragma once
// The records of an object list found by their _Unique_ID: a table of record pointers alone, each found again by
// the id the record holds. Open addressing with linear probing keeps it one block of memory, a pointer a slot and
// at most half of the slots in use, so that a large list costs little room and is filled with one pass over its
// records. Beside each slot a byte of the id's hash tells most other ids apart without reading their records, which
// lie all over memory. A record's id must not change while the table names it.

#include <QString>
#include <QStringView>
#include <cstddef>
#include <vector>

class TData_Work_Mother;

class TvnRecords_By_Unique_ID
{
public:
    // Room for that many ids without growing.
    void P_Reserve(std::size_t xcCount);
    void P_Clear();

    std::size_t F_Count() const { return fCount; }
    // The record named for the id; nullptr when none is.
    TData_Work_Mother* F_Find(QStringView xcUnique_ID) const;
    // Names the record for its id unless another record is named for it already; whether it was named.
    bool F_Add_If_New(TData_Work_Mother* xcData);
    // Names the record for its id, in place of any other.
    void P_Set(TData_Work_Mother* xcData);
    // Names nothing for the record's id, when the record is the one named.
    void P_Remove(const TData_Work_Mother* xcData);

private:
    std::size_t F_Mask() const { return fSlots.size() - 1; }
    // The slot that names the id (given as a view or as a record holds it), or the empty slot where it would be
    // named.
    template <class TUnique_ID>
    std::size_t F_Slot_Of(const TUnique_ID& xcUnique_ID) const;
    void P_Grow_For(std::size_t xcCount);
    // Names the record in the empty slot of the id's hash.
    void P_Place(std::size_t xcSlot, std::size_t xcHash, TData_Work_Mother* xcData);

    std::vector<TData_Work_Mother*> fSlots;
    // The hash byte of each slot's id; 0 for an empty slot.
    std::vector<unsigned char> fTags;
    std::size_t fCount = 0;
};
