#pragma once
// The user's data kept from other accounts: the core folder is the owner's alone (0700), and so are the database
// folder, the data folder and the default backup folder with the databases, the kept hosts copies and the backup
// archives in them (0600). Run at start, after the core folder's creation: a folder or file left wider by an
// earlier build is narrowed then.

void P_Keep_Data_Private();
