#include "hosts_writer/large_buffer.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Below this, huge pages do not pay.
constexpr qsizetype cLarge_Size = qsizetype(8) << 20;

}  // namespace

void P_Reserve_Large(QByteArray& xvBytes, qsizetype xcSize)
{
    xvBytes.reserve(xcSize);
    if (xvBytes.capacity() < cLarge_Size) {
        return;
    }
    // Only the whole pages inside the room: the advice is a hint, and a refusal of it changes nothing.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(xvBytes.data());
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to = (start + static_cast<std::uintptr_t>(xvBytes.capacity())) / page * page;
    if (to > from) {
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
}
