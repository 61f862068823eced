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
    // A load notes every id it read: plain digits, as every id is, are read here at once; any other text as the
    // general conversion reads it.
    constexpr qsizetype cMost_Digits_Without_Overflow = 18;
    bool is_Number = !xcUnique_ID.isEmpty() && xcUnique_ID.size() <= cMost_Digits_Without_Overflow;
    qint64 unique_ID = 0;
    for (qsizetype index = 0; is_Number && index < xcUnique_ID.size(); ++index) {
        const char16_t digit = xcUnique_ID.at(index).unicode();
        is_Number = digit >= u'0' && digit <= u'9';
        unique_ID = unique_ID * 10 + (digit - u'0');
    }
    if (!is_Number) {
        unique_ID = xcUnique_ID.toLongLong(&is_Number);
    }
    if (is_Number) {
        gLast_Unique_ID = std::max(gLast_Unique_ID, unique_ID);
    }
}

void P_Forget_Unique_IDs()
{
    gLast_Unique_ID = 0;
}
