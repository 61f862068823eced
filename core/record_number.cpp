#include "core/record_number.h"

#include <atomic>
#include <limits>

namespace {

// How many numbers were given: atomic, so that a record made on any thread still takes a number of its own. It
// counts on past 2^32 - 1, so that the numbers' repeating is known.
std::atomic<quint64> sGiven{0};

}  // namespace

quint32 TvnRecord_Number::F_Next()
{
    return static_cast<quint32>(sGiven.fetch_add(1, std::memory_order_relaxed) + 1);
}

bool TvnRecord_Number::F_Are_Unique()
{
    return sGiven.load(std::memory_order_relaxed) <= std::numeric_limits<quint32>::max();
}

void TvnRecord_Number::P_Skip(quint64 xcCount)
{
    sGiven.fetch_add(xcCount, std::memory_order_relaxed);
}
