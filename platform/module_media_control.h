#pragma once
// The system's media control as the program reaches it: the player itself lives in the media module
// (velnor_media, over Qt Multimedia), which is loaded at the first opening of a file. Without the module the
// program plays nothing, as on a machine without a player: opening answers False and nothing is reported.

#include "platform/media_control.h"

#include <memory>

// The media module's exported function: a new system player, owned by the caller.
inline constexpr char cNew_Media_Control_Function[] = "velnor_new_media_control";
using TNew_Media_Control = IMedia_Control* (*)();

class TModule_Media_Control : public IMedia_Control
{
public:
    bool F_Open(const QString& xcd_File) override;
    bool F_Play() override;
    void P_Stop() override;
    void P_Close() override;
    bool F_Is_Open() const override;
    qint64 F_Length() const override;
    qint64 F_Position() const override;
    bool F_Is_Ended() const override;

private:
    // The module's player, made at the first opening; nullptr while there is none.
    std::unique_ptr<IMedia_Control> fPlayer;
};

// Loads the media module now, also from a work thread: the first sound played after it does not wait for the
// module's libraries on the window's thread.
void P_Load_Media_Module();
