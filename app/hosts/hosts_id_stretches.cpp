#include "app/hosts/hosts_id_stretches.h"

#include "app/hosts/hosts_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using TIds = std::pair<qint64, qint64>;

// How often, at most, the stretches are laid again over the entries found in the last ones: each time narrows the
// stretches that hold a crowd of ids beside a few far apart.
constexpr int cRounds = 3;
// How many entries a look at either end of a stretch steps over, to tell how closely its ids stand there.
constexpr int cLook_Rows = 16;

// A stretch and about how many entries it holds.
struct TWeighed
{
    TIds _Ids;
    long double _Entries = 0;
};

// How many ids a stretch spans, less one: reckoned without overflow whatever the ends' signs.
quint64 F_Width(const TIds& xcIds)
{
    return static_cast<quint64>(xcIds.second) - static_cast<quint64>(xcIds.first);
}

// The stretches cut in about xcMost pieces between them, each in as many equal pieces as its share of the entries
// asks, and at least one.
std::vector<TIds> F_Cut(const std::vector<TWeighed>& xcStretches, int xcMost)
{
    long double entries = 0;
    for (const TWeighed& stretch : xcStretches) {
        entries += stretch._Entries;
    }
    std::vector<TIds> pieces;
    for (const TWeighed& stretch : xcStretches) {
        const quint64 width = F_Width(stretch._Ids);
        // Never more pieces than ids (the whole range's count of ids does not fit in 64 bits).
        const quint64 most = width >= static_cast<quint64>(xcMost) ? static_cast<quint64>(xcMost) : width + 1;
        const long double share = entries > 0 ? stretch._Entries * xcMost / entries : 1;
        const quint64 count = std::clamp<quint64>(static_cast<quint64>(std::llround(share)), 1, most);
        // The ids a piece spans: (width + 1) / count, the last piece taking what is left over.
        const quint64 step = width / count + (width % count == count - 1 ? 1 : 0);
        quint64 first = static_cast<quint64>(stretch._Ids.first);
        for (quint64 index = 0; index < count; ++index) {
            const quint64 last = index == count - 1 ? static_cast<quint64>(stretch._Ids.second) : first + step - 1;
            pieces.emplace_back(static_cast<qint64>(first), static_cast<qint64>(last));
            first = last + 1;
        }
    }
    return pieces;
}

// About how many entries the stretch from the first id to the last holds, told by how closely the ids stand at
// whichever of its ends they stand closer.
long double F_Entries(const THost_Ids_Between& xcIds)
{
    if (!xcIds._Rows_After_First || !xcIds._Rows_Before_Last) {
        return cLook_Rows;
    }
    const long double closest = static_cast<long double>(
        std::min(F_Width({xcIds._First, *xcIds._Rows_After_First}), F_Width({*xcIds._Rows_Before_Last, xcIds._Last})));
    return (static_cast<long double>(F_Width({xcIds._First, xcIds._Last})) + 1) * cLook_Rows / closest;
}

}  // namespace

std::vector<TIds> F_Host_Id_Stretches(TvnSQLite_Database& xvDatabase, qint64 xcFirst, qint64 xcLast, int xcMost)
{
    std::vector<TIds> stretches = F_Cut({{{xcFirst, xcLast}, 1}}, xcMost);
    for (int round = 0; round < cRounds; ++round) {
        std::vector<TWeighed> held;
        long double entries = 0;
        long double most_Entries = 0;
        for (const TIds& stretch : stretches) {
            if (const std::optional<THost_Ids_Between> ids =
                    F_Host_Ids_Between(xvDatabase, stretch.first, stretch.second, cLook_Rows)) {
                held.push_back({{ids->_First, ids->_Last}, F_Entries(*ids)});
                entries += held.back()._Entries;
                most_Entries = std::max(most_Entries, held.back()._Entries);
            }
        }
        if (held.empty()) {
            return {};
        }
        // Stretches that already share the entries about evenly are kept as they are.
        if (most_Entries * xcMost <= 2 * entries) {
            return stretches;
        }
        stretches = F_Cut(held, xcMost);
    }
    return stretches;
}
