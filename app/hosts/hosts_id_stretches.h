#pragma once
// The stretches of _Unique_ID that a count of the hosts table is split into, so that the threads counting it share
// its rows. An id is the time of its entry's add, or the id before it plus one: the entries of an import stand side
// by side, and one added a year later stands far off. Equal stretches of the span from the smallest id to the
// largest would then leave nearly every row in one stretch, and one thread counting them alone; the stretches are
// laid instead over the ids the table holds, the span's empty reaches left out, and cut finer where the ids stand
// closer, as a few lookups of the table's key at each stretch's ends tell.

#include <QtGlobal>
#include <utility>
#include <vector>

class TvnSQLite_Database;

// About xcMost stretches of the ids from xcFirst to xcLast, in order and without overlap, that hold every entry
// whose id lies there, each about as many as the others; none when no entry's id lies there.
std::vector<std::pair<qint64, qint64>> F_Host_Id_Stretches(TvnSQLite_Database& xvDatabase, qint64 xcFirst,
                                                           qint64 xcLast, int xcMost);
