#pragma once
// The configuration records' load and save (core/configuration_records.h): one row per setting (core/setting_rows.h),
// walked by one load and one save loop. The basic record lives in the program database's settings table, the common
// record in the family database's; each field's key is its own name. A load reads through the settings store, which
// inserts every key it reads that is missing; a save writes each key with its row. The data module loads the records
// at the start (TvnDM::P_Load_Basic_Configuration adds what its actions show); the configuration dialog saves them.

// Reads gBasic_Configuration from its rows and settles its schedules: a fixed backup time counts only while it is to
// come and the backup is on; a scheduled close is read back only for a fixed time still to come or an everyday time
// that is set, and sets gAuto_Terminate_UnixTime. Ensures the backup folder.
void P_Load_Basic_Configuration_Record();
// Reads gCommon_Configuration from its rows.
void P_Load_Common_Configuration();
// Writes gBasic_Configuration with its rows and ensures the backup folder.
void P_Save_Basic_Configuration();
// Writes the current language and then gCommon_Configuration with its rows.
void P_Save_Common_Configuration();
// The common record, then the basic one: the configuration dialog's write.
void P_Save_Configuration_Records();
