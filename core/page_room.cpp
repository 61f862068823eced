#include "core/page_room.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Tells the system the advice for the units of that size the room lies in (outward) or that lie inside it (inward).
void P_Advise_Units(void* xvRoom, std::size_t xcBytes, std::size_t xcUnit, bool xcIs_Outward, int xcAdvice) noexcept
{
    if (xvRoom == nullptr || xcBytes == 0) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(xvRoom);
    const std::uintptr_t end = start + xcBytes;
    const std::uintptr_t first = (xcIs_Outward ? start : start + xcUnit - 1) / xcUnit * xcUnit;
    const std::uintptr_t last = (xcIs_Outward ? end + xcUnit - 1 : end) / xcUnit * xcUnit;
    if (last > first) {
        // Advice, not a need: a system that refuses it leaves the room as it was.
        madvise(reinterpret_cast<void*>(first), last - first, xcAdvice);
    }
}
}  // namespace

void* F_Map_Pages(std::size_t xcBytes)
{
    void* const room = mmap(nullptr, xcBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return room;
}

void P_Unmap_Pages(void* xvRoom, std::size_t xcBytes) noexcept
{
    if (xvRoom != nullptr) {
        munmap(xvRoom, xcBytes);
    }
}

void P_Advise_Huge_Pages(void* xvRoom, std::size_t xcBytes) noexcept
{
#if defined(MADV_HUGEPAGE)
    // Inward: only the huge pages wholly the room's.
    P_Advise_Units(xvRoom, xcBytes, cHuge_Page_Size, false, MADV_HUGEPAGE);
#else
    (void)xvRoom;
    (void)xcBytes;
#endif
}

void P_Populate_Pages(void* xvRoom, std::size_t xcBytes) noexcept
{
#if defined(MADV_POPULATE_WRITE)
    // Outward: a page the room shares with its neighbours' room is mapped as the room is; handing it out changes
    // nothing of what they hold.
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    P_Advise_Units(xvRoom, xcBytes, page, true, MADV_POPULATE_WRITE);
#else
    (void)xvRoom;
    (void)xcBytes;
#endif
}
