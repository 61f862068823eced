#pragma once
// The reset of every global of the controls and windows, which the test environment runs before and after each
// widget test (the application's reset runs it too).

namespace vntest {

// Puts every global of the controls and windows back to its state at the program's start: widget pointers
// cleared, hooks and installed services removed.
void P_Reset_Widget_Globals();

}  // namespace vntest
