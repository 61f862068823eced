#include "controls/views/row_places.h"

#include "core/page_room.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// The place moves to raw room; its own room is raw afterwards.
void P_Relocate(TvnRow_Place* xvFrom, TvnRow_Place* xvTo) noexcept
{
    ::new (static_cast<void*>(xvTo)) TvnRow_Place(std::move(*xvFrom));
    xvFrom->~TvnRow_Place();
}

}  // namespace

TvnRow_Places::TvnRow_Places(std::vector<TvnRow_Place>&& xvPlaces)
{
    P_Insert(0, std::move(xvPlaces));
}

TvnRow_Places::TvnRow_Places(TvnRow_Places&& xvOther) noexcept
    : fStore(std::exchange(xvOther.fStore, nullptr)),
      fCapacity(std::exchange(xvOther.fCapacity, 0)),
      fFront(std::exchange(xvOther.fFront, 0)),
      fSize(std::exchange(xvOther.fSize, 0))
{
}

TvnRow_Places& TvnRow_Places::operator=(TvnRow_Places&& xvOther) noexcept
{
    if (this != &xvOther) {
        P_Free();
        fStore = std::exchange(xvOther.fStore, nullptr);
        fCapacity = std::exchange(xvOther.fCapacity, 0);
        fFront = std::exchange(xvOther.fFront, 0);
        fSize = std::exchange(xvOther.fSize, 0);
    }
    return *this;
}

TvnRow_Places::~TvnRow_Places()
{
    P_Free();
}

void TvnRow_Places::P_Free()
{
    std::destroy(begin(), end());
    if (fStore != nullptr) {
        std::allocator<TvnRow_Place>().deallocate(fStore, fCapacity);
    }
    fStore = nullptr;
    fCapacity = 0;
    fFront = 0;
    fSize = 0;
}

void TvnRow_Places::P_Reserve(std::size_t xcBefore, std::size_t xcAfter)
{
    if (fFront < xcBefore || F_Room_After() < xcAfter) {
        P_Move_To_New_Block(std::max(fFront, xcBefore), std::max(F_Room_After(), xcAfter), fSize, 0);
    }
}

void TvnRow_Places::P_Append(TvnRow_Place&& xvPlace)
{
    if (F_Room_After() == 0) {
        P_Move_To_New_Block(fFront, std::max<std::size_t>(fSize, 1), fSize, 0);
    }
    ::new (static_cast<void*>(end())) TvnRow_Place(std::move(xvPlace));
    ++fSize;
}

void TvnRow_Places::P_Insert(std::size_t xcIndex, std::vector<TvnRow_Place>&& xvPlaces)
{
    const std::size_t count = xvPlaces.size();
    const std::size_t at = std::min(xcIndex, fSize);
    if (count == 0) {
        return;
    }
    // A gap of raw room opens at the index, on the side with fewer places to move when both have room.
    const bool is_Front_Shorter = at <= fSize - at;
    if (fFront >= count && (is_Front_Shorter || F_Room_After() < count)) {
        TvnRow_Place* const first = data();
        for (std::size_t index = 0; index < at; ++index) {
            P_Relocate(first + index, first + index - count);
        }
        fFront -= count;
    } else if (F_Room_After() >= count) {
        TvnRow_Place* const first = data();
        for (std::size_t index = fSize; index-- > at;) {
            P_Relocate(first + index, first + index + count);
        }
    } else {
        // A new block, with room for as many more places again on the side they came: the next ones find room.
        const bool is_Before = at == 0 && fSize > 0;
        const std::size_t more = fSize == 0 ? 0 : std::max(count, fSize);
        P_Move_To_New_Block(is_Before ? fFront + more : fFront, is_Before ? F_Room_After() : F_Room_After() + more,
                            at, count);
        fSize -= count;
    }
    fSize += count;
    std::uninitialized_move(xvPlaces.begin(), xvPlaces.end(), data() + at);
}

void TvnRow_Places::P_Erase(std::size_t xcIndex)
{
    if (xcIndex >= fSize) {
        return;
    }
    TvnRow_Place* const first = data();
    first[xcIndex].~TvnRow_Place();
    if (xcIndex < fSize - 1 - xcIndex) {
        for (std::size_t index = xcIndex; index-- > 0;) {
            P_Relocate(first + index, first + index + 1);
        }
        ++fFront;
    } else {
        for (std::size_t index = xcIndex + 1; index < fSize; ++index) {
            P_Relocate(first + index, first + index - 1);
        }
    }
    --fSize;
}

void TvnRow_Places::P_Move_To_New_Block(std::size_t xcBefore, std::size_t xcAfter, std::size_t xcIndex,
                                        std::size_t xcGap)
{
    const std::size_t capacity = xcBefore + fSize + xcGap + xcAfter;
    TvnRow_Place* const store = std::allocator<TvnRow_Place>().allocate(capacity);
    // The places and the room before them are filled at once (a load, a fill's rows to come), with few page faults;
    // the room after the last place waits for adds that may never come.
    P_Advise_Huge_Pages(store, (capacity - xcAfter) * sizeof(TvnRow_Place));
    TvnRow_Place* const first = data();
    for (std::size_t index = 0; index < fSize; ++index) {
        P_Relocate(first + index, store + xcBefore + index + (index < xcIndex ? 0 : xcGap));
    }
    const std::size_t size = fSize;
    fSize = 0;
    P_Free();
    fStore = store;
    fCapacity = capacity;
    fFront = xcBefore;
    fSize = size + xcGap;
}
