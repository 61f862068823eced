#pragma once
// The rule for what of an entry may become a line of the hosts file, as the program applies it: to the address and
// the host name as the file would hold them (the scheme taken off, a name outside ASCII in its "xn--" form), by the
// one rule that the privileged writer keeps (hosts_write_request.h). The add/modify dialog refuses what fails it;
// both of the program's ways of writing the file leave out an entry stored before that fails it.

#include "core/host_types.h"
#include "hosts_writer/hosts_write_request.h"

#include <QString>

// The entry as the privileged writer takes it: its switch, its address and its written host name.
THosts_Request_Entry F_Hosts_Request_Entry(bool xcIs_Use, const QString& xcIP, const QString& xcDomain);
THosts_Request_Entry F_Hosts_Request_Entry(const TData_Host_Manager& xcEntry);

// What keeps the address and the domain (as the list holds them) out of the hosts file; hef_None when nothing does.
TEnum_Hosts_Entry_Fault F_Listed_Entry_Fault(const QString& xcIP, const QString& xcDomain);
TEnum_Hosts_Entry_Fault F_Listed_Entry_Fault(const TData_Host_Manager& xcEntry);

// The fault in the user's words (a sentence of the language file); empty for hef_None.
QString F_Hosts_Entry_Fault_Words(TEnum_Hosts_Entry_Fault xcFault);
