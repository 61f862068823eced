#pragma once
// A media control that records what the program asks of it and plays nothing. A test sets the length and moves
// the position or the end of the "playing" file; aIs_Device_Present False stands for a machine without an audio
// device, on which nothing opens.

#include "platform/media_control.h"

#include <QStringList>

namespace vntest {

class TFake_Media_Control : public IMedia_Control
{
public:
    bool F_Open(const QString& xcd_File) override;
    bool F_Play() override;
    void P_Stop() override;
    void P_Close() override;
    bool F_Is_Open() const override { return !fd_Open_File.isEmpty(); }
    qint64 F_Length() const override { return F_Is_Open() ? aLength : 0; }
    qint64 F_Position() const override { return aIs_Ended ? aLength : aPosition; }
    bool F_Is_Ended() const override { return aIs_Ended; }

    // Whether a file is playing now (played, neither stopped, closed nor ended).
    bool F_Is_Playing() const { return fIs_Playing && !aIs_Ended; }
    void P_Reset();

    // The files started, in order.
    QStringList aPlayed;
    int aStop_Count = 0;
    qint64 aLength = 0;
    qint64 aPosition = 0;
    bool aIs_Ended = false;
    bool aIs_Device_Present = true;

private:
    QString fd_Open_File;
    bool fIs_Playing = false;
};

}  // namespace vntest
