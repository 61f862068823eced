#pragma once
// TvnHosts_Section_Lines: each hosts entry's encoded line of the hosts file, made once and kept, joined in the order
// the hosts file lists them (the newest, that is the last entry, first) between rewrites. Each rewrite joins again only the entries that
// differ from the list of the last one: the entries at both ends that are the same records in the same places
// keep their bytes, and the lines of the others are spliced in where they stand. The lines lie in a buffer with
// room on both sides, so a splice moves the shorter side of the rest in place, and an entry added on top (where
// the newest goes) moves nothing at all.
//
// A kept line belongs to the record whose number (record_number.h) is kept at its place: a changed copy, or a record
// made where a freed one lay, has another number and gets its line made again.

#include "core/host_types.h"
#include "core/records_view.h"

#include <QByteArray>
#include <QList>
#include <vector>

class TvnHosts_Section_Lines
{
public:
    // The records' lines, the last record's first; a record that is no hosts entry gives none. Only the records
    // whose lines are made are looked into. The bytes are the section's own: valid until the next call.
    QByteArray F_Lines(TvnRecords_View xcRecords);
    void P_Forget();

    // The line kept at the place in the file's order (0: the last record's); valid until the next call of F_Lines.
    QByteArrayView F_Line(qsizetype xcPlace) const;
    // How many lines the last call of F_Lines made.
    qsizetype aLines_Made() const { return fLines_Made; }

private:
    // Puts the bytes in place of the given length of the lines at the offset.
    void P_Splice(qsizetype xcAt, qsizetype xcOld_Length, const QByteArray& xcBytes);

    // The numbers of the records of the joined lines in the file's order, and where each line starts (one more: the
    // end).
    std::vector<quint64> fNumbers;
    std::vector<qsizetype> fStarts{0};
    // The lines lie in the buffer from fFront on, fSize bytes.
    QByteArray fBuffer;
    qsizetype fFront = 0;
    qsizetype fSize = 0;
    qsizetype fLines_Made = 0;
};
