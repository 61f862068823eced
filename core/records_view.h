#pragma once
// The records of a list in their order, read where they are kept, without a copy of the list: the slots an object
// list holds its records in, or a list of record pointers.

#include "core/data_classes.h"

#include <QList>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>

class TvnRecords_View
{
public:
    TvnRecords_View(std::span<const std::unique_ptr<TData_Work_Mother>> xcSlots) : fSlots(xcSlots) {}
    TvnRecords_View(const QList<const TData_Work_Mother*>& xcRecords)
        : fPointers(xcRecords.constData(), static_cast<std::size_t>(xcRecords.size()))
    {
    }
    // For the length of the call the list is given to.
    TvnRecords_View(std::initializer_list<const TData_Work_Mother*> xcRecords)
        : fPointers(xcRecords.begin(), xcRecords.size())
    {
    }

    std::size_t size() const { return fSlots.empty() ? fPointers.size() : fSlots.size(); }
    const TData_Work_Mother* operator[](std::size_t xcIndex) const
    {
        return fSlots.empty() ? fPointers[xcIndex] : fSlots[xcIndex].get();
    }

private:
    std::span<const std::unique_ptr<TData_Work_Mother>> fSlots;
    std::span<const TData_Work_Mother* const> fPointers;
};
