// The hint panel of TvnStatusBar: an HTML text that can clear itself after 3000 ms.

#include "windows/statusbar/framework_status_bar.h"

#include "controls/html_label.h"
#include "core/timer.h"
#include "windows/statusbar/status_bar_panel.h"

#include <utility>

namespace {
constexpr quint32 cAuto_Hide_Milliseconds = 3000;
}  // namespace

// fHint is stored even when no hint label exists. An empty text empties the label but still shows
// the panel.
void TvnStatusBar::P_Set_Hint(const QString& xcHint)
{
    fHint = xcHint;
    P_Show_Panel(f.fvnStatusBar_Panel_For_Hint, true);
    if (f.fvnHTMLabel_Hint) {
        f.fvnHTMLabel_Hint->P_Set_HTML_Text(xcHint);
    }
}

// Creates the timer on first need and reuses it afterwards.
void TvnStatusBar::P_Create_Auto_Hide_Timer()
{
    if (!fvnTimer_For_Auto_Hide) {
        fvnTimer_For_Auto_Hide = std::make_unique<TvnTimer>(
            cAuto_Hide_Milliseconds, [this](TvnTimer*) { P_on_Timer_For_Auto_Hide(); });
    }
}

void TvnStatusBar::P_Set_Is_Auto_Hide_Hint(bool xcValue)
{
    fIs_Auto_Hide_Hint = xcValue;
    P_Create_Auto_Hide_Timer();
    // Switched off and on again, so that a countdown already running starts over with the full
    // time.
    fvnTimer_For_Auto_Hide->setEnabled(false);
    fvnTimer_For_Auto_Hide->setEnabled(xcValue);
}

// A second call replaces the stored finish event; the earlier one is dropped without being run.
void TvnStatusBar::P_Auto_Hide_Hint(const QString& xcText, const TEvent_For_None& xcOn_Finish)
{
    P_Set_Is_Auto_Hide_Hint(true);
    P_Set_Hint(xcText);
    fOn_Finish_Auto_Hide_Just_Once = xcOn_Finish;
}

void TvnStatusBar::P_Clear_Hint(bool xcIs_Clear_Finish_Event)
{
    P_Set_Hint(QString());
    if (fvnTimer_For_Auto_Hide) {
        fvnTimer_For_Auto_Hide->setEnabled(false);
    }
    // The timer handler passes false, as it still has to run the event.
    if (xcIs_Clear_Finish_Event) {
        fOn_Finish_Auto_Hide_Just_Once = nullptr;
    }
}

void TvnStatusBar::P_on_Timer_For_Auto_Hide()
{
    // Clearing comes first: it stops the timer, making the auto-hide one-shot, and it cannot wipe
    // a hint that the finish event sets.
    P_Clear_Hint(false);
    if (fOn_Finish_Auto_Hide_Just_Once) {
        // Dropped before it runs, so that the event may start another auto-hide of its own.
        const TEvent_For_None on_Finish = std::exchange(fOn_Finish_Auto_Hide_Just_Once, nullptr);
        on_Finish();
    }
}

// False as long as no timer has been created.
bool TvnStatusBar::F_Is_Auto_Hide_Pending() const
{
    return fvnTimer_For_Auto_Hide && fvnTimer_For_Auto_Hide->Enabled();
}
