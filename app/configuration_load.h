#pragma once
// The configuration records' load and save are the data module's (TvnDM::P_Load_Basic_Configuration, ...,
// app/configuration_load.cpp): one row per setting (app/setting_rows.h), walked by one load and one save loop. The
// basic record lives in the program database's settings table, the common record in the family database's; each
// field's key is its own name. A load reads through the settings store, which inserts every key it reads that is
// missing; a save writes each key with its row.

// The defaults of "_Data_Path" and "_Backup_Folder" are core/folder_globals.h's.
#include "core/folder_globals.h"

#include <QStringList>

// The keys of the records' rows, in their order.
QStringList F_Basic_Configuration_Keys();
QStringList F_Common_Configuration_Keys();
