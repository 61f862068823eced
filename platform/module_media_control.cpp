#include "platform/module_media_control.h"

#include "platform/program_module.h"

bool TModule_Media_Control::F_Open(const QString& xcd_File)
{
    if (!fPlayer) {
        const auto new_Player = reinterpret_cast<TNew_Media_Control>(
            F_Program_Module_Function(QStringLiteral("velnor_media"), cNew_Media_Control_Function));
        if (!new_Player) {
            return false;
        }
        fPlayer.reset(new_Player());
    }
    return fPlayer->F_Open(xcd_File);
}

bool TModule_Media_Control::F_Play()
{
    return fPlayer && fPlayer->F_Play();
}

void TModule_Media_Control::P_Stop()
{
    if (fPlayer) {
        fPlayer->P_Stop();
    }
}

void TModule_Media_Control::P_Close()
{
    if (fPlayer) {
        fPlayer->P_Close();
    }
}

bool TModule_Media_Control::F_Is_Open() const
{
    return fPlayer && fPlayer->F_Is_Open();
}

qint64 TModule_Media_Control::F_Length() const
{
    return fPlayer ? fPlayer->F_Length() : 0;
}

qint64 TModule_Media_Control::F_Position() const
{
    return fPlayer ? fPlayer->F_Position() : 0;
}

bool TModule_Media_Control::F_Is_Ended() const
{
    return fPlayer && fPlayer->F_Is_Ended();
}

void P_Load_Media_Module()
{
    F_Program_Module_Function(QStringLiteral("velnor_media"), cNew_Media_Control_Function);
}
