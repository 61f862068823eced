#pragma once
// The program's version as people read it ("1.0"): --version, the window title and the about box show this one
// text. It comes from the build's project version. The build stamp that the start-up gate compares for an upgrade
// hand-over is another thing and stays a number.

#include <QString>

QString F_Program_Version();
