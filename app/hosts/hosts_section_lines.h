#pragma once
// TvnHosts_Section_Lines: each hosts entry's encoded line of the hosts file, made once and kept, joined in the order
// the hosts file lists them (the newest, that is the last entry, first) between rewrites. Each rewrite joins again only the entries that
// differ from the list of the last one: the entries at both ends that are the same records in the same places
// keep their bytes, and the lines of the others are spliced in where they stand. The lines lie in a buffer with
// room on both sides, so a splice moves the shorter side of the rest in place, and an entry added on top (where
// the newest goes) moves nothing at all.
//
// A kept line belongs to the record whose number (record_number.h) is kept at its place: a changed copy, or a record
// made where a freed one lay, has another number and gets its line made again. Once the run has made so many records
// that numbers repeat, every join makes every line.
//
// An entry that fails the hosts file's rule (hosts_entry_rule.h) gives no line; it is kept among the left-out
// entries, as long as its record stands where it stood, for the writer to tell.
//
// The lines' places are kept as 32-bit offsets (4 bytes a line, not 8): the lines of a section may take at most
// cLargest_Section bytes, 4 GiB less one. A join that would take more raises EFile_Error and forgets every kept line,
// so the hosts file is not written and the next join starts afresh.

#include "app/hosts/hosts_left_out_notice.h"
#include "core/host_types.h"
#include "core/records_view.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

class TvnHosts_Section_Lines
{
public:
    static constexpr qsizetype cLargest_Section = std::numeric_limits<std::uint32_t>::max();

    // A smaller bound than cLargest_Section serves a test of the refusal.
    explicit TvnHosts_Section_Lines(qsizetype xcLargest_Section = cLargest_Section)
        : fLargest_Section(std::min(xcLargest_Section, cLargest_Section))
    {
    }

    // The records' lines, the last record's first; a record that is no hosts entry gives none. Only the records
    // whose lines are made are looked into. The bytes are the section's own: valid until the next call. Raises
    // EFile_Error when the lines would take more than the bound.
    QByteArray F_Lines(TvnRecords_View xcRecords);
    // Joins the lines of the records below the lines joined, as a load's first rewrite is made ready in parts: the
    // records in list order, the last of them standing right below the joined lines. xcJoined: how many lines the
    // caller joined before (none: the lines start anew); xcExpected: how many all its parts join, for room taken
    // once. False, every line forgotten, when the lines kept are not the caller's or record numbers repeat: F_Lines
    // then makes every line. Raises EFile_Error as F_Lines does.
    bool F_Join_Below(TvnRecords_View xcRecords, std::size_t xcJoined, std::size_t xcExpected);
    void P_Forget();

    // The line kept at the place in the file's order (0: the last record's); valid until the next call of F_Lines.
    QByteArrayView F_Line(qsizetype xcPlace) const;
    // Whether lines are kept (none before the first join, or after P_Forget).
    bool aIs_Kept() const { return fStarts.size() > 1 || fSize > 0; }
    // How many lines the last call of F_Lines made.
    qsizetype aLines_Made() const { return fLines_Made; }
    // The entries of the last join that failed the rule and gave no line.
    TvnHosts_Left_Out F_Left_Out() const;

private:
    // Puts the bytes in place of the given length of the lines at the offset.
    void P_Splice(qsizetype xcAt, qsizetype xcOld_Length, const QByteArray& xcBytes);
    // Forgets every kept line and raises EFile_Error: the lines would take that many bytes, past the bound.
    [[noreturn]] void P_Refuse(qsizetype xcSize);
    // Drops the left-out entries of the records whose lines lie from the place on, as many as the count.
    void P_Drop_Left_Out(size_t xcFrom, size_t xcCount);

    // The numbers of the records of the joined lines in the file's order, and where each line starts (one more: the
    // end).
    std::vector<quint32> fNumbers;
    std::vector<std::uint32_t> fStarts{0};
    qsizetype fLargest_Section;
    // The lines lie in the buffer from fFront on, fSize bytes.
    QByteArray fBuffer;
    qsizetype fFront = 0;
    qsizetype fSize = 0;
    qsizetype fLines_Made = 0;
    // The left-out entries, each with its record's number.
    std::vector<std::pair<quint32, TRecord_Hosts_Left_Out>> fLeft_Out;
};
