#pragma once
// Inserting dropped or added files into a file list (TvnListView) or a file tree (TvnTreeView) with a report: the
// paths are filtered (only sound files, only existing files, nothing inside folders already listed), the rest is
// inserted and counted, and what was skipped, what already existed and what failed is reported either as one line
// in the main status bar's hint or as a list page of the message window.
//
// The views reach the inserter through the file-inserter seam of controls/control_hooks.h, which
// P_Install_File_List_Insertion fills.

#include "core/enums.h"

#include <QString>
#include <QStringList>

class QWidget;
class TvnListView;
class TvnProgressBar;
class TvnTreeView;

// What to insert where, and how to report it. Every field starts zero or empty.
struct TParameter_Message
{
    // Not used by the inserter.
    QString _Text;
    // The paths to insert.
    QStringList _sList;
    // One path, used when _sList is empty.
    QString _d_File;
    // List: paths that are not existing files are passed over without a report.
    bool _Is_Just_File = false;
    // List: only sound files; the others are counted as skipped.
    bool _Is_Juse_Music = false;
    // Report in the main status bar's hint.
    bool _Is_Show_on_StatusBar_Main = false;
    // Insert (and compare) the file extension instead of the path.
    bool _Is_Just_Extension = false;
    // Empty the view first.
    bool _Is_Clear = false;
    // Report in the message window (when not in the status bar).
    bool _Is_Message = false;
    // Not used by the inserter.
    bool _Is_Show_Missing_File = false;
    // Tree: paths inside the folders already in the tree are dropped.
    bool _Is_No_Permit_Sub_Folder = false;
    // Shows the progress of a list's insertion (optional).
    TvnProgressBar* _vnProgressBar = nullptr;
    TvnTreeView* _vnTreeView = nullptr;
    TvnListView* _vnListView = nullptr;
    // The mother of the report messages.
    QWidget* _Mother_Form = nullptr;
    // The page kind of the report messages; the inserter sets it to the kind of the view it handles.
    TEnum_Message_Component_Type _Message_Component_Type = TEnum_Message_Component_Type::mct_Normal;
    // Not used by the inserter.
    TEnum_Form_Position_Style _Form_Position_Style = TEnum_Form_Position_Style::fps_Normal;
};

// Whether the path's extension is ".WAV", ".MP3" or ".WAVE" in any letter case.
bool F_Is_Sound_File(const QString& xcd_File);

// The number of entries inserted into the parameter's list view and then its tree view (see the definition).
// Nothing is reported without _Is_Show_on_StatusBar_Main and _Is_Message.
int F_Insert_Files_With_Report(TParameter_Message& xvParameter_Message);

// The input becomes a copy ordered by text length, and every path inside one of the listed folders (and not
// itself listed) leaves it. Those removed are reported: as the main status bar's hint "WD0937 : count" with
// _Is_Show_on_StatusBar_Main, else, with _Is_Message, as a message list page with the text "WD0936".
void P_Remove_Files_In_Listed_Folders(QStringList& xvsList, const QStringList& xcsList_Folder,
                                      const TParameter_Message& xcParameter_Message);

// Installs the inserter behind the views' file-inserter seam (TvnListView::P_Insert_Files,
// TvnTreeView::P_Insert_Files).
void P_Install_File_List_Insertion();
