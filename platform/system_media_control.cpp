#include "platform/system_media_control.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {
// The multimedia back end, chosen before Qt Multimedia first starts: FFmpeg, which ships with Qt Multimedia, unless
// the user chose one. (The GStreamer back end ends the program when the GStreamer plug-ins are not installed.)
void P_Choose_Back_End()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
}
}  // namespace

bool TSystem_Media_Control::F_Prepare_Player()
{
    P_Choose_Back_End();
    QCoreApplication* application = QCoreApplication::instance();
    // Checked at every opening: a player without an audio device must not start (the device may have gone).
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!application || device.isNull()) {
        return false;
    }
    if (!fPlayer) {
        fPlayer = new QMediaPlayer(application);
        fAudio_Output = new QAudioOutput(fPlayer);
        fPlayer->setAudioOutput(fAudio_Output);
        QObject::connect(fPlayer, &QMediaPlayer::mediaStatusChanged, fPlayer,
                         [this](QMediaPlayer::MediaStatus xcStatus) {
                             if (xcStatus == QMediaPlayer::EndOfMedia || xcStatus == QMediaPlayer::InvalidMedia) {
                                 fIs_Ended = true;
                             }
                         });
        QObject::connect(fPlayer, &QMediaPlayer::errorOccurred, fPlayer, [this] { fIs_Ended = true; });
    }
    fAudio_Output->setDevice(device);
    return true;
}

bool TSystem_Media_Control::F_Open(const QString& xcd_File)
{
    P_Close();
    if (!F_Prepare_Player() || !fPlayer->isAvailable()) {
        return false;
    }
    fIs_Ended = false;
    fPlayer->setSource(QUrl::fromLocalFile(xcd_File));
    fIs_Open = fPlayer->error() == QMediaPlayer::NoError;
    return fIs_Open;
}

bool TSystem_Media_Control::F_Play()
{
    if (!fIs_Open || !fPlayer) {
        return false;
    }
    fIs_Ended = false;
    fPlayer->setPosition(0);
    fPlayer->play();
    return fPlayer->error() == QMediaPlayer::NoError;
}

void TSystem_Media_Control::P_Stop()
{
    if (fPlayer) {
        fPlayer->stop();
    }
}

void TSystem_Media_Control::P_Close()
{
    if (fPlayer && fIs_Open) {
        fPlayer->stop();
        fPlayer->setSource(QUrl());
    }
    fIs_Open = false;
    fIs_Ended = false;
}

qint64 TSystem_Media_Control::F_Length() const
{
    return fPlayer && fIs_Open ? fPlayer->duration() : 0;
}

qint64 TSystem_Media_Control::F_Position() const
{
    if (!fPlayer || !fIs_Open) {
        return 0;
    }
    return fIs_Ended ? fPlayer->duration() : fPlayer->position();
}

// The media module's one entry: the program loads the module on its first sound and makes its player here.
extern "C" Q_DECL_EXPORT IMedia_Control* velnor_new_media_control()
{
    return new TSystem_Media_Control;
}
