#include "tests/support/without_root_rights.h"

#include "tests/support/test_environment.h"

#include <QFile>
#include <array>
#include <exception>
#include <gtest/gtest.h>
#include <thread>

#include <QScopeGuard>
#include <linux/capability.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vntest {

namespace {
constexpr uid_t cNobody = 65534;
constexpr gid_t cNogroup = 65534;
}

void P_Run_Without_Root_Rights(const std::function<void()>& xcWork)
{
    if (::geteuid() != 0) {
        xcWork();
        return;
    }
    const QString d_temp = F_Temp_Folder();
    const QFile::Permissions former = QFile::permissions(d_temp);
    QFile::setPermissions(d_temp, former | QFile::ReadOther | QFile::ExeOther);
    std::exception_ptr error;
    // The file-system user and group belong to the calling thread alone, so the test's own thread keeps its
    // rights. The group goes too: root's group would otherwise be given the group bits of root's folders.
    std::thread worker([&] {
        ::setfsgid(cNogroup);
        ::setfsuid(cNobody);
        try {
            xcWork();
        } catch (...) {
            error = std::current_exception();
        }
    });
    worker.join();
    QFile::setPermissions(d_temp, former);
    if (error) {
        std::rethrow_exception(error);
    }
}

namespace {
using TCapabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

// Runs the work with the calling thread's capabilities as the change makes them, and gives them back after. The
// raw calls act on the calling thread alone (a pid of 0).
void P_Run_With_Capabilities(const std::function<void(TCapabilities& xvCapabilities)>& xcChange,
                             const std::function<void()>& xcWork)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    TCapabilities former{};
    ASSERT_EQ(::syscall(SYS_capget, &header, former.data()), 0);
    TCapabilities changed = former;
    xcChange(changed);
    ASSERT_EQ(::syscall(SYS_capset, &header, changed.data()), 0);
    const auto restore = qScopeGuard([&] { ::syscall(SYS_capset, &header, former.data()); });
    xcWork();
}
}  // namespace

void P_Run_Without_Permission_Overrides(const std::function<void()>& xcWork)
{
    if (::geteuid() != 0) {
        xcWork();
        return;
    }
    P_Run_With_Capabilities(
        [](TCapabilities& xvCapabilities) {
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                xvCapabilities[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
            }
        },
        xcWork);
}

void P_Run_With_Full_File_Rights(const std::function<void()>& xcWork)
{
    const int former_User = ::setfsuid(::geteuid());
    const int former_Group = ::setfsgid(::getegid());
    const auto restore = qScopeGuard([&] {
        ::setfsgid(static_cast<gid_t>(former_Group));
        ::setfsuid(static_cast<uid_t>(former_User));
    });
    P_Run_With_Capabilities(
        [](TCapabilities& xvCapabilities) {
            for (__user_cap_data_struct& part : xvCapabilities) {
                part.effective = part.permitted;
            }
        },
        xcWork);
}

}  // namespace vntest
