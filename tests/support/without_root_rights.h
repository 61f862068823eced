#pragma once
// Runs work with the file-system rights of an ordinary user, so that tests of refused writes (a read-only
// folder) hold when the tests run as root, as they do on CI. For root the work runs on a thread of its own whose
// file-system user and group are "nobody" and "nogroup" (which also drops the rights that override file
// permissions), so that only the bits for others grant it anything; for any other user
// it runs as it is. The test's temporary folder is opened to that user for the duration.

#include <functional>

namespace vntest {

void P_Run_Without_Root_Rights(const std::function<void()>& xcWork);

// Runs the work on the calling thread (widgets and the event loop belong to one) without the capabilities by which
// root overrides file permissions, so that a file or folder whose mode makes it read-only for its owner refuses
// root's write as it would refuse the user's: root's own database and data folder stay writable. For any other
// user it runs as it is. The thread's capabilities come back afterwards.
void P_Run_Without_Permission_Overrides(const std::function<void()>& xcWork);

// Runs the work on the calling thread with every file right of the process's user back, whatever the thread gave up
// above: for what stands in for a process of root's own (the fake privileged hosts writer).
void P_Run_With_Full_File_Rights(const std::function<void()>& xcWork);

}  // namespace vntest
