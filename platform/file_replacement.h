#pragma once
// The pieces of replacing a file in its folder. The temporary file that a file is written to before it takes the file's place, in the file's own folder (open at
// a descriptor). It is made unnamed (O_TMPFILE) where the file system allows, so that a process killed while it
// writes leaves nothing behind, and gets its name ".<file name>.velnor-XXXXXX" only right before it is renamed over
// the file; elsewhere it is made with that name at once, exclusively. The name's own mark keeps the clean-up of
// such files off names that people or other tools give (".hosts.backup"). No Qt: the privileged hosts writer uses
// it too.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Makes the open file hold exactly the bytes (written from its start, cut after them) and syncs it to the disk. 0, or
// the errno of the failure.
int F_Write_Whole_File(int xcFile, const char* xcBytes, std::size_t xcSize);
// The same for bytes in pieces, written one after the other.
int F_Write_Whole_File(int xcFile, std::initializer_list<std::string_view> xcPieces);

// Opens a new temporary file for the file name in the folder, for writing, with mode 0600. Its name goes to
// xvTemporary_Name when it has one already (no unnamed files here), else that is emptied. -1, with errno, when the
// folder refuses it.
int F_Open_Temporary_Beside(int xcFolder, const std::string& xcName, std::string& xvTemporary_Name);

// Gives the temporary file its name in the folder when it has none yet (then written to xvTemporary_Name), so that
// it can be renamed over the file. 0, or the errno of the failure.
int F_Name_Temporary(int xcFolder, int xcFile, const std::string& xcName, std::string& xvTemporary_Name);

// Whether the entry name is one of the temporary names made for the file name: ".<name>.velnor-" and six letters or
// digits.
bool F_Is_Temporary_Name_Of(const std::string& xcEntry, const std::string& xcName);

// Removes the temporary files of the file name that earlier writers left in the folder when they were killed:
// regular files with a temporary name of the file, owned by this process's user. Whatever cannot be removed stays.
void P_Remove_Stale_Temporary_Files(int xcFolder, const std::string& xcName);
