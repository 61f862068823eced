#pragma once
// The hand-over from the start-up gate to the program's data module and main window.

// Runs the program past the gate (the core folders exist, the messenger is there) and returns when it ends.
void P_Run_Main_Window();
