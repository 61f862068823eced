#include "services/program_terminate.h"

#include "core/globals.h"
#include "tests/support/test_environment.h"
#include "windows/form_census_of_widgets.h"
#include "windows/form_mother.h"

#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that refuses to close while told so.
class TStubborn_Window : public QWidget
{
public:
    bool fIs_Refusing = true;

protected:
    void closeEvent(QCloseEvent* xcEvent) override { xcEvent->setAccepted(!fIs_Refusing); }
};

class TProgram_Terminate_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        P_Install_Widget_Form_Census();
        fMain_Form.show();
        gForm_Mother_Main = &fMain_Form;
    }
    void TearDown() override { gForm_Mother_Main = nullptr; }

    QWidget fMain_Form;
    TvnProgram_Terminate fTerminate;
};

TEST_F(TProgram_Terminate_Test, WithNoOtherFormTheMainWindowMayCloseAtOnce)
{
    fTerminate.P_Set_Is_Need_Terminate(true);
    EXPECT_TRUE(gIs_Terminating);
    EXPECT_TRUE(fTerminate.aIs_Can_Terminate_Flag());
    EXPECT_TRUE(fTerminate.aIs_Can_Terminate());
    QTRY_VERIFY_WITH_TIMEOUT(fMain_Form.isHidden(), 2000);
}

TEST_F(TProgram_Terminate_Test, AnOpenModalDialogClosesFirstAndTheMainWindowOnALaterPoll)
{
    TForm_Mother dialog;
    dialog.FormCreate();
    bool is_Main_Visible_After_Request = false;
    QTimer::singleShot(50, &dialog, [&] {
        fTerminate.P_Set_Is_Need_Terminate(true);
        is_Main_Visible_After_Request = !fMain_Form.isHidden();
    });
    dialog.F_ShowModal();

    EXPECT_TRUE(is_Main_Visible_After_Request);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_FALSE(fTerminate.aIs_Can_Terminate_Flag());
    EXPECT_FALSE(fMain_Form.isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(fMain_Form.isHidden(), 2000);
    EXPECT_TRUE(fTerminate.aIs_Can_Terminate_Flag());
    EXPECT_FALSE(fTerminate.aIs_Polling());
}

TEST_F(TProgram_Terminate_Test, TheMainWindowWaitsWhileAnotherFormStaysOpen)
{
    TStubborn_Window stubborn;
    stubborn.show();
    fTerminate.P_Set_Is_Need_Terminate(true);
    QTest::qWait(700);
    EXPECT_FALSE(fMain_Form.isHidden());
    EXPECT_TRUE(fTerminate.aIs_Polling());

    stubborn.fIs_Refusing = false;
    stubborn.close();
    QTRY_VERIFY_WITH_TIMEOUT(fMain_Form.isHidden(), 2000);
}

}  // namespace
