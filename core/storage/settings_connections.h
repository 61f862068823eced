#pragma once
// The settings store's connections, kept open on each thread for the settings files it reads and writes: a start
// reads a few dozen settings, and opening the file and reading its schema for each of them cost more than the reads
// themselves. A kept connection is used again only while its path still names the file it opened (same device and
// inode), so a file that was replaced, set aside or removed is opened anew. The few most recently used files stay
// open; the others close.

#include <QString>

class TvnSQLite;

// Makes the store use the kept connection to the file, as it opened it (pragmas set); False when none is kept or
// the path now names another file (or none).
bool F_Use_Kept_Settings_Connection(TvnSQLite& xvStore, const QString& xcd_Database);
// Keeps the store's open connection to its file for the next stores of this thread.
void P_Keep_Settings_Connection(TvnSQLite& xvStore);
// Closes every connection this thread keeps (those still in use close with their last user).
void P_Close_Kept_Settings_Connections();
