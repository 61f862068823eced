#pragma once
// Deleting files: to the trash, or for good after stopping the program that runs from the file.

#include <QString>

// Moves a file or folder to the trash; False on any failure.
bool F_Delete_To_Recycle_Bin(const QString& xcPath);

// The results of the two delete functions below.
constexpr int cDelete_Done = 0;
constexpr int cDelete_No_File = 1;
constexpr int cDelete_Running_Not_Asked = 2;
constexpr int cDelete_Cancelled = 3;
constexpr int cDelete_Failed = 4;
constexpr int cDelete_Could_Not_Stop = 5;

// Deletes a file that may be a running program. With xcIs_Ask the deletion is confirmed first, and a running
// program is stopped when the user agrees (asked again while stopping fails); without it a running program is
// left alone (cDelete_Running_Not_Asked).
int F_Delete_File_With_Kill_Process(const QString& xcd_File, bool xcIs_Ask);

// Deletes a file; with xcIs_Ask, while it runs as a program, the user may check again, stop the program or cancel,
// and a failed deletion is reported in a message that closes by itself.
int F_Delete_File_With_Question(const QString& xcd_File, bool xcIs_Ask);
