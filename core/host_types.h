#pragma once
// The record of one hosts entry: an IPv4 address, a domain and whether the mapping is in use.

#include "core/compact_text.h"
#include "core/data_classes.h"

#include <cstddef>
#include <typeinfo>

class TData_Host_Manager final : public TData_Work_Mother
{
public:
    // First, so that it lies in the 4 bytes the base leaves after its record number.
    bool _Is_Use = false;
    // Kept compact: a list holds hundreds of thousands of entries, and an address always fits in the field itself.
    TvnCompact_Text _IP;
    TvnCompact_Text _Domain;

    // Entries take their room from a pool of their size (fixed_size_pool.h): no heap block's bookkeeping each.
    static void* operator new(std::size_t xcSize);
    static void operator delete(void* xvEntry) noexcept;
    // An entry made in room of the caller's, as the global placement form makes it.
    static void* operator new(std::size_t /*xcSize*/, void* xvRoom) noexcept { return xvRoom; }
    static void operator delete(void* /*xvEntry*/, void* /*xvRoom*/) noexcept {}
};

// The record as a hosts entry; nullptr for another record or none. The entry class is final: a comparison of types
// tells what a dynamic_cast would, at a fraction of its cost on every entry of a large list.
inline const TData_Host_Manager* F_As_Host_Entry(const TData_Work_Mother* xcData)
{
    return xcData != nullptr && typeid(*xcData) == typeid(TData_Host_Manager)
               ? static_cast<const TData_Host_Manager*>(xcData)
               : nullptr;
}

// What the user enters for an entry in the add/modify dialog: the address and the domain.
struct TRecord_Host_Entry_Values
{
    QString _IP;
    QString _Domain;
};
