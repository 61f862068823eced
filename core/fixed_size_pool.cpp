#include "core/fixed_size_pool.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {
constexpr std::size_t cBlock_Size = 64 * 1024;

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
    for (void* block : fBlocks) {
        ::operator delete(block);
    }
}

void* TvnFixed_Size_Pool::F_Allocate()
{
    if (!cIs_Pooled || fSize > cBlock_Size) {
        return ::operator new(fSize);
    }
    const std::lock_guard lock(fMutex);
    if (fFree != nullptr) {
        return std::exchange(fFree, fFree->_Next);
    }
    if (fNext == fEnd) {
        fBlocks.reserve(fBlocks.size() + 1);
        auto* block = static_cast<unsigned char*>(::operator new(cBlock_Size));
        fBlocks.push_back(block);
        fNext = block;
        fEnd = block + cBlock_Size / fSize * fSize;
    }
    return std::exchange(fNext, fNext + fSize);
}

void TvnFixed_Size_Pool::P_Free(void* xvRoom) noexcept
{
    if (xvRoom == nullptr) {
        return;
    }
    if (!cIs_Pooled || fSize > cBlock_Size) {
        ::operator delete(xvRoom);
        return;
    }
    const std::lock_guard lock(fMutex);
    fFree = new (xvRoom) TFree{fFree};
}
