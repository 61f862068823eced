#include "tests/support/fake_media_control.h"

namespace vntest {

bool TFake_Media_Control::F_Open(const QString& xcd_File)
{
    P_Close();
    if (!aIs_Device_Present) {
        return false;
    }
    fd_Open_File = xcd_File;
    return true;
}

bool TFake_Media_Control::F_Play()
{
    if (!F_Is_Open()) {
        return false;
    }
    aPlayed.append(fd_Open_File);
    aPosition = 0;
    aIs_Ended = false;
    fIs_Playing = true;
    return true;
}

void TFake_Media_Control::P_Stop()
{
    ++aStop_Count;
    fIs_Playing = false;
}

void TFake_Media_Control::P_Close()
{
    fd_Open_File.clear();
    fIs_Playing = false;
}

void TFake_Media_Control::P_Reset()
{
    *this = TFake_Media_Control();
}

}  // namespace vntest
