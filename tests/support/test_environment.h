#pragma once
// Every test runs in its own environment: fresh temporary HOME and XDG folders, the scripted message service, a
// fixed clock, the recording platform and the recording media control (no test reaches an audio device), all
// installed before the test starts and reset between tests.

#include "tests/support/fake_media_control.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"

#include <QString>

namespace vntest {

TFake_Message_Service& F_Messages();
TFixed_Clock& F_Clock();
TFake_Platform& F_Fake_Platform();
TFake_Media_Control& F_Fake_Media_Control();

// The test's own temporary folder (HOME), with "/" at the end.
QString F_Temp_Folder();

// Points the program's folder globals at a core folder inside the test's XDG data folder and creates its
// Database folder, so that the settings and tables of a test live there.
void P_Use_Temp_Core_Folder(const QString& xcProgram_Name = QStringLiteral("Velnor Host Manager"));

// Installs the environment listener and runs every test. Before and after each test the listener resets every
// global of the core to its state at the program's start, and xcReset_Upper_Globals (when given) those of the layers
// above it, so that tests sharing one process see nothing of each other.
int F_Run_All_Tests(int argc, char** argv, void (*xcReset_Upper_Globals)() = nullptr);

}  // namespace vntest
