#include "services/program_terminate.h"

#include "core/form_census.h"
#include "core/globals.h"
#include "core/timer.h"

#include <QPointer>
#include <QWidget>
#include <exception>

namespace {
// The visible forms of the screen other than the main window, in screen order.
QList<QPointer<QWidget>> F_Other_Visible_Forms()
{
    QList<QPointer<QWidget>> forms;
    for (QObject* object : F_Screen_Forms()) {
        auto* form = qobject_cast<QWidget*>(object);
        if (form && form != gForm_Mother_Main && form->isVisible()) {
            forms.append(form);
        }
    }
    return forms;
}
}  // namespace

TvnProgram_Terminate::TvnProgram_Terminate(QObject* xcOwner)
    : QObject(xcOwner), fvnTimer(std::make_unique<TvnTimer>(300, [this](TvnTimer*) { P_on_Timer_Poll(); }))
{
}

TvnProgram_Terminate::~TvnProgram_Terminate() = default;

bool TvnProgram_Terminate::aIs_Can_Terminate() const
{
    return F_Other_Visible_Forms().isEmpty();
}

void TvnProgram_Terminate::P_Set_Is_Need_Terminate(bool xcIs_Need_Terminate)
{
    fIs_Need_Terminate = xcIs_Need_Terminate;
    if (!xcIs_Need_Terminate) {
        return;
    }
    gIs_Terminating = true;
    const QList<QPointer<QWidget>> forms = F_Other_Visible_Forms();
    for (auto form = forms.crbegin(); form != forms.crend(); ++form) {
        try {
            if (*form) {
                (*form)->close();
            }
        } catch (const std::exception&) {
            // A form that fails while closing is left to the poll.
        }
    }
    fvnTimer->setEnabled(true);
    fIs_Can_Terminate = forms.isEmpty();
}

void TvnProgram_Terminate::P_on_Timer_Poll()
{
    if (!aIs_Can_Terminate()) {
        return;
    }
    fvnTimer->setEnabled(false);
    fIs_Can_Terminate = true;
    if (gForm_Mother_Main) {
        gForm_Mother_Main->close();
    }
}

bool TvnProgram_Terminate::aIs_Polling() const
{
    return fvnTimer->Enabled();
}
