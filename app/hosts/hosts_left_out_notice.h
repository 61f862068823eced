#pragma once
// The entries that the hosts file leaves out: entries stored before (by an older version, or in a database edited by
// hand) whose address or host name fails the hosts file's rule (hosts_entry_rule.h). They stay in the list and the
// table; neither writer gives them a line, and the others are written as ever. TvnHosts_Left_Out_Notice tells the
// user which they are and why, once for each set of them: not at every rewrite, and again only when the set
// changes.

#include "core/host_types.h"
#include "hosts_writer/hosts_write_request.h"

#include <QString>
#include <vector>

struct TRecord_Hosts_Left_Out
{
    QString _Unique_ID;
    QString _IP;
    QString _Domain;
    TEnum_Hosts_Entry_Fault _Fault = TEnum_Hosts_Entry_Fault::hef_None;

    bool operator==(const TRecord_Hosts_Left_Out&) const = default;
};
using TvnHosts_Left_Out = std::vector<TRecord_Hosts_Left_Out>;

// The entry as a left-out one, with the fault that keeps it out.
TRecord_Hosts_Left_Out F_Left_Out_Record(const TData_Host_Manager& xcEntry);

class TvnHosts_Left_Out_Notice
{
public:
    // The entries that a rewrite left out: shown, each with its domain, address and reason, unless they are the
    // ones last told. None tells nothing, and the same entries left out later are told again.
    void P_Tell(TvnHosts_Left_Out xvLeft_Out);

    // The message for the entries.
    static QString F_Text(const TvnHosts_Left_Out& xcLeft_Out);

private:
    TvnHosts_Left_Out fTold;
};
