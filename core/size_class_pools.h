#pragma once
// Room for small blocks of bytes of many sizes, from one pool for each size class of 8-byte steps up to
// cLargest_Pooled bytes: the block costs its size rounded up to 8, where the heap adds 8 bytes and rounds up to 16
// (a block of 24 bytes costs 24 here, 32 there). Larger blocks come from the heap. The caller gives the size back when
// it frees the block, so nothing is kept beside it. Safe to use from any thread; the pools are never given back.

#include <cstddef>

class TvnSize_Class_Pools
{
public:
    static constexpr std::size_t cStep = 8;
    static constexpr std::size_t cLargest_Pooled = 64;

    // Room of at least that many bytes, aligned for 8; throws std::bad_alloc when there is none.
    static void* F_Allocate(std::size_t xcBytes);
    // A block F_Allocate gave for that many bytes, or nullptr.
    static void P_Free(void* xvBlock, std::size_t xcBytes) noexcept;
    // The bytes a block of that size takes from its pool; 0 for a block from the heap.
    static std::size_t F_Class_Size(std::size_t xcBytes);
};
