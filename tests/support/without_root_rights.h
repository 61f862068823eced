#pragma once
// Runs work with the file-system rights of an ordinary user, so that tests of refused writes (a read-only
// folder) hold when the tests run as root, as they do on CI. For root the work runs on a thread of its own whose
// file-system user and group are "nobody" and "nogroup" (which also drops the rights that override file
// permissions), so that only the bits for others grant it anything; for any other user
// it runs as it is. The test's temporary folder is opened to that user for the duration.

#include <functional>

namespace vntest {

void P_Run_Without_Root_Rights(const std::function<void()>& xcWork);

}  // namespace vntest
