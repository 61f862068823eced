#include "core/host_types.h"

#include "core/fixed_size_pool.h"

namespace {
TvnFixed_Size_Pool& F_Entry_Pool()
{
    // Never destroyed: an entry may be freed after every static object of the program was.
    static auto* pool = new TvnFixed_Size_Pool(sizeof(TData_Host_Manager), alignof(TData_Host_Manager));
    return *pool;
}
}  // namespace

void* TData_Host_Manager::operator new(std::size_t /*xcSize*/)
{
    // The class is final: every entry has the pool's size.
    return F_Entry_Pool().F_Allocate();
}

void TData_Host_Manager::operator delete(void* xvEntry) noexcept
{
    F_Entry_Pool().P_Free(xvEntry);
}
