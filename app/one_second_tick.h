#pragma once
// The title texts that take turns on the main window's title bar, and the clock of the one-second tick. The tick
// itself is the data module's (TvnDM::P_on_Timer_Each_Second, app/one_second_tick.cpp): it sets the clock
// globals, starts a due scheduled close, runs the backup check whenever a second ending in zero has come since the
// last tick, steps a running countdown, drops the family word from the title one minute after the start and turns
// the title every fourth tick.

#include <QStringList>

// The texts shown in turn (no two equal regardless of case), the next one to show and the tick counter.
inline QStringList gsList_For_Title;
inline int gTitle_Index = 0;
inline int gTitle_Tick = 0;

// The title text of a text: every " n " becomes " & ".
QString F_Title_Text(const QString& xcText);
// Appends the title text unless an equal one (regardless of case) is there.
void P_Add_Title_Text(const QString& xcText);
// Removes the first equal title text (regardless of case), when there is one.
void P_Remove_Title_Text(const QString& xcText);
// Once every four calls (the first call included) the main window's title becomes the next title text, starting
// over after the last one.
void P_Rotate_Title();

// Sets gNow, gNow_UnixTime, gNow_UnixTime_Text and gNow_Text from the clock.
void P_Set_Clock_Globals();
