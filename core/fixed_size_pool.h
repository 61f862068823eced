#pragma once
// Room for many objects of one size, cut from blocks with nothing kept beside each object. The heap's own allocator
// adds 8 bytes to every block and rounds it up to 16, an eighth more for a record of 112 bytes; with a million records
// in memory that is 15 MiB. The first block holds 64 KiB of the heap; a pool that outgrows it is filling, and takes
// blocks of 1 MiB in pages of their own (page_room.h), each step of 128 KiB of them handed out by the system at once
// as the objects reach it, in place of a page fault each 4 KiB. Freed room serves the next object of the pool; a block
// is never given back. Safe to use from any thread. Under the address sanitizer every object has a heap block of its
// own, so that a use after free is still found.
//
// Room is aligned as any object unless a smaller alignment (at least a pointer's) is asked, so that objects of a size
// in 8-byte steps are not rounded up to 16.

#include <cstddef>
#include <mutex>
#include <vector>

class TvnFixed_Size_Pool
{
public:
    explicit TvnFixed_Size_Pool(std::size_t xcSize, std::size_t xcAlignment = alignof(std::max_align_t));
    TvnFixed_Size_Pool(const TvnFixed_Size_Pool&) = delete;
    TvnFixed_Size_Pool& operator=(const TvnFixed_Size_Pool&) = delete;
    ~TvnFixed_Size_Pool();

    // Room for one object, aligned as the pool was told; throws std::bad_alloc when there is none.
    void* F_Allocate();
    // Room taken from this pool, or nullptr.
    void P_Free(void* xvRoom) noexcept;

    std::size_t aSize() const { return fSize; }
    // False under the address sanitizer, where every object has a heap block of its own.
    static bool F_Is_Pooled();

private:
    struct TFree
    {
        TFree* _Next;
    };

    std::mutex fMutex;
    std::size_t fSize;
    std::vector<void*> fBlocks;
    TFree* fFree = nullptr;
    unsigned char* fNext = nullptr;
    unsigned char* fEnd = nullptr;
    // The end of the room of the block in hand handed out so far.
    unsigned char* fPopulated = nullptr;
};
