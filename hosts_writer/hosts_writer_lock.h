#pragma once
// The lock that lets one privileged hosts writer at a time read and replace the hosts file. It is a file that only its
// owner (root) can open: mode 0600, in a folder that is the owner's alone (/run), so that no other account can take it,
// make it in advance or put another file in its place, and a writer waits for nothing but another writer, and that for
// a bounded time. A lock file that is not such a file (a link, another owner, wider rights, a second name) is removed
// and made anew, so no holder of it can stand in a writer's way. No Qt beyond the result's text.

#include "hosts_writer/hosts_folder_write.h"
#include "platform/owned_descriptor.h"

// Takes the writers' lock of the place into xvLock, which holds it until it is closed. A refusal or failure says why:
// hwe_Busy when another writer held it for longer than the place's wait.
THosts_Folder_Write_Result F_Take_Hosts_Writer_Lock(const THosts_Folder_Place& xcPlace, TvnOwned_Descriptor& xvLock);
