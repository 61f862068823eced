#pragma once
// TvnSound_Browse_Manage: the table of event sounds (gvnSound_Browse_Manage). Per event it holds whether its sound
// is used and which file it plays, loaded from and saved to the family-wide settings ("_Is_Use_" + event name, and
// the event name). It plays the event sounds that the rest of the program asks for (installed as the core's event
// sound player and as the data module's sound table) and builds, saves and removes the rows of the Sound page of
// the configuration dialog.

#include "services/shell_service_seams.h"
#include "core/event_sounds.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TFrame_Sound_Browse;

// One event sound.
class TData_Sound_Browse
{
public:
    QString fTitle;
    TEnum_Sound_Type fType = TEnum_Sound_Type::st_Error;
    QString fd_File;
    // The core folder's "Sound/", the event name and ".wav".
    QString fDefault_d_File;
    // The event's value name ("st_Work_Done"), also its settings key.
    QString fName;
    bool fIs_Use = true;

    // Sets the type, the name and the default file.
    void P_Set_Type(TEnum_Sound_Type xcType);
};

class TvnSound_Browse_Manage : public IEvent_Sound_Player, public ISound_Table_Service
{
public:
    // The rows of the page are 53 pixels apart from top 52.
    static constexpr int cFrame_Top = 52;
    static constexpr int cFrame_Distance = 53;

    // The four event sounds in their order: work done, error, automatic close, copy to the clipboard.
    TvnSound_Browse_Manage();
    ~TvnSound_Browse_Manage() override;
    TvnSound_Browse_Manage(const TvnSound_Browse_Manage&) = delete;
    TvnSound_Browse_Manage& operator=(const TvnSound_Browse_Manage&) = delete;

    const std::vector<std::unique_ptr<TData_Sound_Browse>>& aoList() const { return foList; }
    // The first entry of the type; nullptr when the table has none.
    TData_Sound_Browse* F_Data_Sound_Browse_By_Type(TEnum_Sound_Type xcSound_Type) const;

    // Reads every entry's switch (default on) and file (default: its default file when that exists, else empty).
    void P_Load_Datas() override;
    // Plays the entry's file when the table has the type and its sound is used.
    void P_Play_Sound(TEnum_Sound_Type xcSound_Type) override;
    // Plays the file through the media player as an event sound that is used.
    void P_Play_Sound_File(const QString& xcd_File) override;
    // The desktop's own sounds: the system beep.
    void P_Play_System_Sound(const QString& xcAlias) override;

    // The owner and the parent of the page rows; set before P_Create_Frame.
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    QWidget* aWinControl_For_Parent() const { return fWinControl_For_Parent; }
    void P_Set_WinControl_For_Parent(QWidget* xcParent) { fWinControl_For_Parent = xcParent; }
    // The page rows, one per entry in order ("Frame_" + event name), each showing the entry's title, switch and
    // file (the sound folder's file of the event when the entry names none).
    void P_Create_Frame();
    const std::vector<QPointer<TFrame_Sound_Browse>>& aoList_For_Frame() const { return foList_For_Frame; }
    // Every row takes its parent's width and follows it.
    void P_Resize();
    // Each row's switch and file back into its entry, then both settings of every entry.
    void P_Save_Datas();
    // Writes both settings of the entry.
    void P_Save_Data_Sound_Browse(const TData_Sound_Browse& xcData);
    // Frees the page rows, the last first.
    void P_Remove_Frame();

private:
    void P_Add(TEnum_Sound_Type xcSound_Type, const QString& xcTitle_Word_ID);

    std::vector<std::unique_ptr<TData_Sound_Browse>> foList;
    std::vector<QPointer<TFrame_Sound_Browse>> foList_For_Frame;
    QPointer<QWidget> fForm;
    QPointer<QWidget> fWinControl_For_Parent;
};

// The program-wide table, created by the data module.
inline TvnSound_Browse_Manage* gvnSound_Browse_Manage = nullptr;
