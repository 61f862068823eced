/*
 * Turns a stored or typed entry into its written form and judges that form, so that the check and
 * the written line rest on the same bytes. The overloads for a table entry unpack its texts and
 * hand over to those for plain texts; a fault found can then be put into words.
 */
#include "app/hosts/hosts_entry_rule.h"

#include "app/hosts/hosts_file_text.h"
#include "core/words.h"

THosts_Request_Entry F_Hosts_Request_Entry(bool xcIs_Use, const QString& xcIP, const QString& xcDomain)
{
    return {xcIs_Use, xcIP.toUtf8(), F_Hosts_Written_Domain(xcDomain).toUtf8()};
}

THosts_Request_Entry F_Hosts_Request_Entry(const TData_Host_Manager& xcEntry)
{
    return F_Hosts_Request_Entry(xcEntry._Is_Use, xcEntry._IP.F_Text(), xcEntry._Domain.F_Text());
}

TEnum_Hosts_Entry_Fault F_Listed_Entry_Fault(const QString& xcIP, const QString& xcDomain)
{
    // The check gets the address and the name alone, so the switch passed here has no effect on
    // the result.
    const THosts_Request_Entry written = F_Hosts_Request_Entry(true, xcIP, xcDomain);
    return F_Hosts_Entry_Fault(written._IP, written._Host);
}

TEnum_Hosts_Entry_Fault F_Listed_Entry_Fault(const TData_Host_Manager& xcEntry)
{
    return F_Listed_Entry_Fault(xcEntry._IP.F_Text(), xcEntry._Domain.F_Text());
}

QString F_Hosts_Entry_Fault_Words(TEnum_Hosts_Entry_Fault xcFault)
{
    switch (xcFault) {
    // With no default case, a compiler that checks switches can point out a fault added later
    // without a sentence.
    case TEnum_Hosts_Entry_Fault::hef_None: break;
    case TEnum_Hosts_Entry_Fault::hef_Address: return F_Word(QStringLiteral("WD2711"));
    case TEnum_Hosts_Entry_Fault::hef_Empty_Name: return F_Word(QStringLiteral("WD2712"));
    case TEnum_Hosts_Entry_Fault::hef_Long_Name: return F_Word(QStringLiteral("WD2713"));
    case TEnum_Hosts_Entry_Fault::hef_Name_Character: return F_Word(QStringLiteral("WD2714"));
    }
    return QString();
}
