// The handlers of the standard actions for list views whose rows stand for files and folders: the data's _Name of
// each row holds the full path.

#include "lists/standard_actions.h"

#include "controls/views/list_view.h"
#include "core/file_deletion.h"
#include "core/file_functions.h"
#include "core/message_functions.h"
#include "core/shell_functions.h"
#include "core/system_functions.h"
#include "core/words.h"

#include <QFileInfo>

namespace {
// Delete questions: kind 0 asks about all items, kind 2 about the selected one.
constexpr int cQuestion_Delete_All = 0;
constexpr int cQuestion_Delete_Selected = 2;

}  // namespace

TvnListItem* TvnAction::F_Selected_ListItem() const
{
    return fvnListView ? fvnListView->F_List_Of_Selected_ListItem().value(0) : nullptr;
}

QString TvnAction::F_Selected_Name() const
{
    const TvnListItem* row = F_Selected_ListItem();
    const TData_ListItem* data = row ? TvnListView::F_Data(row) : nullptr;
    return data ? data->_Name : QString();
}

void TvnAction::P_Refresh(bool xcIs_Refresh_Only)
{
    if (Action_Refresh->F_Has_Execute_Handler()) {
        Action_Refresh->F_Execute();
    } else if (!xcIs_Refresh_Only && fvnListView) {
        fvnListView->P_Show_Total(nullptr, QString(), -1, -1);
    }
}

void TvnAction::P_on_Action_Execute_File(QObject* /*xcSender*/)
{
    const QString path = F_Selected_Name();
    if (F_Is_Existing_File(path)) {
        P_Execute_File(path);
    }
}

void TvnAction::P_on_Action_Open_n_Select_File(QObject* /*xcSender*/)
{
    const QString path = F_Selected_Name();
    if (F_Is_Existing_File(path) || F_Is_Existing_Folder(path)) {
        P_Open_Explorer_n_Select(path);
    }
}

void TvnAction::P_on_Action_Select_o_Execute_File_o_Folder(QObject* /*xcSender*/)
{
    const QString path = F_Selected_Name();
    if (F_Is_Existing_File(path)) {
        if (fDoubleClick_Result == TEnum_DoubleClick_Result::dcr_Execute) {
            P_Execute_File(path);
        } else {
            P_Open_Explorer_n_Select(path);
        }
    } else if (F_Is_Existing_Folder(path)) {
        P_Open_Explorer_n_Select(path);
    }
}

void TvnAction::P_on_Action_Copy_To_Clipboard(QObject* /*xcSender*/)
{
    if (F_Selected_ListItem()) {
        P_Copy_To_Clipboard(F_Selected_Name());
    }
}

void TvnAction::P_on_Action_Delete_File(QObject* /*xcSender*/)
{
    TvnListItem* row = F_Selected_ListItem();
    const QString path = F_Selected_Name();
    if (!row || !F_Is_Existing_File(path)) {
        return;
    }
    if (F_Show_Delete_Question(nullptr, cQuestion_Delete_Selected)) {
        F_Delete_File_With_Question(path, true);
    }
    fvnListView->F_Delete(row, false);
    P_Refresh(false);
}

void TvnAction::P_on_Action_Delete_All_Files(QObject* /*xcSender*/)
{
    if (!fvnListView) {
        return;
    }
    if (fvnListView->F_Count() == 0) {
        F_Show_Message(F_Word(QStringLiteral("WD0739")));
    } else if (!F_Show_Delete_Question(nullptr, cQuestion_Delete_All)) {
        return;
    }
    for (int index = 0; index < fvnListView->F_Count(); ++index) {
        const TData_ListItem* data = TvnListView::F_Data(fvnListView->F_Item(index));
        if (data && F_Is_Existing_File(data->_Name)) {
            F_Delete_File_With_Question(data->_Name, false);
        }
    }
    P_Refresh(true);
}
