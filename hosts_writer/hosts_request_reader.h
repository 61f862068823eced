#pragma once
// Reads a hosts request's text (hosts_write_request.h) piece by piece as it arrives, checking each line as soon as it
// is whole. Only an unfinished line is kept between pieces, and the section's bytes are made in the same pass, so a
// request takes about the memory of its section and a hostile one is refused at its first wrong line. Qt Core alone.

#include "hosts_writer/hosts_write_request.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TvnHosts_Request_Reader
{
public:
    // With a request, the time text and the entries go there and no section is made; without one, the section's bytes
    // are made.
    explicit TvnHosts_Request_Reader(THosts_Write_Request* xvRequest = nullptr);

    // Takes the next bytes of the text. False once the request is refused: what follows changes nothing.
    bool F_Take(QByteArrayView xcBytes);
    // Ends the text: why the request is refused, empty when it is whole and allowed.
    QString F_Finish();

    // The section's bytes (whole once F_Finish allowed the request) and the count of entries.
    QByteArray& aSection() { return fSection; }
    qint64 aCount() const { return fCount; }

private:
    enum class TStage { First_Line, Time, Count, Entries, Refused };

    void P_Read_Line(QByteArrayView xcLine);
    void P_Read_Entry(QByteArrayView xcLine);
    // Refuses the request for a line that does not stand where it does (cut short, too long, or missing).
    void P_Refuse_Line();
    void P_Refuse(const QString& xcReason);

    THosts_Write_Request* fRequest;
    TStage fStage = TStage::First_Line;
    QByteArray fLine;  // the unfinished line, until its line end arrives
    qint64 fTaken = 0;
    qint64 fCount = 0;
    qint64 fRead = 0;  // entries read so far
    QByteArray fSection;
    QString fRefusal;
};

// The section that a whole request's text gives, and its count of entries, or why the request is refused.
struct THosts_Request_Section
{
    std::optional<QByteArray> _Section;
    qint64 _Count = 0;
    QString _Refusal;
};
THosts_Request_Section F_Read_Hosts_Request_Section(QByteArrayView xcText);
