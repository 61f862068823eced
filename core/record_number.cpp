#include "core/record_number.h"

#include <atomic>

quint64 TvnRecord_Number::F_Next()
{
    // Atomic, so that a record made on any thread still takes a number of its own.
    static std::atomic<quint64> sLast{0};
    return sLast.fetch_add(1, std::memory_order_relaxed) + 1;
}
