#pragma once
// Record ids. A new record's id is decimal text that is strictly increasing over the run: the larger of the tick's
// Unix second (gNow_UnixTime; the clock's own second before the first tick) and one more than the largest id issued
// or noted so far. So two records made within one second, or after the clock went back, never share an id.

#include "core/compact_text.h"

#include <QString>

// The id of a new record.
QString F_New_Unique_ID();
// Notes an id that was loaded or stored: later new ids lie above it. A text that is no decimal integer is passed
// over.
void P_Note_Unique_ID(const QString& xcUnique_ID);
// The same for an id as a record keeps it.
void P_Note_Unique_ID(const TvnCompact_Text& xcUnique_ID);
// Forgets every id issued or noted, as at the start of a run.
void P_Forget_Unique_IDs();
