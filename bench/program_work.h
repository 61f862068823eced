#pragma once
// What the program's bench child measures besides its start and its first add and switch (program_run_bench.cpp):
// changes made to the hosts file, header sorts, an add while sorted, the backup and delete all. Each answers its
// results as "name value" lines; times are milliseconds.

#include <QString>
#include <QStringList>

class THosts_File_Seen;
class TProgram_Start;

// An add, a switch, an edit and a delete of one entry, each timed from its call to the hosts file showing it. Early:
// made at once when the first rows are painted (the list may still be filling); else once the program is ready for
// changes. Each is told in the file by how many times its lines stand there against before it (hosts_file_seen.h),
// the file read before the program started. Names: <prefix>_add_ms, <prefix>_switch_ms, <prefix>_edit_ms,
// <prefix>_delete_ms.
QStringList F_Changes_To_File(TProgram_Start& xvProgram, THosts_File_Seen& xvFile, const QString& xcPrefix);

// Once ready: one add unsorted, a header click on the number, the IP and the domain column (each timed to the
// rows painted), then one add while sorted by domain. Names: add_unsorted_ms, sort_number_ms, sort_ip_ms,
// sort_domain_ms, add_sorted_ms.
QStringList F_Sorts(TProgram_Start& xvProgram, THosts_File_Seen& xvFile);

// Once ready: this program's data backup into the folder, as the scheduled backup runs it, timed to its archive
// written, with the event loop's longest gap meanwhile. Names: backup_ms, backup_gap_ms, backup_archive, backup_files (tab-separated).
QStringList F_Backup(TProgram_Start& xvProgram, const QString& xcd_Folder);

// Once ready: delete all as the panel runs it after its question, timed to the hosts file without entries. Names:
// delete_all_ms.
QStringList F_Delete_All(TProgram_Start& xvProgram, THosts_File_Seen& xvFile);
