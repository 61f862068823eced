#pragma once
// The forms on the screen, as the window framework knows them. The core counts forms through this seam because it
// has no access to the widgets themselves; without an installed census there are no forms.

#include <QList>
#include <QObject>

using TForm_Census = QList<QObject*> (*)();

void P_Install_Form_Census(TForm_Census xcCensus);
QList<QObject*> F_Screen_Forms();

// Whether a second form built on the base form (one that carries the frame component "vnForm_Main") is open.
bool F_Is_Child_Form_Shown();
