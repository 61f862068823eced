#pragma once
// TvnHosts_Section_Lines: the kept lines of the hosts entries joined in the order the hosts file lists them (the
// newest, that is the last entry, first), kept between rewrites. Each rewrite joins again only the entries that
// differ from the list of the last one: the entries at both ends that are the same records in the same places
// keep their bytes, so one added, switched or deleted entry costs its own line and one copy of the rest.
//
// It relies on the hosts list's records being changed only by replacing them with changed copies: a record that
// stays the same object keeps the same line.

#include "core/host_types.h"

#include <QByteArray>
#include <QList>
#include <vector>

class TvnHosts_Section_Lines
{
public:
    // The records' lines, the last record's first; a record that is no hosts entry gives none. Only the records
    // whose lines are made are looked into.
    const QByteArray& F_Lines(const QList<const TData_Work_Mother*>& xcRecords);
    void P_Forget();

private:
    // The records of the joined lines in the file's order, and where each line starts (one more: the end).
    std::vector<const TData_Work_Mother*> fEntries;
    std::vector<qsizetype> fStarts{0};
    QByteArray fBytes;
};
