#pragma once
// The state of an object list's fill in slices (object_list_fill.cpp): where the older records come from, those
// read so far and how many of them the view shows.

#include "lists/object_list.h"

#include <memory>
#include <vector>

struct TFill_In_Slices
{
    std::unique_ptr<TvnObjectList::IOlder_Records> _Older;
    // The records read so far, newest first: the order of their rows below the newest.
    std::vector<std::unique_ptr<TData_Work_Mother>> _Read;
    // How many of them have their rows in the view.
    std::size_t _Shown = 0;
    // Whether the source gave its last record.
    bool _Is_All_Read = false;
    // A slice or the fill's end is running: the timer does not start another.
    bool _Is_Busy = false;
};
