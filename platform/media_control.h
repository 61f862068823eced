#pragma once
// The player of sound files that the program-wide media player drives: it opens a file, plays it, stops and
// closes it, and reports its length and position in milliseconds. The program uses the system's player (Qt
// Multimedia); tests install one that records what it is asked and plays nothing.

#include <QString>

class IMedia_Control
{
public:
    virtual ~IMedia_Control() = default;

    // Opens the file for playing; False when it cannot be opened (no player, no audio device).
    virtual bool F_Open(const QString& xcd_File) = 0;
    // Starts the open file from its beginning; False when it cannot be played.
    virtual bool F_Play() = 0;
    virtual void P_Stop() = 0;
    // Stops and forgets the open file.
    virtual void P_Close() = 0;
    virtual bool F_Is_Open() const = 0;
    // The open file's length; 0 while it is not known yet.
    virtual qint64 F_Length() const = 0;
    // The position of the playing file; the length once it has ended.
    virtual qint64 F_Position() const = 0;
    // Whether the file played to its end or failed while playing.
    virtual bool F_Is_Ended() const = 0;
};

// The installed media control; the system's when none is installed.
IMedia_Control& F_Media_Control();
// Installs a media control (not owned); nullptr returns to the system's.
void P_Install_Media_Control(IMedia_Control* xcMedia_Control);
