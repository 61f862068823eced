#pragma once
// Drives the modal configuration dialog in tests: the step runs once the dialog is shown with its pages built,
// from inside the dialog's modal loop; the step ends the dialog (Save, Escape) or leaves it to a later step.

#include "controls/button.h"
#include "controls/menu_item.h"
#include "controls/page_control.h"
#include "controls/popup_menu.h"
#include "core/configuration_rows.h"
#include "core/language_files.h"
#include "services/configuration_dialog.h"
#include "services/sound_browse_manage.h"
#include "tests/app/data_module_fixture.h"
#include "windows/form_button_n_statusbar.h"

#include <QStringList>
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
        P_Load_Common_Configuration();
        gvnSound_Browse_Manage->P_Load_Datas();
        F_Messages().P_Reset();
        fMother.resize(640, 480);
        fMother.show();
    }

    // Opens the dialog on the page, runs the step on it and presses Save (or closes the dialog).
    template <class TPage>
    void P_Edit(const char* xcTabSheet_Name, std::function<void(TPage&)> xcStep, bool xcIs_Save = true);

    // The entries the choice button's menu offers.
    static QStringList F_Menu_Captions(TvnButton* xcButton)
    {
        emit xcButton->avnPopUpMenu()->aboutToShow();
        QStringList captions;
        for (const TvnMenuItem* item : xcButton->avnPopUpMenu()->F_Items()) {
            captions << item->aCaption();
        }
        return captions;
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

template <class TPage>
void TConfiguration_Test::P_Edit(const char* xcTabSheet_Name, std::function<void(TPage&)> xcStep, bool xcIs_Save)
{
    P_When_Configuration_Ready([=](TForm_Configuration& xvForm) {
        auto* page = dynamic_cast<TPage*>(xvForm.F_Page(QLatin1String(xcTabSheet_Name)));
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(xvForm.vnPageControl_Main->currentWidget(), page ? page->parentWidget() : nullptr);
        if (page) {
            xcStep(*page);
        }
        if (xcIs_Save) {
            xvForm.mvnForm_Button_n_StatusBar->avnButton_Save()->click();
        } else {
            xvForm.close();
        }
    });
    TForm_Configuration::F_ShowModal(&fMother, QLatin1String(xcTabSheet_Name));
}

}  // namespace vntest
