#pragma once
// The heights of the message window's pages: a page is as tall as its text and list ask for, never taller than
// the window's limit (half the screen) and never shorter than 150 pixels.

#include <QString>

// The height of a page's text: 15 pixels a line plus 140.
int F_Message_Base_Height(int xcLine_Count);
// A list page filled from paths: 18 pixels a line on top of the base, plus 19.
int F_Message_Path_List_Height(int xcBase_Height, int xcLine_Count);
// A list page filled from rows: 18 pixels a row on top of the base, plus 60.
int F_Message_Row_List_Height(int xcBase_Height, int xcRow_Count);
// A tree page: 18 pixels a node on top of the base.
int F_Message_Tree_Height(int xcBase_Height, int xcNode_Count);
// The height the window takes: the requested one cut to the limit, at least 150.
int F_Message_Window_Height(int xcRequested_Height, int xcHeight_Limit);
// The number of lines a text shows (CR LF, LF or CR end a line; an empty text is one line).
int F_Message_Line_Count(const QString& xcText);
