/*
 * Makes the lines again from the records, batch by batch, and compares them byte for byte with the
 * file. fChecked and fAt carry the progress between calls, so each part resumes where the last one
 * stopped. A difference ends the check with false; after a full match the places gathered on the
 * way can be taken once.
 */
#include "app/hosts/hosts_section_check.h"

#include "core/host_types.h"

namespace {

// The records whose lines are made before the clock is looked at and the lines are compared.
constexpr std::size_t cBatch_Records = 2048;

}  // namespace

TvnHosts_Section_Check::TvnHosts_Section_Check(std::unique_ptr<QFile> xvFile, THosts_Section_Lines_Place xcPlace)
    : fFile(std::move(xvFile)), fAt(xcPlace._Begin), fEnd(xcPlace._End)
{
}

std::optional<bool> TvnHosts_Section_Check::F_Check_Part(TvnRecords_View xcRecords, TClock::time_point xcUntil)
{
    do {
        if (fChecked > xcRecords.size()) {
            return false;
        }
        const std::size_t batch_End = std::min(xcRecords.size(), fChecked + cBatch_Records);
        fMade.truncate(0);
        for (; fChecked < batch_End; ++fChecked) {
            const TData_Host_Manager* entry = F_As_Host_Entry(xcRecords[xcRecords.size() - 1 - fChecked]);
            if (entry == nullptr) {
                // The comparison goes on, but a line's place no longer equals its record's, so the
                // places are withheld at the end.
                fIs_Line_Per_Record = false;
                continue;
            }
            const qsizetype start = fMade.size();
            if (!P_Append_Hosts_Entry_Line_Bytes(fMade, *entry)) {
                return false;
            }
            fPlaces.P_Append(fMade.size() - start);
        }
        if (!F_Is_Made_As_Read()) {
            return false;
        }
        if (fChecked == xcRecords.size()) {
            // Bytes left before fEnd are lines that no record accounts for.
            fIs_Found = fAt == fEnd;
            return fIs_Found;
        }
    } while (TClock::now() < xcUntil);
    return std::nullopt;
}

bool TvnHosts_Section_Check::F_Is_Made_As_Read()
{
    if (fMade.isEmpty()) {
        return true;
    }
    // The bound keeps the read from running past the entries' lines into what follows them.
    if (fEnd - fAt < fMade.size() || !fFile->seek(fAt)) {
        return false;
    }
    fRead.resize(fMade.size());
    if (fFile->read(fRead.data(), fRead.size()) != fRead.size() || fRead != fMade) {
        return false;
    }
    fAt += fMade.size();
    return true;
}

std::optional<TvnHosts_Line_Places> TvnHosts_Section_Check::F_Take_Line_Places()
{
    if (!fIs_Found || !fIs_Line_Per_Record) {
        return std::nullopt;
    }
    // The places are moved out, so a second call must give none.
    fIs_Found = false;
    return std::move(fPlaces);
}
