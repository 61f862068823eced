/*
 * Keeps one record per event sound and moves it between the common settings, the rows of the
 * configuration page and the media player. The constructor fills the list with titles and default
 * paths; P_Load_Datas must run before the use flags and files reflect the settings. P_Create_Frame
 * copies the records into rows, P_Save_Datas copies the rows back and writes the settings, and
 * P_Remove_Frame deletes the rows. The type's name links these steps: it is the settings key, the
 * sound file's base name and part of the row's object name.
 */
#include "services/sound_browse_manage.h"

#include "controls/control_align.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "services/media_player.h"
#include "services/sound_browse_frame.h"

#include <QApplication>
#include <QFileInfo>

namespace {
const QString cIs_Use_Key_Prefix = QStringLiteral("_Is_Use_");
const QString cFrame_Name_Prefix = QStringLiteral("Frame_");

QString F_Sound_File_Of(const QString& xcd_Folder, const QString& xcName)
{
    // The folder is joined without a separator, so it must end in one.
    return xcd_Folder + xcName + QStringLiteral(".wav");
}
}  // namespace

void TData_Sound_Browse::P_Set_Type(TEnum_Sound_Type xcType)
{
    fType = xcType;
    // A changed name would also change the settings keys and leave the stored choices unread.
    fName = F_Enum_Name(xcType);
    fDefault_d_File = F_Sound_File_Of(gd_Core_Folder + QStringLiteral("Sound/"), fName);
}

TvnSound_Browse_Manage::TvnSound_Browse_Manage()
{
    P_Add(TEnum_Sound_Type::st_Work_Done, QStringLiteral("WD0126"));
    P_Add(TEnum_Sound_Type::st_Error, QStringLiteral("WD0891"));
    P_Add(TEnum_Sound_Type::st_Auto_Terminate, QStringLiteral("WD0080"));
    P_Add(TEnum_Sound_Type::st_Copy_To_Clipboard, QStringLiteral("WD0158"));
}

TvnSound_Browse_Manage::~TvnSound_Browse_Manage()
{
    P_Remove_Frame();
}

void TvnSound_Browse_Manage::P_Add(TEnum_Sound_Type xcSound_Type, const QString& xcTitle_Word_ID)
{
    auto data = std::make_unique<TData_Sound_Browse>();
    data->fTitle = F_Word(xcTitle_Word_ID);
    data->P_Set_Type(xcSound_Type);
    foList.push_back(std::move(data));
}

TData_Sound_Browse* TvnSound_Browse_Manage::F_Data_Sound_Browse_By_Type(TEnum_Sound_Type xcSound_Type) const
{
    for (const auto& data : foList) {
        if (data->fType == xcSound_Type) {
            return data.get();
        }
    }
    return nullptr;
}

void TvnSound_Browse_Manage::P_Load_Datas()
{
    for (const auto& data : foList) {
        data->fIs_Use = F_Read_Common_Configuration_Boolean(cIs_Use_Key_Prefix + data->fName, true);
        // The default file is offered only if it exists; otherwise a sound without a stored path
        // loads with an empty one.
        const QString default_File = QFileInfo(data->fDefault_d_File).isFile() ? data->fDefault_d_File : QString();
        data->fd_File = F_Read_Common_Configuration_String(data->fName, default_File);
    }
}

void TvnSound_Browse_Manage::P_Play_Sound(TEnum_Sound_Type xcSound_Type)
{
    const TData_Sound_Browse* data = F_Data_Sound_Browse_By_Type(xcSound_Type);
    if (data && data->fIs_Use) {
        P_Play_Sound_File(data->fd_File);
    }
}

void TvnSound_Browse_Manage::P_Play_Sound_File(const QString& xcd_File)
{
    if (gvnMediaPlayer) {
        TRecord_Sound sound;
        sound._d_File = xcd_File;
        // The record is marked as in use, so the sound's own switch plays no part here;
        // P_Play_Sound tests that switch before it calls this method.
        sound._Is_Use = true;
        gvnMediaPlayer->P_Play(sound);
    }
}

void TvnSound_Browse_Manage::P_Play_System_Sound(const QString&)
{
    QApplication::beep();
}

void TvnSound_Browse_Manage::P_Create_Frame()
{
    // Rows need both the form and the parent control. They are appended to the list, so
    // P_Remove_Frame belongs before a second call.
    if (!fForm || !fWinControl_For_Parent) {
        return;
    }
    int index = 0;
    for (const auto& data : foList) {
        auto* frame = new TFrame_Sound_Browse(fWinControl_For_Parent);
        frame->setObjectName(cFrame_Name_Prefix + data->fName);
        frame->move(0, cFrame_Top + cFrame_Distance * index);
        frame->P_Set_Title(data->fTitle);
        frame->P_Set_Is_Checked(data->fIs_Use);
        // The fallback path is only shown, not put into the record; it gets there when
        // P_Save_Datas reads it back from the row.
        frame->P_Set_d_File(data->fd_File.isEmpty() ? F_Sound_File_Of(gd_Sound_Folder, data->fName) : data->fd_File);
        frame->show();
        foList_For_Frame.emplace_back(frame);
        ++index;
    }
}

void TvnSound_Browse_Manage::P_Resize()
{
    for (const QPointer<TFrame_Sound_Browse>& frame : foList_For_Frame) {
        if (frame && frame->parentWidget()) {
            frame->resize(frame->parentWidget()->width(), frame->height());
            P_Set_Anchors(frame, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
        }
    }
}

void TvnSound_Browse_Manage::P_Save_Datas()
{
    for (const QPointer<TFrame_Sound_Browse>& frame : foList_For_Frame) {
        if (!frame) {
            continue;
        }
        // Cutting off the 6 characters of the prefix leaves the name that finds the record.
        const QString name = frame->objectName().mid(cFrame_Name_Prefix.size());
        for (const auto& data : foList) {
            if (data->fName == name) {
                data->fIs_Use = frame->aIs_Checked();
                data->fd_File = frame->ad_File();
                P_Save_Data_Sound_Browse(*data);
            }
        }
    }
}

void TvnSound_Browse_Manage::P_Save_Data_Sound_Browse(const TData_Sound_Browse& xcData)
{
    P_Write_Common_Configuration_Boolean(cIs_Use_Key_Prefix + xcData.fName, xcData.fIs_Use);
    P_Write_Common_Configuration_String(xcData.fName, xcData.fd_File);
}

void TvnSound_Browse_Manage::P_Remove_Frame()
{
    while (!foList_For_Frame.empty()) {
        // The QPointer is null if the parent has already deleted the row, and deleting null does
        // nothing.
        delete foList_For_Frame.back().data();
        foList_For_Frame.pop_back();
    }
}
