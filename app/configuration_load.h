#pragma once
// The configuration records' load and save are the data module's (TvnDM::P_Load_Basic_Configuration, ...,
// app/configuration_load.cpp). The basic record lives in the program database's settings table, the common record
// in the family database's; each field's key is its own name. A load reads through the settings store, which
// inserts every key it reads that is missing; a save only updates keys that have a row.

#include <QString>

// The default of "_Data_Path": the program's folder in the core folder's "Data/", with "/" at the end.
QString F_Default_Data_Path();
// The default of "_Backup_Folder": the program's folder in the core folder's "Backup/", without "/" at the end.
QString F_Default_Backup_Folder();
