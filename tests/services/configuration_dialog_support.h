#pragma once
// Drives the modal configuration dialog in tests: the step runs once the dialog is shown with its pages built,
// from inside the dialog's modal loop; the step ends the dialog (Save, Escape) or leaves it to a later step.

#include "core/language_files.h"
#include "services/configuration_dialog.h"
#include "services/sound_browse_manage.h"
#include "tests/app/data_module_fixture.h"

#include <QTimer>
#include <QWidget>
#include <functional>

namespace vntest {

// A data module on the installed language files (the pages' texts are words) with its records and sound table
// loaded, and a mother window for the dialog.
class TConfiguration_Test : public TData_Module_Test
{
protected:
    void SetUp() override
    {
        TData_Module_Test::SetUp();
        P_Install_Language_Files();
        F_Create_DM();
        gvnDM->P_Load_Basic_Configuration();
        gvnDM->P_Load_Common_Configuration();
        gvnSound_Browse_Manage->P_Load_Datas();
        F_Messages().P_Reset();
        fMother.resize(640, 480);
        fMother.show();
    }

    QWidget fMother;
};

inline void P_When_Configuration_Ready(std::function<void(TForm_Configuration&)> xcStep)
{
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, xcStep] {
        TForm_Configuration* form = gForm_Configuration;
        if (form && form->isVisible() && form->aIs_Pages_Shown()) {
            poll->stop();
            poll->deleteLater();
            xcStep(*form);
        }
    });
    poll->start();
}

}  // namespace vntest
