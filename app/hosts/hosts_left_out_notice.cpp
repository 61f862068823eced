#include "app/hosts/hosts_left_out_notice.h"

#include "app/hosts/hosts_entry_rule.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "hosts_writer/hosts_section_text.h"

#include <algorithm>

namespace {
// The most of a domain that the message shows: a name past the rule's length is cut there.
constexpr qsizetype cShown_Domain_Length = 80;
// The most entries that the message names; the rest are counted.
constexpr std::size_t cShown_Entries = 20;

// The stored text as one line of the message: its control characters (a line break, a tab) as blanks, and cut
// when it is long.
QString F_Shown(const QString& xcText)
{
    QString shown = xcText.size() > cShown_Domain_Length ? xcText.left(cShown_Domain_Length) + QStringLiteral("...")
                                                         : xcText;
    P_Blank_Control_Characters(shown, 0);
    return shown;
}
}  // namespace

TRecord_Hosts_Left_Out F_Left_Out_Record(const TData_Host_Manager& xcEntry)
{
    return {xcEntry._Unique_ID.F_Text(), xcEntry._IP.F_Text(), xcEntry._Domain.F_Text(), F_Listed_Entry_Fault(xcEntry)};
}

void TvnHosts_Left_Out_Notice::P_Tell(TvnHosts_Left_Out xvLeft_Out)
{
    std::sort(xvLeft_Out.begin(), xvLeft_Out.end(),
              [](const TRecord_Hosts_Left_Out& xcOne, const TRecord_Hosts_Left_Out& xcOther) {
                  // Ids are decimal numbers: the shorter is the smaller.
                  return xcOne._Unique_ID.size() != xcOther._Unique_ID.size()
                             ? xcOne._Unique_ID.size() < xcOther._Unique_ID.size()
                             : xcOne._Unique_ID < xcOther._Unique_ID;
              });
    if (xvLeft_Out == fTold) {
        return;
    }
    fTold = std::move(xvLeft_Out);
    if (!fTold.empty()) {
        F_Show_Message(F_Text(fTold));
    }
}

QString TvnHosts_Left_Out_Notice::F_Text(const TvnHosts_Left_Out& xcLeft_Out)
{
    QString text = F_Word(QStringLiteral("WD2710"));
    const std::size_t shown = std::min(xcLeft_Out.size(), cShown_Entries);
    for (std::size_t index = 0; index < shown; ++index) {
        const TRecord_Hosts_Left_Out& entry = xcLeft_Out[index];
        text += cLine_Break + QStringLiteral("- \"%1\" (%2) : %3")
                                  .arg(F_Shown(entry._Domain), F_Shown(entry._IP),
                                       F_Hosts_Entry_Fault_Words(entry._Fault));
    }
    if (xcLeft_Out.size() > shown) {
        text += cLine_Break + F_Word(QStringLiteral("WD2718")).arg(xcLeft_Out.size() - shown);
    }
    return text;
}
