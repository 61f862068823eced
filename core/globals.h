#pragma once
// The program-wide state: folder paths, program name, clock values and flags. The start-up gate fills the folders
// and the program name, the data module the clock values; every other part reads them. Folder paths end with
// "/", except the download folder.

#include <QDateTime>
#include <QPointer>
#include <QString>

class QWidget;
class TvnDM;
class TvnForm;
class TvnLogo_Banner;
class TvnMediaPlayer;

inline QString gProgram_Name;
// The length of the family word that begins every program name of the family: "Velnor" and the blank or "_" after
// it.
constexpr int cFamily_Word_Length = 7;

inline QString gd_Core_Folder;
inline QString gd_Data_Folder;
inline QString gd_Program_Data_Folder;
inline QString gd_Download_Folder;
inline QString gd_Language_Folder;
inline QString gd_Image_Folder;
inline QString gd_Sound_Folder;
inline QString gd_Database_Folder;
inline QString gd_Upgrade_Folder;
inline QString gd_Program_Database;
inline QString gd_Core_Drive;
inline QString gd_Documents_Program_Folder;
inline QString gd_Developer_Folder;
inline QString gd_Buddy_Folder;
inline QString gd_Database_Database_Folder;
inline QString gd_Buddy_Map;

// The clock as of the last one-second tick.
inline QDateTime gNow;
inline qint64 gNow_UnixTime = 0;
inline QString gNow_UnixTime_Text;
inline QString gNow_Text;

// The objects below clear themselves when they are freed, so no reader meets one that is gone.
inline QPointer<TvnDM> gvnDM;
inline QPointer<QWidget> gForm_Mother_Main;
// The main window's frame (its title bar shows the title texts) and its logo banner; nullptr while there is none.
inline QPointer<TvnForm> gvnForm_Main;
inline QPointer<TvnLogo_Banner> gvnLogo_Banner;
// The program-wide player of sound files, made and freed by the data module.
inline TvnMediaPlayer* gvnMediaPlayer = nullptr;

// Unix second of a scheduled close; 0 for none.
inline qint64 gAuto_Terminate_UnixTime = 0;
inline bool gIs_Need_Table_Update = false;
inline bool gIs_Terminating = false;
inline bool gIs_Close_Allowed = false;

// Size limits that the window placement reads; nothing in this program sets them.
inline int gMax_Width = 0;
inline int gMax_Height = 0;
inline int gMin_Width = 0;
inline int gMin_Height = 0;
