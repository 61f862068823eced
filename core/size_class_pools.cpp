/*
 * Serves small blocks from eight fixed-size pools and passes larger requests to the global heap.
 * Allocating and freeing both work out the pool from the byte count alone, so a block must be
 * freed with a size that leads back to the same pool.
 */
#include "core/size_class_pools.h"

#include "core/fixed_size_pool.h"

#include <array>
#include <new>

namespace {
constexpr std::size_t cClass_Count = TvnSize_Class_Pools::cLargest_Pooled / TvnSize_Class_Pools::cStep;

// Sizes 1 to 8 give 0, 9 to 16 give 1, and 57 to 64 give 7. Zero is handled apart because the
// unsigned subtraction would wrap round.
std::size_t F_Class_Index(std::size_t xcBytes)
{
    return xcBytes == 0 ? 0 : (xcBytes - 1) / TvnSize_Class_Pools::cStep;
}

// The index is not checked here; callers rule out sizes above cLargest_Pooled first.
TvnFixed_Size_Pool& F_Pool(std::size_t xcIndex)
{
    // Never destroyed: a block may be freed after every static object of the program was.
    static const std::array<TvnFixed_Size_Pool*, cClass_Count> pools = [] {
        std::array<TvnFixed_Size_Pool*, cClass_Count> made{};
        for (std::size_t index = 0; index < cClass_Count; ++index) {
            made[index] = new TvnFixed_Size_Pool((index + 1) * TvnSize_Class_Pools::cStep, TvnSize_Class_Pools::cStep);
        }
        return made;
    }();
    return *pools[xcIndex];
}
}  // namespace

std::size_t TvnSize_Class_Pools::F_Class_Size(std::size_t xcBytes)
{
    return xcBytes > cLargest_Pooled ? 0 : (F_Class_Index(xcBytes) + 1) * cStep;
}

void* TvnSize_Class_Pools::F_Allocate(std::size_t xcBytes)
{
    if (xcBytes > cLargest_Pooled) {
        return ::operator new(xcBytes);
    }
    return F_Pool(F_Class_Index(xcBytes)).F_Allocate();
}

void TvnSize_Class_Pools::P_Free(void* xvBlock, std::size_t xcBytes) noexcept
{
    if (xvBlock == nullptr) {
        return;
    }
    if (xcBytes > cLargest_Pooled) {
        ::operator delete(xvBlock);
        return;
    }
    F_Pool(F_Class_Index(xcBytes)).P_Free(xvBlock);
}
