#pragma once
// Runs the program from its entry: prepares the family's core folders and reports where they are.

int F_Run_Program();
