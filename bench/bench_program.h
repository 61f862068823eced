#pragma once
// What the benchmarks that run the hosts manager share: a child's temporary home, the program's start as its entry
// makes it (messages stop the bench), the seeded tables and the add the program runs for a new entry.

#include "core/message_functions.h"

#include <QString>

class TvnHost_Manager_ObjectList;

// A message during the bench means a step failed: the figures would be wrong, so the bench stops.
class TFailing_Message_Service : public IMessageService
{
public:
    int F_ShowModal(const TRecord_Message& xcRecord) override;
};

// The temporary home of one child: HOME and XDG folders, and "COMSPEC" whose folder holds drivers/etc/hosts.
void P_Set_Temporary_Environment(const QString& xcRoot);

// The hosts file under that temporary home.
QString F_Hosts_File(const QString& xcRoot);

// What the program's entry does before its main window: the start-up gate (folder globals, core folder,
// messenger), the shipped files and the installed services. Messages go to the failing service.
void P_Prepare_Program(TFailing_Message_Service& xvMessages);
void P_Free_Program();

// The state an earlier run of the program left: the entries in the table and the system's lines in the hosts file.
// Run by a process of its own, so that a timed start begins in a fresh process as the program does.
int F_Seed(const QString& xcRoot, int xcCount);

// What the add dialog's OK hands to the hosts list: the operation the program runs for a new entry.
void P_Add_Entry(TvnHost_Manager_ObjectList& xvHosts, int xcIndex);
