/*
 * Asks for the focus on controls that lie on tab sheets and checks that the right sheet comes
 * forward first. The fixture shows a form on its first sheet, so whatever lies on the second one
 * starts out of view. Each test then calls F_Focus_Control_On_Page or P_Focus_Control_By_Name and
 * reads back the current sheet index and QApplication::focusWidget(). The form has to be the
 * active window by then, because Qt reports a focus widget only for the active window.
 */
#include "controls/control_focus.h"
#include "controls/edit.h"
#include "controls/panel.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Q_OBJECT gives it a class name of its own in the meta-object system, apart from plain QWidget.
// This needs the moc file included at the end.
class TFrame_Sample : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A form with a page control of two sheets: an edit directly on the second sheet, another inside a panel on it,
// and one on the first sheet.
class Control_Focus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 300);
        fTabs = new QTabWidget(&fForm);
        fTabs->setGeometry(0, 0, 400, 300);
        auto* first_Sheet = new QWidget;
        fSecond_Sheet = new QWidget;
        // addTab takes over the parentless sheet, and the first page added becomes the current
        // one, so the index starts at 0.
        fTabs->addTab(first_Sheet, QStringLiteral("first"));
        fTabs->addTab(fSecond_Sheet, QStringLiteral("second"));
        fOn_First = new TvnEdit(first_Sheet);
        fOn_First->setObjectName(QStringLiteral("vnEdit_First"));
        fDirect = new TvnEdit(fSecond_Sheet);
        fDirect->setObjectName(QStringLiteral("vnEdit_Direct"));
        auto* panel = new TvnPanel(fSecond_Sheet);
        fIn_Panel = new TvnEdit(panel);
        fIn_Panel->setObjectName(QStringLiteral("vnEdit_In_Panel"));
        fForm.show();
        fForm.activateWindow();
        // A fatal failure here keeps the test body from running, so no focus check runs on an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fForm));
        ASSERT_EQ(fTabs->currentIndex(), 0);
    }

    // Owns the widgets below through Qt's parent chain; the raw pointers are not to be deleted.
    QWidget fForm;
    QTabWidget* fTabs = nullptr;
    QWidget* fSecond_Sheet = nullptr;
    TvnEdit* fOn_First = nullptr;
    TvnEdit* fDirect = nullptr;
    TvnEdit* fIn_Panel = nullptr;
};

}  // namespace

TEST_F(Control_Focus, A_Control_In_A_Panel_On_A_Hidden_Sheet_Gets_Its_Sheet_Shown)
{
    EXPECT_TRUE(F_Focus_Control_On_Page(fIn_Panel));
    EXPECT_EQ(fTabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), fIn_Panel);
}

TEST_F(Control_Focus, A_Control_Directly_On_A_Hidden_Sheet_Gets_Its_Sheet_Shown)
{
    EXPECT_TRUE(F_Focus_Control_On_Page(fDirect));
    EXPECT_EQ(fTabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), fDirect);
    EXPECT_TRUE(fDirect->isVisible());
}

TEST_F(Control_Focus, Nested_Page_Controls_Are_All_Switched)
{
    auto* inner_Tabs = new QTabWidget(fSecond_Sheet);
    inner_Tabs->addTab(new QWidget, QStringLiteral("inner first"));
    auto* inner_Sheet = new QWidget;
    inner_Tabs->addTab(inner_Sheet, QStringLiteral("inner second"));
    auto* deep = new TvnEdit(inner_Sheet);
    inner_Tabs->show();
    // Both tab widgets stand on index 0, so the call has to switch the outer and the inner one.
    EXPECT_TRUE(F_Focus_Control_On_Page(deep));
    EXPECT_EQ(fTabs->currentIndex(), 1);
    EXPECT_EQ(inner_Tabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), deep);
}

TEST_F(Control_Focus, A_Hidden_Control_Is_Not_Focused_And_No_Page_Changes)
{
    // A control on a hidden sheet is not visible either; its own hide() is what makes the
    // difference and gives false.
    fIn_Panel->hide();
    EXPECT_FALSE(F_Focus_Control_On_Page(fIn_Panel));
    EXPECT_EQ(fTabs->currentIndex(), 0);
    EXPECT_NE(QApplication::focusWidget(), fIn_Panel);
}

TEST_F(Control_Focus, A_Control_Off_The_Page_Control_Is_Focused_And_Gives_False)
{
    auto* outside = new TvnEdit(&fForm);
    outside->show();
    // False does not mean that the focus stayed where it was: it moved, but there was no page to
    // show.
    EXPECT_FALSE(F_Focus_Control_On_Page(outside));
    EXPECT_EQ(QApplication::focusWidget(), outside);
}

TEST_F(Control_Focus, A_Stand_In_Takes_The_Focus_Of_Its_Control)
{
    auto* list = new QWidget(fSecond_Sheet);
    // The explicit QWidget* stores the base pointer type; fromValue would otherwise record
    // TvnEdit*.
    list->setProperty("aControl_for_Insert", QVariant::fromValue<QWidget*>(fIn_Panel));
    EXPECT_TRUE(F_Focus_Control_On_Page(list));
    EXPECT_EQ(QApplication::focusWidget(), fIn_Panel);
}

TEST_F(Control_Focus, By_Name_Finds_Controls_On_Hidden_Sheets_And_In_Frames)
{
    P_Focus_Control_By_Name(&fForm, QStringLiteral("vnEdit_In_Panel"));
    EXPECT_EQ(fTabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), fIn_Panel);

    auto* frame = new TFrame_Sample(&fForm);
    auto* in_Frame = new TvnEdit(frame);
    in_Frame->setObjectName(QStringLiteral("vnEdit_In_Frame"));
    // The form is already on screen, and Qt leaves a child added to a visible parent hidden until
    // it is shown.
    frame->show();
    P_Focus_Control_By_Name(&fForm, QStringLiteral("vnEdit_In_Frame"));
    EXPECT_EQ(QApplication::focusWidget(), in_Frame);
}

TEST_F(Control_Focus, By_Name_Compares_Case_And_Passes_Frames_And_Unknown_Names)
{
    fOn_First->setFocus();
    auto* frame = new TFrame_Sample(&fForm);
    frame->setObjectName(QStringLiteral("vnEdit_Direct_Frame"));
    // The first name differs from vnEdit_Direct only in case, the second matches nothing, and the
    // third belongs to the frame itself. None may move the focus or the page.
    P_Focus_Control_By_Name(&fForm, QStringLiteral("vnedit_direct"));
    P_Focus_Control_By_Name(&fForm, QStringLiteral("nowhere"));
    P_Focus_Control_By_Name(&fForm, QStringLiteral("vnEdit_Direct_Frame"));
    EXPECT_EQ(fTabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), fOn_First);
}

#include "control_focus_test.moc"
