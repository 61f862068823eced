#include "core/unique_id.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/unix_time.h"

#include <algorithm>
#include <optional>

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

namespace {
// The id's value when it is plain digits, as every id is, read at once from its characters (a QStringView or a
// Latin-1 view); nothing for any other text.
template <class TView>
std::optional<qint64> F_Digits_Value(TView xcUnique_ID)
{
    constexpr qsizetype cMost_Digits_Without_Overflow = 18;
    if (xcUnique_ID.isEmpty() || xcUnique_ID.size() > cMost_Digits_Without_Overflow) {
        return std::nullopt;
    }
    qint64 unique_ID = 0;
    for (qsizetype index = 0; index < xcUnique_ID.size(); ++index) {
        const char16_t digit = xcUnique_ID.at(index).unicode();
        if (digit < u'0' || digit > u'9') {
            return std::nullopt;
        }
        unique_ID = unique_ID * 10 + (digit - u'0');
    }
    return unique_ID;
}

void P_Note_Value(std::optional<qint64> xcDigits_Value, const QString& xcUnique_ID)
{
    // Any other text as the general conversion reads it.
    bool is_Number = xcDigits_Value.has_value();
    const qint64 unique_ID = is_Number ? *xcDigits_Value : xcUnique_ID.toLongLong(&is_Number);
    if (is_Number) {
        gLast_Unique_ID = std::max(gLast_Unique_ID, unique_ID);
    }
}
}  // namespace

void P_Note_Unique_ID(const QString& xcUnique_ID)
{
    P_Note_Value(F_Digits_Value(QStringView(xcUnique_ID)), xcUnique_ID);
}

void P_Note_Unique_ID(const TvnCompact_Text& xcUnique_ID)
{
    // A load notes every id it read: no text is made for an id of digits.
    TvnCompact_Text::TRoom room;
    const std::optional<qint64> value = xcUnique_ID.F_Is_Latin1() ? F_Digits_Value(xcUnique_ID.F_Latin1(room))
                                                                  : F_Digits_Value(xcUnique_ID.F_Utf16());
    P_Note_Value(value, value ? QString() : xcUnique_ID.F_Text());
}

void P_Forget_Unique_IDs()
{
    gLast_Unique_ID = 0;
}
