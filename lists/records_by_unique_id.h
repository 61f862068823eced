#pragma once
// The records of an object list found by their _Unique_ID.
//
// While every id is a decimal number and the records stand in increasing order of it (as a table read by its
// integer key leaves them, and new records, whose ids only grow, keep them), a record is found in the list itself,
// by guessing its place from the numbers and halving: nothing is kept beside the records. A fill's records read
// so far stand before the list's, in the other order (newest first), and are searched the same way.
//
// Once a record breaks that order (an id that is no decimal number, or one not above the last), every record is
// named in a table of record pointers, found again by the id the record holds: open addressing with linear probing
// keeps it one block of memory, a pointer a slot and at most half of the slots in use, and beside each slot a byte
// of the id's hash tells most other ids apart without reading their records. It stays so until cleared.
//
// Without a list, the table alone names the records. A record's id must not change while it is named.

#include <QString>
#include <QStringView>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class TData_Work_Mother;
class TvnCompact_Text;

class TvnRecords_By_Unique_ID
{
public:
    using TRecords = std::vector<std::unique_ptr<TData_Work_Mother>>;

    // Names the records added to it in the table.
    TvnRecords_By_Unique_ID() = default;
    // Finds the records of the list, which outlives it, in its order while they keep it.
    explicit TvnRecords_By_Unique_ID(const TRecords& xcList) : fList(&xcList), fIs_In_Order(true) {}

    // The records a fill read, newest first, which stand before the list's; nullptr when none do.
    void P_Set_Read(const TRecords* xcRead) { fRead = xcRead; }
    // Room for that many ids without growing, when the table names them.
    void P_Reserve(std::size_t xcCount);
    // Forgets every record named, and the fill's: the list's are found in its order again.
    void P_Clear();

    // Whether the records are found in their order, with no table.
    bool F_Is_In_Order() const { return fIs_In_Order; }
    // The records named in the table, or held in order.
    std::size_t F_Count() const;
    // The record named for the id; nullptr when none is.
    TData_Work_Mother* F_Find(QStringView xcUnique_ID) const;
    // The records named for the ids, in their order (nullptr for an id none is named for), as F_Find finds each:
    // many at once, so that their reads of memory overlap.
    void P_Find_Each(std::span<const TvnCompact_Text* const> xcUnique_IDs, std::span<TData_Work_Mother*> xvFound) const;
    // Names the record for its id unless another record is named for it already; whether it was named. A record of
    // the list is added once it stands last in it (or last of the fill's read records).
    bool F_Add_If_New(TData_Work_Mother* xcData);
    // Names the record for its id, in place of any other; a record of the list replaces the one of its id there.
    void P_Set(TData_Work_Mother* xcData);
    // Names nothing for the record's id, when the record is the one named; a record of the list is removed from it
    // after this.
    void P_Remove(const TData_Work_Mother* xcData);

private:
    // Whether the record, last in the list or in the fill's read records, stands in order after its neighbour.
    bool F_Is_Added_In_Order(const TData_Work_Mother* xcData) const;
    // The record of the id's number in the list, then among the fill's read records; nullptr for none.
    TData_Work_Mother* F_Find_In_Order(qint64 xcNumber) const;
    // Leaves the order: every record held but the one given is named in the table.
    void P_Name_Every_Record_But(const TData_Work_Mother* xcData);

    std::size_t F_Mask() const { return fSlots.size() - 1; }
    // The slot that names the id (given as a view or as a record holds it), or the empty slot where it would be
    // named.
    template <class TUnique_ID>
    std::size_t F_Slot_Of(const TUnique_ID& xcUnique_ID) const;
    void P_Grow_For(std::size_t xcCount);
    // Names the record in the empty slot of the id's hash.
    void P_Place(std::size_t xcSlot, std::size_t xcHash, TData_Work_Mother* xcData);
    // F_Add_If_New in the table.
    bool F_Table_Add_If_New(TData_Work_Mother* xcData);

    // The place of the record of the number that the samples guess; the list's size when they guess none.
    std::size_t F_Likely_Place(qint64 xcNumber) const;
    // Takes samples of the list's numbers, unless the list is as it was when they were last taken.
    void P_Sample() const;

    // A number of the list in order and its place.
    struct TSample
    {
        qint64 _Number = 0;
        std::size_t _Place = 0;
    };

    const TRecords* fList = nullptr;
    const TRecords* fRead = nullptr;
    bool fIs_In_Order = false;
    std::vector<TData_Work_Mother*> fSlots;
    // The hash byte of each slot's id; 0 for an empty slot.
    std::vector<unsigned char> fTags;
    std::size_t fCount = 0;
    // Samples of the list's numbers in order (P_Find_Each), taken when the list had that many records: only a
    // guess of where a record lies, which is always read to be sure.
    mutable std::vector<TSample> fSamples;
    mutable std::size_t fSampled_Size = 0;
};
