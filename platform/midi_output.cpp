#include "platform/midi_output.h"

namespace {

class TSilent_MIDI_Output : public IMIDI_Output
{
public:
    bool F_Open(int) override { return true; }
    void P_Close() override {}
    void P_Program_Change(int, quint8) override {}
    void P_Note_On(int, quint8, quint8) override {}
    void P_Note_Off(int, quint8) override {}
};

}  // namespace

IMIDI_Output& F_System_MIDI_Output()
{
    static TSilent_MIDI_Output silent_Output;
    return silent_Output;
}
