#pragma once
// TvnHosts_Prepared_Lines: every entry's line of the hosts file, made after a load for the first change's rewrite
// while nothing waits for it, and kept in an unnamed temporary file: the system's cache holds the bytes, not the
// program's memory. The lines are made in parts, the newest record's first, as the file lists them, each by the
// hosts file's rule (hosts_file_text.h), with their places (hosts_line_places.h); the first change is then written
// as a splice of them (TvnHosts_File_Writer::F_Save_Prepared_Splice), its own line made by the same rule.
//
// They serve only while every record gave one line and no record changed since they were made: a record that is no
// hosts entry or that the rule leaves out ends them (the rewrite from every entry then tells what it leaves out),
// and so does any change of the list, which uses them or drops them.

#include "app/hosts/hosts_line_places.h"
#include "core/records_view.h"

#include <QByteArray>
#include <QString>
#include <cstddef>

class TvnHosts_Prepared_Lines
{
public:
    // The lines' file, unnamed, in the folder, else in the system's temporary folder; none when neither gives one
    // (aIs_Usable false).
    explicit TvnHosts_Prepared_Lines(const QString& xcd_Folder);
    ~TvnHosts_Prepared_Lines();
    TvnHosts_Prepared_Lines(const TvnHosts_Prepared_Lines&) = delete;
    TvnHosts_Prepared_Lines& operator=(const TvnHosts_Prepared_Lines&) = delete;

    // Makes the lines of the records below those made so far: the records in list order, the last of them standing
    // right below the lines made. False, the lines no longer usable, when a record gives no line or the file takes
    // less than its lines.
    bool F_Append_Below(TvnRecords_View xcRecords);

    // Whether the lines may still serve: the file is open and every record so far gave one line.
    bool aIs_Usable() const { return fDescriptor >= 0; }
    int aDescriptor() const { return fDescriptor; }
    const TvnHosts_Line_Places& aPlaces() const { return fPlaces; }
    // How many records' lines are made.
    std::size_t aCount() const { return static_cast<std::size_t>(fPlaces.aCount()); }

private:
    void P_Close();

    int fDescriptor = -1;
    TvnHosts_Line_Places fPlaces;
    // The room a part's lines are made in, kept for the next part.
    QByteArray fPart;
};
