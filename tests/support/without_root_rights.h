#pragma once
// Runs work with the file-system rights of an ordinary user, so that tests of refused writes (a read-only
// folder) hold when the tests run as root, as they do on CI. For root the work runs on a thread of its own whose
// file-system user is "nobody" (which also drops the rights that override file permissions); for any other user
// it runs as it is. The test's temporary folder is opened to that user for the duration.

#include <functional>

namespace vntest {

void P_Run_Without_Root_Rights(const std::function<void()>& xcWork);

}  // namespace vntest
