#pragma once
// The reset of every global of the controls, windows, lists, application and services, which the test environment
// runs before and after each widget test.

namespace vntest {

// Puts every global of the layers above the core back to its state at the program's start: widget and object
// pointers cleared, hooks and installed services removed, lists emptied.
void P_Reset_Upper_Globals();

}  // namespace vntest
