#pragma once
// Drives the modal configuration dialog in tests: the step runs once the dialog is shown with its pages built,
// from inside the dialog's modal loop; the step ends the dialog (Save, Escape) or leaves it to a later step.

#include "services/configuration_dialog.h"

#include <QTimer>
#include <functional>

namespace vntest {

inline void P_When_Configuration_Ready(std::function<void(TForm_Configuration&)> xcStep)
{
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, xcStep] {
        TForm_Configuration* form = gForm_Configuration;
        if (form && form->isVisible() && form->avnTreeView_Menu() && !form->aIs_Delay_Execute_Pending()) {
            poll->stop();
            poll->deleteLater();
            xcStep(*form);
        }
    });
    poll->start();
}

}  // namespace vntest
