#pragma once
// The system's player of sound files: a QMediaPlayer (FFmpeg back end unless QT_MEDIA_BACKEND names another) with a
// QAudioOutput on the default audio device. Both are made at the first opening and belong to the application
// object. A machine without an audio device or without a multimedia back end plays nothing: opening answers False,
// nothing is reported and nothing waits. It is built as the media module (velnor_media), the one part of the program
// that links Qt Multimedia; platform/module_media_control.h loads it.

#include "platform/media_control.h"

#include <QPointer>

class QAudioOutput;
class QMediaPlayer;

class TSystem_Media_Control : public IMedia_Control
{
public:
    bool F_Open(const QString& xcd_File) override;
    bool F_Play() override;
    void P_Stop() override;
    void P_Close() override;
    bool F_Is_Open() const override { return fIs_Open; }
    qint64 F_Length() const override;
    qint64 F_Position() const override;
    bool F_Is_Ended() const override { return fIs_Ended; }

private:
    // Makes the player (once) when there is an application object and an audio device, and points it at the
    // default device; whether there is one now.
    bool F_Prepare_Player();

    QPointer<QMediaPlayer> fPlayer;
    QPointer<QAudioOutput> fAudio_Output;
    bool fIs_Open = false;
    bool fIs_Ended = false;
};
