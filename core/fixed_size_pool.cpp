#include "core/fixed_size_pool.h"

#include "core/page_room.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {
constexpr std::size_t cFirst_Block_Size = 64 * 1024;
constexpr std::size_t cBlock_Size = 1024 * 1024;
constexpr std::size_t cPopulate_Step = 128 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool cIs_Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool cIs_Pooled = false;
#else
constexpr bool cIs_Pooled = true;
#endif
#else
constexpr bool cIs_Pooled = true;
#endif
}  // namespace

bool TvnFixed_Size_Pool::F_Is_Pooled()
{
    return cIs_Pooled;
}

namespace {
std::size_t F_Room_Size(std::size_t xcSize, std::size_t xcAlignment)
{
    // A freed room holds the link to the next one: at least a pointer's size and alignment.
    const std::size_t alignment = std::max(xcAlignment, alignof(void*));
    return (std::max(xcSize, sizeof(void*)) + alignment - 1) / alignment * alignment;
}
}  // namespace

TvnFixed_Size_Pool::TvnFixed_Size_Pool(std::size_t xcSize, std::size_t xcAlignment)
    : fSize(F_Room_Size(xcSize, xcAlignment))
{
}

TvnFixed_Size_Pool::~TvnFixed_Size_Pool()
{
    for (std::size_t index = 0; index < fBlocks.size(); ++index) {
        if (index == 0) {
            ::operator delete(fBlocks[index]);
        } else {
            P_Unmap_Pages(fBlocks[index], cBlock_Size);
        }
    }
}

void* TvnFixed_Size_Pool::F_Allocate()
{
    if (!cIs_Pooled || fSize > cFirst_Block_Size) {
        return ::operator new(fSize);
    }
    const std::lock_guard lock(fMutex);
    if (fFree != nullptr) {
        return std::exchange(fFree, fFree->_Next);
    }
    if (fNext == fEnd) {
        fBlocks.reserve(fBlocks.size() + 1);
        const bool is_First = fBlocks.empty();
        const std::size_t bytes = is_First ? cFirst_Block_Size : cBlock_Size;
        auto* block = static_cast<unsigned char*>(is_First ? ::operator new(bytes) : F_Map_Pages(bytes));
        fBlocks.push_back(block);
        fNext = block;
        fEnd = block + bytes / fSize * fSize;
        // The heap's block is left to its page faults.
        fPopulated = is_First ? block + bytes : block;
    }
    if (fNext + fSize > fPopulated) {
        const std::size_t left =
            static_cast<std::size_t>(static_cast<unsigned char*>(fBlocks.back()) + cBlock_Size - fPopulated);
        P_Populate_Pages(fPopulated, std::min(cPopulate_Step, left));
        fPopulated += std::min(cPopulate_Step, left);
    }
    return std::exchange(fNext, fNext + fSize);
}

void TvnFixed_Size_Pool::P_Free(void* xvRoom) noexcept
{
    if (xvRoom == nullptr) {
        return;
    }
    if (!cIs_Pooled || fSize > cFirst_Block_Size) {
        ::operator delete(xvRoom);
        return;
    }
    const std::lock_guard lock(fMutex);
    fFree = new (xvRoom) TFree{fFree};
}
