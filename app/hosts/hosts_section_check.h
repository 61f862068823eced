#pragma once
// TvnHosts_Section_Check: whether the entries' lines of the hosts file's section, found where the writer last wrote
// them from every entry (hosts_file_text.h: THosts_Section_Lines_Place), are exactly the lines of the hosts list's
// records, the last record's first. It is made in parts, so that none keeps the event loop long: each part makes
// the lines of the next records and compares them with the file's bytes at their place, read from the file opened
// when the check began (never mapped: a file another program shortens meanwhile fails the check, and nothing
// else). An entry that the hosts file's rule leaves out (hosts_entry_rule.h) fails it too, since the rewrite from
// every entry tells the user of it. The records must not change between parts: a change starts a new check. The
// check notes where the lines it compared stand (hosts_line_places.h), for the splices of later changes.

#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_line_places.h"
#include "core/records_view.h"

#include <QByteArray>
#include <QFile>
#include <chrono>
#include <memory>
#include <optional>

class TvnHosts_Section_Check
{
public:
    using TClock = std::chrono::steady_clock;

    // The check of the lines at the place in the open file.
    TvnHosts_Section_Check(std::unique_ptr<QFile> xvFile, THosts_Section_Lines_Place xcPlace);

    // Compares the next records' lines with the file until the time is reached (one batch of records at least). The
    // result once every record was compared; none while records remain.
    std::optional<bool> F_Check_Part(TvnRecords_View xcRecords, TClock::time_point xcUntil);
    // Where the lines stand, once the check found them all and every record gave one (none otherwise).
    std::optional<TvnHosts_Line_Places> F_Take_Line_Places();

private:
    // Compares the lines made with the file's bytes where the next line stands.
    bool F_Is_Made_As_Read();

    std::unique_ptr<QFile> fFile;
    // Where the next record's line stands in the file, and where the entries' lines end.
    qsizetype fAt = 0;
    qsizetype fEnd = 0;
    // How many records, from the last, were compared.
    std::size_t fChecked = 0;
    // The lines of a batch, and the file's bytes they are compared with.
    QByteArray fMade;
    QByteArray fRead;
    // The places of the lines compared, and whether each record compared gave a line.
    TvnHosts_Line_Places fPlaces;
    bool fIs_Line_Per_Record = true;
    bool fIs_Found = false;
};
