#include "services/midi_player.h"

#include "platform/midi_output.h"

#include <QTimer>

TvnMIDI::TvnMIDI(IMIDI_Output& xvMIDI_Out) : fMIDI_Out(xvMIDI_Out), fTimer(std::make_unique<QTimer>())
{
    fTimer->setSingleShot(true);
    fTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(fTimer.get(), &QTimer::timeout, [this] { P_Send_Due_Events(); });
    fMIDI_Out.F_Open(0);
    fMIDI_Out.P_Program_Change(fChannel, cStart_Instrument);
}

TvnMIDI::TvnMIDI() : TvnMIDI(F_System_MIDI_Output()) {}

TvnMIDI::~TvnMIDI()
{
    P_Cut_Off();
    fMIDI_Out.P_Close();
}

void TvnMIDI::P_Set_Song(TEnum_Song xcSong)
{
    P_Cut_Off();
    fSong = xcSong;
    fEvents = F_Tune_Events(xcSong);
    fNext = 0;
    fStarted.start();
    P_Send_Due_Events();
}

bool TvnMIDI::F_Is_Playing() const
{
    return fNext < fEvents.size();
}

void TvnMIDI::P_Send_Due_Events()
{
    while (fNext < fEvents.size() && fEvents.at(fNext)._At <= fStarted.elapsed()) {
        P_Send(fEvents.at(fNext++));
    }
    if (fNext < fEvents.size()) {
        fTimer->start(static_cast<int>(qMax<qint64>(0, fEvents.at(fNext)._At - fStarted.elapsed())));
    }
}

void TvnMIDI::P_Send(const TMIDI_Event& xcEvent)
{
    switch (xcEvent._Kind) {
    case TMIDI_Event::TKind::Program_Change: fMIDI_Out.P_Program_Change(fChannel, xcEvent._Value); break;
    case TMIDI_Event::TKind::Note_On:
        fMIDI_Out.P_Note_On(fChannel, xcEvent._Value, xcEvent._Velocity);
        fSounding_Note = xcEvent._Value;
        break;
    case TMIDI_Event::TKind::Note_Off:
        fMIDI_Out.P_Note_Off(fChannel, xcEvent._Value);
        fSounding_Note = -1;
        break;
    }
}

void TvnMIDI::P_Cut_Off()
{
    fTimer->stop();
    if (fSounding_Note >= 0) {
        fMIDI_Out.P_Note_Off(fChannel, static_cast<quint8>(fSounding_Note));
        fSounding_Note = -1;
    }
    fEvents.clear();
    fNext = 0;
}
