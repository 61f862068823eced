#pragma once
// The event sounds that ship with the program (one WAV file per event sound, named after the event:
// "st_Work_Done.wav", ...). They are embedded in the program and put into the Sound folder, where the event-sound
// table finds them as its default files.

// Copies every shipped sound file that the folder gd_Sound_Folder lacks into it (creating the folder); a file that
// is there stays as it is, so a sound the user replaced is kept. A file that cannot be copied is reported in the
// log only.
void P_Install_Sound_Files();
