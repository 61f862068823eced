#include "tests/support/without_root_rights.h"

#include "tests/support/test_environment.h"

#include <QFile>
#include <exception>
#include <thread>

#include <sys/fsuid.h>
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

}  // namespace vntest
