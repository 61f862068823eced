#pragma once
// Fakes of the upper layers that the controls call (controls/control_hooks.h and the event sounds). Each installs
// itself while it lives and records what it was asked.

#include "controls/control_hooks.h"
#include "core/event_sounds.h"

#include <QList>
#include <functional>

namespace vntest {

// File and folder dialogs answered by the test: aAnswer is the chosen path, an empty answer cancels.
class TFake_File_Dialogs : public IFile_Dialogs, public IFolder_Dialog
{
public:
    TFake_File_Dialogs()
    {
        P_Install_File_Dialogs(this);
        P_Install_Folder_Dialog(this);
    }
    ~TFake_File_Dialogs() override
    {
        P_Install_File_Dialogs(nullptr);
        P_Install_Folder_Dialog(nullptr);
    }
    TFake_File_Dialogs(const TFake_File_Dialogs&) = delete;
    TFake_File_Dialogs& operator=(const TFake_File_Dialogs&) = delete;

    bool F_Execute_Open_Dialog(TRecord_File_Dialog& xvDialog) override
    {
        aFile_Dialogs.append(xvDialog);
        return F_Answer(xvDialog._File_Name);
    }
    bool F_Execute_Save_Dialog(TRecord_File_Dialog& xvDialog) override
    {
        aFile_Dialogs.append(xvDialog);
        return F_Answer(xvDialog._File_Name);
    }
    bool F_Execute_Folder_Dialog(TRecord_Folder_Dialog& xvDialog) override
    {
        aFolder_Dialogs.append(xvDialog);
        return F_Answer(xvDialog._Folder);
    }

    QString aAnswer;
    // Runs while a dialog is open.
    std::function<void()> aWhile_Open;
    QList<TRecord_File_Dialog> aFile_Dialogs;
    QList<TRecord_Folder_Dialog> aFolder_Dialogs;

private:
    bool F_Answer(QString& xvChosen)
    {
        if (aWhile_Open) {
            aWhile_Open();
        }
        if (aAnswer.isEmpty()) {
            return false;
        }
        xvChosen = aAnswer;
        return true;
    }
};

class TFake_Sound_Player : public IEvent_Sound_Player
{
public:
    TFake_Sound_Player() { P_Install_Event_Sound_Player(this); }
    ~TFake_Sound_Player() override { P_Install_Event_Sound_Player(nullptr); }
    TFake_Sound_Player(const TFake_Sound_Player&) = delete;
    TFake_Sound_Player& operator=(const TFake_Sound_Player&) = delete;

    void P_Play_Sound(TEnum_Sound_Type xcSound_Type) override { aPlayed.append(xcSound_Type); }
    void P_Play_System_Sound(const QString&) override {}

    QList<TEnum_Sound_Type> aPlayed;
};

// A stay-on-top band that holds the forms put into it.
class TFake_Stay_On_Top : public IStay_On_Top
{
public:
    TFake_Stay_On_Top() { P_Install_Stay_On_Top(this); }
    ~TFake_Stay_On_Top() override { P_Install_Stay_On_Top(nullptr); }
    TFake_Stay_On_Top(const TFake_Stay_On_Top&) = delete;
    TFake_Stay_On_Top& operator=(const TFake_Stay_On_Top&) = delete;

    bool F_Is_Stay_on_The_Top(QWidget* xcForm) override { return aOn_Top.contains(xcForm); }
    void P_Set_Stay_on_The_Top(QWidget* xcForm, bool xcIs_On_Top) override
    {
        aOn_Top.removeAll(xcForm);
        if (xcIs_On_Top) {
            aOn_Top.append(xcForm);
        }
    }

    QList<QWidget*> aOn_Top;
};

}  // namespace vntest
