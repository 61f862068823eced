#pragma once
// The hand-over from the start-up gate to the program's data modules and main window.

// Installs the program's windows behind the framework's seams, creates the data module, the hosts manager's data
// module and the main window, runs the event loop until the main window has closed and frees what is left.
void P_Run_Main_Window();
