#pragma once
// TvnAuto_Terminate (gvnAuto_Terminate, created at the end of the data module's P_Init) runs the scheduled close:
// a countdown in the main status bar, one step per tick, that the user can cancel and that ends in the orderly
// shut-down (or, for att_OS, the power-off).

#include "core/enums.h"

#include <QString>
#include <QTime>
#include <functional>
#include <memory>

class TvnBasic_Action;

class TvnAuto_Terminate
{
public:
    // No countdown; the cancel action (hint "WD0019", image 24) stops one.
    TvnAuto_Terminate();
    // Frees the cancel action, then stops a running countdown.
    virtual ~TvnAuto_Terminate();
    TvnAuto_Terminate(const TvnAuto_Terminate&) = delete;
    TvnAuto_Terminate& operator=(const TvnAuto_Terminate&) = delete;

    TEnum_Auto_Terminate_Type aTerminate_Type() const { return fTerminate_Type; }
    void P_Set_Terminate_Type(TEnum_Auto_Terminate_Type xcTerminate_Type) { fTerminate_Type = xcTerminate_Type; }
    // Run just before the end of a countdown; nothing sets it in this program.
    std::function<void()> On_Before_Terminate;
    // Whether a countdown runs.
    bool aIs_Terminating() const { return fIs_Terminating; }
    // Steps since the start of the countdown.
    int aToggle_Count() const { return fToggle_Count; }
    int aPosition() const { return fPosition; }
    int aFinal_Seconds() const { return fFinal_Seconds; }
    TvnBasic_Action* aAction_Cancel() const { return Action_Cancel.get(); }

    // Starts a countdown of that many steps: the event sound st_Auto_Terminate, the main status bar borrowed with
    // its total progress counting down and its cancel button on the cancel action.
    void P_Start_CountDown(int xcFinal_Seconds);
    // Ends a countdown and gives the status bar back. An everyday close stays on with its next occurrence as the
    // target (after the current target when a countdown was cancelled, so that the cancel holds until the next
    // day); any other close is switched off in memory.
    void P_Stop();
    // One step of a running countdown (paused while the configuration dialog is open): the hint with the seconds
    // left and a beep on the first and every fifth step; at the last step the countdown stops and the program ends.
    void P_Check_n_Close();

protected:
    // The beep of the countdown.
    virtual void P_Beep();

private:
    QString F_Hint_Text(int xcRemaining_Seconds) const;
    void P_Terminate();

    TEnum_Auto_Terminate_Type fTerminate_Type = TEnum_Auto_Terminate_Type::att_Program;
    bool fIs_Terminating = false;
    int fToggle_Count = 0;
    int fPosition = 0;
    int fFinal_Seconds = 0;
    std::unique_ptr<TvnBasic_Action> Action_Cancel;
};

inline TvnAuto_Terminate* gvnAuto_Terminate = nullptr;

// The Unix second of the next occurrence of the time of day that lies after xcAfter_UnixTime.
qint64 F_Next_UnixTime_Of_Time_After(const QTime& xcTime, qint64 xcAfter_UnixTime);
