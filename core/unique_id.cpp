#include "core/unique_id.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/unix_time.h"

#include <algorithm>

namespace {
// The largest id issued or noted in this run.
qint64 gLast_Unique_ID = 0;
}  // namespace

QString F_New_Unique_ID()
{
    const qint64 now = gNow_UnixTime > 0 ? gNow_UnixTime : F_UnixTime_From_DateTime(F_Now());
    gLast_Unique_ID = std::max(now, gLast_Unique_ID + 1);
    return QString::number(gLast_Unique_ID);
}

void P_Note_Unique_ID(const QString& xcUnique_ID)
{
    bool is_Number = false;
    const qint64 unique_ID = xcUnique_ID.toLongLong(&is_Number);
    if (is_Number) {
        gLast_Unique_ID = std::max(gLast_Unique_ID, unique_ID);
    }
}

void P_Forget_Unique_IDs()
{
    gLast_Unique_ID = 0;
}
