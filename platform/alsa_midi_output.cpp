#include "platform/alsa_midi_output.h"

#include "platform/midi_messages.h"

#include <QList>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <cstdarg>

namespace {

constexpr size_t cParser_Buffer = 16;

// ALSA writes its failures to standard error unless told otherwise.
void P_Quiet_Alsa(const char*, int, const char*, int, const char*, ...) {}

void P_Silence_Alsa_Errors()
{
    static const bool is_Done = [] {
        snd_lib_error_set_handler(&P_Quiet_Alsa);
        return true;
    }();
    (void)is_Done;
}

struct TSequencer_Port
{
    int _Client = 0;
    int _Port = 0;
    QString _Name;
    bool _Is_Through = false;
};

// The ports that take events from other clients, the through port last.
QList<TSequencer_Port> F_Writable_Ports(snd_seq_t* xcSequencer)
{
    QList<TSequencer_Port> ports;
    const int own_Client = snd_seq_client_id(xcSequencer);
    snd_seq_client_info_t* client_Info = nullptr;
    snd_seq_port_info_t* port_Info = nullptr;
    snd_seq_client_info_malloc(&client_Info);
    snd_seq_port_info_malloc(&port_Info);
    constexpr unsigned int cWritable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    snd_seq_client_info_set_client(client_Info, -1);
    while (snd_seq_query_next_client(xcSequencer, client_Info) >= 0) {
        const int client = snd_seq_client_info_get_client(client_Info);
        if (client == SND_SEQ_CLIENT_SYSTEM || client == own_Client) {
            continue;
        }
        const QString client_Name = QString::fromLocal8Bit(snd_seq_client_info_get_name(client_Info));
        snd_seq_port_info_set_client(port_Info, client);
        snd_seq_port_info_set_port(port_Info, -1);
        while (snd_seq_query_next_port(xcSequencer, port_Info) >= 0) {
            const unsigned int capability = snd_seq_port_info_get_capability(port_Info);
            if ((capability & cWritable) != cWritable || (capability & SND_SEQ_PORT_CAP_NO_EXPORT)) {
                continue;
            }
            const int port = snd_seq_port_info_get_port(port_Info);
            ports.append({client, port,
                          QStringLiteral("%1:%2 %3")
                              .arg(client)
                              .arg(port)
                              .arg(QString::fromLocal8Bit(snd_seq_port_info_get_name(port_Info))),
                          client_Name == QStringLiteral("Midi Through")});
        }
    }
    snd_seq_port_info_free(port_Info);
    snd_seq_client_info_free(client_Info);
    std::stable_partition(ports.begin(), ports.end(),
                          [](const TSequencer_Port& xcPort) { return !xcPort._Is_Through; });
    return ports;
}

// The sequencer event of the message's bytes; type SND_SEQ_EVENT_NONE when they are no whole message.
snd_seq_event_t F_Encode(const QByteArray& xcMessage)
{
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    event.type = SND_SEQ_EVENT_NONE;
    snd_midi_event_t* parser = nullptr;
    if (snd_midi_event_new(cParser_Buffer, &parser) < 0) {
        return event;
    }
    const long used = snd_midi_event_encode(parser, reinterpret_cast<const unsigned char*>(xcMessage.constData()),
                                            xcMessage.size(), &event);
    snd_midi_event_free(parser);
    if (used != xcMessage.size()) {
        event.type = SND_SEQ_EVENT_NONE;
    }
    return event;
}

}  // namespace

TAlsa_MIDI_Output::~TAlsa_MIDI_Output()
{
    P_Close();
}

bool TAlsa_MIDI_Output::F_Open(int xcDevice)
{
    P_Close();
    P_Silence_Alsa_Errors();
    if (xcDevice < 0 || snd_seq_open(&fSequencer, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
        fSequencer = nullptr;
        return false;
    }
    snd_seq_set_client_name(fSequencer, "Velnor Host Manager");
    fOwn_Port = snd_seq_create_simple_port(fSequencer, "MIDI out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                           SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    const QList<TSequencer_Port> ports = fOwn_Port >= 0 ? F_Writable_Ports(fSequencer) : QList<TSequencer_Port>{};
    if (xcDevice >= ports.size()
        || snd_seq_connect_to(fSequencer, fOwn_Port, ports.at(xcDevice)._Client, ports.at(xcDevice)._Port) < 0) {
        P_Close();
        return false;
    }
    fPort_Name = ports.at(xcDevice)._Name;
    return true;
}

void TAlsa_MIDI_Output::P_Close()
{
    if (fSequencer) {
        snd_seq_close(fSequencer);
        fSequencer = nullptr;
    }
    fOwn_Port = -1;
    fPort_Name.clear();
}

void TAlsa_MIDI_Output::P_Send(const QByteArray& xcMessage)
{
    if (!fSequencer) {
        return;
    }
    snd_seq_event_t event = F_Encode(xcMessage);
    if (event.type == SND_SEQ_EVENT_NONE) {
        return;
    }
    snd_seq_ev_set_source(&event, static_cast<unsigned char>(fOwn_Port));
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    snd_seq_event_output_direct(fSequencer, &event);
}

void TAlsa_MIDI_Output::P_Program_Change(int xcChannel, quint8 xcProgram)
{
    P_Send(F_MIDI_Program_Change(xcChannel, xcProgram));
}

void TAlsa_MIDI_Output::P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity)
{
    P_Send(F_MIDI_Note_On(xcChannel, xcNote, xcVelocity));
}

void TAlsa_MIDI_Output::P_Note_Off(int xcChannel, quint8 xcNote)
{
    P_Send(F_MIDI_Note_Off(xcChannel, xcNote));
}

TRecord_Sequencer_Event F_Sequencer_Event_Of(const QByteArray& xcMessage)
{
    const snd_seq_event_t event = F_Encode(xcMessage);
    switch (event.type) {
    case SND_SEQ_EVENT_NONE: return {QStringLiteral("none")};
    case SND_SEQ_EVENT_NOTEON:
    case SND_SEQ_EVENT_NOTEOFF:
        return {event.type == SND_SEQ_EVENT_NOTEON ? QStringLiteral("note on") : QStringLiteral("note off"),
                event.data.note.channel, event.data.note.note, event.data.note.velocity};
    case SND_SEQ_EVENT_PGMCHANGE:
        return {QStringLiteral("program change"), event.data.control.channel, -1, -1, event.data.control.value};
    default: return {QStringLiteral("other")};
    }
}

extern "C" Q_DECL_EXPORT ISequencer_MIDI_Output* velnor_new_midi_output()
{
    return new TAlsa_MIDI_Output;
}
