/*
 * Drives a tab control and checks its pages, attributes, events, skin, saved order and tree menu.
 * The base fixture builds a form with one control and counts change events in fChanges, so a test
 * can tell a user's change of page from the program's. Sheets carry their attributes as text pairs
 * in the HelpKeyword property, which the static accessors read and write and the tree menu is
 * built from. Of the derived fixtures, one prepares the settings tables before the control exists,
 * the other links a tree view and a total label after it.
 */
#include "controls/page_control.h"

#include "controls/control_align.h"
#include "controls/edit.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/popup_menu.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Node_Type;

// A form holding one page control named "Options"; its change events are counted.
class Page_Control : public ::testing::Test
{
protected:
    // The form's object name and the control's name together make the key under which the tab
    // order is saved, TForm_OptionsvnPageControl_Options. Rename one of them and F_Saved must
    // change with it.
    void SetUp() override
    {
        fForm.setObjectName(QStringLiteral("TForm_Options"));
        fForm.resize(600, 400);
        fPages = new TvnPageControl(&fForm);
        fPages->P_Set_Name(QStringLiteral("Options"));
        fPages->resize(600, 400);
        fPages->P_Set_On_Change([this](QObject* xcSender) {
            EXPECT_EQ(xcSender, fPages);
            ++fChanges;
        });
    }

    // The attributes are set before addTab, so they are on the sheet when the control takes it
    // over and becomes its owner. The added " page" keeps name and title apart in the results, as
    // in General/General page.
    QWidget* F_Add_Sheet(const QString& xcName, const QString& xcHelpKeyword = QString())
    {
        auto* sheet = new QWidget;
        sheet->setObjectName(xcName);
        sheet->setProperty("HelpKeyword", xcHelpKeyword);
        fPages->addTab(sheet, xcName + QStringLiteral(" page"));
        return sheet;
    }

    void P_Add_Sheets(const QStringList& xcNames)
    {
        for (const QString& name : xcNames) {
            F_Add_Sheet(name);
        }
    }

    QString F_Current_Name() const { return fPages->currentWidget() ? fPages->currentWidget()->objectName() : QString(); }

    QWidget fForm;
    TvnPageControl* fPages = nullptr;
    int fChanges = 0;
};

// Delivers a hand-made mouse event at once, without the event queue. xcButton is the button that
// caused the event and xcButtons those held down after it: a left press is LeftButton with
// LeftButton, a move while dragging NoButton with LeftButton, the release LeftButton with
// NoButton.
void P_Send_Mouse(QWidget* xcWidget, QEvent::Type xcType, Qt::MouseButton xcButton, Qt::MouseButtons xcButtons,
                  Qt::KeyboardModifiers xcModifiers, const QPoint& xcPoint)
{
    QMouseEvent event(xcType, QPointF(xcPoint), QPointF(xcWidget->mapToGlobal(xcPoint)), xcButton, xcButtons,
                      xcModifiers);
    QApplication::sendEvent(xcWidget, &event);
}

// ---- Attributes ----

TEST_F(Page_Control, Attributes_Read_From_The_HelpKeyword_Pairs)
{
    struct TCase
    {
        QString _HelpKeyword;
        bool _Is_Hide;
        QString _Root;
        int _Root_Image;
        QString _Group;
        int _Group_Image;
    };
    // The rows hold the reading rules. A missing key gives false, an empty text or -1. Case counts
    // in the value True, so Is_Hide=true reads as false, and an image index such as abc gives -1.
    // The value is all that follows the first equals sign, so Root=A=B gives A=B, and Rooted=X is
    // not taken for a Root.
    const TCase cases[] = {
        {QString(), false, QString(), -1, QString(), -1},
        {QStringLiteral("Is_Hide=True;Root=Network;ImageIndex_for_Root=7"), true, QStringLiteral("Network"), 7,
         QString(), -1},
        {QStringLiteral("Is_Hide=true;ImageIndex_for_Root=abc;Group=Sounds;ImageIndex_for_Group=12"), false,
         QString(), -1, QStringLiteral("Sounds"), 12},
        {QStringLiteral("Root=A=B;Rooted=X"), false, QStringLiteral("A=B"), -1, QString(), -1},
    };
    QWidget* sheet = F_Add_Sheet(QStringLiteral("General"));
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._HelpKeyword.toStdString());
        sheet->setProperty("HelpKeyword", test_Case._HelpKeyword);
        EXPECT_EQ(TvnPageControl::F_Is_Hide_From_TabSheet(sheet), test_Case._Is_Hide);
        EXPECT_EQ(TvnPageControl::F_Root_From_TabSheet(sheet), test_Case._Root);
        EXPECT_EQ(TvnPageControl::F_ImageIndex_for_Root_From_TabSheet(sheet), test_Case._Root_Image);
        EXPECT_EQ(TvnPageControl::F_Group_From_TabSheet(sheet), test_Case._Group);
        EXPECT_EQ(TvnPageControl::F_ImageIndex_for_Group_From_TabSheet(sheet), test_Case._Group_Image);
    }
}

TEST_F(Page_Control, Writing_An_Attribute_Keeps_The_Other_Pairs_In_Their_Order)
{
    QWidget* sheet = F_Add_Sheet(QStringLiteral("General"), QStringLiteral("Is_Hide=True"));
    TvnPageControl::P_Root_From_TabSheet(sheet, QStringLiteral("Network"));
    EXPECT_EQ(sheet->property("HelpKeyword").toString(), QStringLiteral("Is_Hide=True;Root=Network"));

    // Writing an existing key changes its value in place. The text grows to
    // Is_Hide=True;Root=Network;ImageIndex_for_Root=4, then Is_Hide turns to False and Root to
    // Sounds, while both keep their positions.
    TvnPageControl::P_ImageIndex_for_Root_From_TabSheet(sheet, 4);
    TvnPageControl::P_Is_Hide_From_TabSheet(sheet, false);
    TvnPageControl::P_Root_From_TabSheet(sheet, QStringLiteral("Sounds"));
    EXPECT_EQ(sheet->property("HelpKeyword").toString(),
              QStringLiteral("Is_Hide=False;Root=Sounds;ImageIndex_for_Root=4"));

    // An empty value takes the pair away.
    TvnPageControl::P_Root_From_TabSheet(sheet, QString());
    // Group was never written, so taking it away must leave the text alone and add no empty Group
    // pair.
    TvnPageControl::P_Group_From_TabSheet(sheet, QString());
    EXPECT_EQ(sheet->property("HelpKeyword").toString(), QStringLiteral("Is_Hide=False;ImageIndex_for_Root=4"));
    TvnPageControl::P_Group_From_TabSheet(sheet, QStringLiteral("Alarms"));
    // An image index of -1 is stored as a pair of its own, although a missing pair also reads as
    // -1; unlike an empty text it does not take the pair away.
    TvnPageControl::P_ImageIndex_for_Group_From_TabSheet(sheet, -1);
    EXPECT_EQ(TvnPageControl::F_Group_From_TabSheet(sheet), QStringLiteral("Alarms"));
    EXPECT_EQ(sheet->property("HelpKeyword").toString(),
              QStringLiteral("Is_Hide=False;ImageIndex_for_Root=4;Group=Alarms;ImageIndex_for_Group=-1"));
}

// ---- Next and previous page ----

TEST_F(Page_Control, Next_And_Before_Pass_Over_Hidden_Tabs_And_Stop_After_One_Round)
{
    struct TCase
    {
        const char* _Name;
        QList<bool> _Visible;
        int _Start;
        bool _Is_Next;
        int _Expected;  // -1: no page answered, the start page stays
    };
    // The walk wraps at both ends. From 2 with A and C shown, next meets hidden 3, wraps and ends
    // on 0. When the current tab is the one shown tab, the full round comes back to it: the call
    // answers that page and still raises one event, whereas with all tabs hidden it answers null
    // and raises none.
    const TCase cases[] = {
        {"every tab hidden, next", {false, false, false, false}, 1, true, -1},
        {"every tab hidden, before", {false, false, false, false}, 2, false, -1},
        {"only the current tab shown", {false, true, false, false}, 1, true, 1},
        {"one other tab shown, before", {false, false, false, true}, 1, false, 3},
        {"last wraps to first", {true, true, true, true}, 3, true, 0},
        {"first wraps to last", {true, true, true, true}, 0, false, 3},
        {"hidden tabs passed over, wrapping", {true, false, true, false}, 2, true, 0},
        {"hidden tab passed over, before", {true, false, true, true}, 2, false, 0},
    };
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        // Visibility is set before the start page, because Qt moves the current index when the
        // current tab is hidden; the other way round the start could be lost.
        for (int index = 0; index < 4; ++index) {
            fPages->setTabVisible(index, test_Case._Visible.at(index));
        }
        fPages->setCurrentIndex(test_Case._Start);
        ASSERT_EQ(fPages->currentIndex(), test_Case._Start);
        fChanges = 0;

        QWidget* page = test_Case._Is_Next ? fPages->F_Next_Page() : fPages->F_Before_Page();
        if (test_Case._Expected < 0) {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(fPages->currentIndex(), test_Case._Start);
            EXPECT_EQ(fChanges, 0);
        } else {
            EXPECT_EQ(page, fPages->widget(test_Case._Expected));
            EXPECT_EQ(fPages->currentIndex(), test_Case._Expected);
            EXPECT_EQ(fChanges, 1);
        }
    }
}

TEST_F(Page_Control, Next_Page_Of_An_Empty_Control_Answers_No_Page)
{
    EXPECT_EQ(fPages->F_Next_Page(), nullptr);
    EXPECT_EQ(fPages->F_Before_Page(), nullptr);
    EXPECT_EQ(fChanges, 0);
}

// ---- Page changes by the user and by the program ----

TEST_F(Page_Control, Only_The_Users_Change_Of_Page_Raises_The_Change_Event)
{
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fForm.show();
    // Four ways for the program to change the page, each a real move: to B, to C, back to A, to C
    // again. A call that raised the event would therefore show in fChanges.
    fPages->setCurrentIndex(1);
    fPages->F_Search_n_Select(QStringLiteral("C"));
    P_Set_ActivePage_Of_TabSheet(fPages->widget(0));
    fPages->P_Set_Default_ActivePage(fPages->widget(2));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("C"));
    EXPECT_EQ(fChanges, 0);

    QTabBar* tabs = fPages->tabBar();
    // The click goes through the tab row as a user's would, on the laid-out rectangle of A while C
    // is current, so the page really changes and one event is due.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    EXPECT_EQ(F_Current_Name(), QStringLiteral("A"));
    EXPECT_EQ(fChanges, 1);
}

TEST_F(Page_Control, Ctrl_Tab_Reaches_Only_Shown_Tabs)
{
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fPages->setTabVisible(1, false);
    fPages->setCurrentIndex(0);

    QTest::keyClick(fPages, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(F_Current_Name(), QStringLiteral("C"));
    EXPECT_EQ(fChanges, 1);
    QTest::keyClick(fPages, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(F_Current_Name(), QStringLiteral("A"));
    // Qt reports Shift+Tab as Key_Backtab, so the backward step has to be sent with that key and
    // not as Key_Tab with Shift.
    QTest::keyClick(fPages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(F_Current_Name(), QStringLiteral("C"));
    EXPECT_EQ(fChanges, 3);

    // No other shown tab: the page stays and nothing is raised.
    fPages->setTabVisible(0, false);
    // C is now the one shown tab. Here the key differs from a direct F_Next_Page call, which
    // raises one event when its round ends on the page it began with: fChanges stays at 3.
    QTest::keyClick(fPages, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(F_Current_Name(), QStringLiteral("C"));
    EXPECT_EQ(fChanges, 3);
}

TEST_F(Page_Control, Hidden_Tabs_Keep_Their_Pages_Reachable_By_The_Program)
{
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fPages->setCurrentIndex(2);
    // Hiding the tabs also returns to the first page, so the earlier choice of C is lost and a
    // program that needs another page must select it afterwards.
    fPages->P_Set_Is_Hide_Tabs(true);
    EXPECT_EQ(fPages->currentIndex(), 0);
    EXPECT_TRUE(fPages->tabBar()->isHidden());
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(fPages->isTabVisible(index));
    }
    EXPECT_EQ(fPages->F_Search_n_Select(QStringLiteral("B")), 1);
    EXPECT_EQ(F_Current_Name(), QStringLiteral("B"));
    EXPECT_EQ(fPages->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("C")), fPages->widget(2));
    EXPECT_TRUE(F_Is_ActivePage_Of_Parent(fPages->widget(2)));

    fPages->P_Set_Is_Hide_Tabs(false);
    EXPECT_FALSE(fPages->tabBar()->isHidden());
    EXPECT_TRUE(fPages->isTabVisible(1));
    EXPECT_EQ(fPages->tabBar()->tabRect(1).height(), 26);
    EXPECT_EQ(fChanges, 0);

    fPages->P_Set_Is_Hide_Tab_n_Border(true);
    EXPECT_TRUE(fPages->tabBar()->isHidden());
}

TEST_F(Page_Control, A_Change_Of_Page_Runs_The_Resize_Hook_And_Focuses_The_First_Control)
{
    class TCounting_Pages : public TvnPageControl
    {
    public:
        using TvnPageControl::TvnPageControl;
        void P_Resize() override { ++fResizes; }
        int fResizes = 0;
    };
    auto* pages = new TCounting_Pages(&fForm);
    pages->resize(600, 400);
    pages->addTab(new QWidget, QStringLiteral("First"));
    auto* second = new QWidget;
    pages->addTab(second, QStringLiteral("Second"));
    // The edits lie one level down, in a group box, and the lower one is created first. Focus on
    // upper then proves that the search enters containers and goes by position, 30 before 80, not
    // by creation.
    auto* box = new TvnGroupBox(second);
    box->setGeometry(0, 0, 300, 200);
    auto* lower = new TvnEdit(box);
    lower->move(10, 80);
    auto* upper = new TvnEdit(box);
    upper->move(10, 30);
    // A widget gets the keyboard focus only in an active window, so the hasFocus checks mean
    // nothing unless this succeeds.
    ASSERT_TRUE(F_Show_Active(fForm));

    pages->F_Next_Page();
    EXPECT_EQ(pages->fResizes, 0);
    EXPECT_FALSE(upper->hasFocus());

    pages->P_Set_PageControl_Type(TEnum_PageControl_Type::pt_Window_Resize);
    pages->P_Set_Is_Auto_Focus(true);
    pages->F_Before_Page();
    pages->F_Next_Page();
    EXPECT_EQ(pages->fResizes, 2);
    EXPECT_TRUE(upper->hasFocus());
    // The window-resize type leaves out the bottom anchor, so the control's height is not tied to
    // its parent's; the normal type anchors all four sides.
    EXPECT_EQ(F_Anchors(pages), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    pages->P_Set_PageControl_Type(TEnum_PageControl_Type::pt_Normal);
    EXPECT_EQ(F_Anchors(pages), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

TEST_F(Page_Control, A_Right_Press_Activates_The_Tab_And_Opens_The_Emptied_Menu)
{
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fForm.show();
    TvnPopUpMenu* menu = fPages->aPopUp();
    ASSERT_NE(menu, nullptr);
    menu->F_Add_Menu(1, QStringLiteral("Left over"), -1, TNotifyEvent());
    QTabBar* tabs = fPages->tabBar();

    // Ctrl and Shift held: nothing beyond the tab row's own handling.
    QTest::mousePress(tabs, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, tabs->tabRect(2).center());
    EXPECT_EQ(F_Current_Name(), QStringLiteral("A"));
    EXPECT_FALSE(menu->isVisible());

    QTest::mousePress(tabs, Qt::RightButton, Qt::NoModifier, tabs->tabRect(1).center());
    EXPECT_EQ(F_Current_Name(), QStringLiteral("B"));
    EXPECT_EQ(fChanges, 0);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->F_Items().isEmpty());
    // An open popup takes the mouse and keyboard input of the application, so it is closed before
    // the next test.
    menu->close();
}

// ---- Searching and deleting ----

TEST_F(Page_Control, Searches_Take_The_Last_Match_And_Deletes_Only_Own_Sheets)
{
    // Two sheets share the name A, at 0 and 2, which separates the lookups that take the last
    // match from those that take the first.
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    fPages->widget(1)->setProperty("HelpKeyword", QStringLiteral("Root=Net"));
    fPages->setCurrentIndex(1);
    EXPECT_EQ(fPages->F_Search_n_Select(QString()), -1);
    EXPECT_EQ(fPages->F_Search_n_Select(QStringLiteral("Z")), -1);
    EXPECT_EQ(fPages->currentIndex(), 1);
    EXPECT_EQ(fPages->F_Search_n_Select(QStringLiteral("A")), 2);
    EXPECT_EQ(fPages->currentIndex(), 2);
    // Despite its name this search compares the whole HelpKeyword text and not the tab's title:
    // the title of this sheet is B page, the match is Root=Net.
    EXPECT_EQ(fPages->F_Search_n_Select_Title(QStringLiteral("Root=Net")), 1);
    EXPECT_EQ(fPages->F_Search_By_TabSheet_Name(QStringLiteral("A")), fPages->widget(2));
    EXPECT_EQ(fPages->F_Search_By_TabSheet_Name(QString()), nullptr);
    // Here the first A is taken, index 0, whereas F_Search_n_Select and F_Search_By_TabSheet_Name
    // went to index 2.
    EXPECT_EQ(fPages->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("A")), fPages->widget(0));
    EXPECT_EQ(fPages->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("Z")), nullptr);
    EXPECT_EQ(fPages->F_sList_Name(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(fPages->F_sList_HelpKeyword(), QStringList({QString(), QStringLiteral("Root=Net"), QString()}));

    TvnPageControl other(&fForm);
    // A QPointer turns null when its widget is deleted, so it can tell a page merely taken out of
    // the tabs from one destroyed.
    QPointer<QWidget> foreign = new QWidget;
    other.addTab(foreign, QStringLiteral("Foreign"));
    EXPECT_FALSE(fPages->F_Delete(foreign.data()));
    EXPECT_FALSE(fPages->F_Delete(static_cast<QWidget*>(nullptr)));
    EXPECT_FALSE(fPages->F_Delete(QString()));
    EXPECT_FALSE(foreign.isNull());

    QPointer<QWidget> first_A = fPages->widget(0);
    // Deleting by name removes the first match and destroys the sheet at once, so plain pointers
    // to it are dead afterwards. B is left at 0 and the second A at 1.
    EXPECT_TRUE(fPages->F_Delete(QStringLiteral("A")));
    EXPECT_TRUE(first_A.isNull());
    EXPECT_EQ(fPages->F_sList_Name(), QStringList({QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_TRUE(fPages->F_Delete(fPages->widget(1)));
    EXPECT_EQ(fPages->count(), 1);
}

TEST_F(Page_Control, Free_Functions_Ignore_Widgets_That_Are_No_Page)
{
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B")});
    QWidget loose;
    P_Set_ActivePage_Of_TabSheet(nullptr);
    P_Set_ActivePage_Of_TabSheet(&loose);
    EXPECT_FALSE(F_Is_ActivePage_Of_Parent(nullptr));
    EXPECT_FALSE(F_Is_ActivePage_Of_Parent(&loose));
    EXPECT_TRUE(F_Is_ActivePage_Of_Parent(fPages->widget(0)));
    P_Set_ActivePage_Of_TabSheet(fPages->widget(1));
    EXPECT_TRUE(F_Is_ActivePage_Of_Parent(fPages->widget(1)));
    EXPECT_FALSE(F_Is_ActivePage_Of_Parent(fPages->widget(0)));
}

// ---- Skins ----

TEST_F(Page_Control, The_Skin_Colours_The_Control_And_Every_Sheet)
{
    // One sheet is added before the skin is set and one after, so both recolouring existing pages
    // and colouring a new one are covered.
    QWidget* before = F_Add_Sheet(QStringLiteral("A"));
    EXPECT_EQ(before->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(before->palette().color(QPalette::WindowText), QColor(Qt::black));

    fPages->setProperty("Program_Skin", QVariant::fromValue(TEnum_Program_Skin::ps_Dark_Night));
    EXPECT_EQ(fPages->aProgram_Skin(), TEnum_Program_Skin::ps_Dark_Night);
    QWidget* after = F_Add_Sheet(QStringLiteral("B"));
    for (const QWidget* widget : {static_cast<QWidget*>(fPages), before, after}) {
        EXPECT_EQ(widget->palette().color(QPalette::Window), QColor(0x33, 0x33, 0x33));
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    EXPECT_TRUE(fPages->styleSheet().contains(QStringLiteral("#414141")));
}

// ---- Saved tab order ----

class Page_Control_Order : public Page_Control
{
protected:
    // The order matters: the temporary folder comes first so that the tables are created in it,
    // and the control comes last so that the settings it reads and writes have a place to go.
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        Page_Control::SetUp();
    }

    // Presses on the active tab with Alt held, moves past the drag threshold and lets go on the target tab.
    void P_Drag_Active_Tab_To(int xcTarget)
    {
        QTabBar* tabs = fPages->tabBar();
        const QPoint start = tabs->tabRect(fPages->currentIndex()).center();
        const QPoint target = tabs->tabRect(xcTarget).center();
        P_Send_Mouse(tabs, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier, start);
        P_Send_Mouse(tabs, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::AltModifier, target);
        P_Send_Mouse(tabs, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::AltModifier, target);
    }

    // Reads the stored order under the key made from form and control name. The default is an
    // empty text, so nothing saved yet shows as an empty result.
    static QString F_Saved()
    {
        return F_Read_Component_String(QStringLiteral("TForm_OptionsvnPageControl_Options"),
                                       QStringLiteral("_Page_Orders"), QString());
    }
};

TEST_F(Page_Control_Order, A_Dropped_Tab_Order_Is_Saved_And_Applied_By_A_New_Control)
{
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fForm.show();
    QObject* dropped = nullptr;
    fPages->P_Set_On_DragDrop([&dropped](QObject* xcSheet) { dropped = xcSheet; });

    // Without dragging switched on a drag moves nothing.
    fPages->setCurrentIndex(2);
    P_Drag_Active_Tab_To(0);
    EXPECT_EQ(fPages->F_sList_Name(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(F_Saved(), QString());

    // Switching dragging on goes to the first page, even with no order saved, so C has to be
    // selected again before the drag.
    fPages->P_Set_Is_DragDrop(true);
    EXPECT_EQ(fPages->currentIndex(), 0);
    fPages->setCurrentIndex(2);
    P_Drag_Active_Tab_To(0);
    EXPECT_EQ(fPages->F_sList_Name(), QStringList({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    // The handler gets the moved sheet. By now it stands at index 0, so widget(0) is C; the page
    // stays current through the move.
    EXPECT_EQ(dropped, fPages->widget(0));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("C"));
    EXPECT_EQ(F_Saved(), QStringLiteral("C[::]A[::]B"));

    // A new control of the same form and name, with one more sheet, reads the order back.
    delete fPages;
    fPages = new TvnPageControl(&fForm);
    fPages->P_Set_Name(QStringLiteral("Options"));
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    fPages->setCurrentIndex(3);
    // Passing false must not apply the saved order; switching dragging on does. C, A and B then
    // take places 0 to 2, and D, unknown to the saved order, stays behind them.
    fPages->P_Set_Is_DragDrop(false);
    EXPECT_EQ(fPages->F_sList_Name().first(), QStringLiteral("A"));
    fPages->P_Set_Is_DragDrop(true);
    EXPECT_EQ(fPages->F_sList_Name(),
              QStringList({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    EXPECT_EQ(fPages->currentIndex(), 0);
}

TEST_F(Page_Control_Order, A_Saved_Order_Skips_Missing_Sheets_And_Clamps_To_The_Last_Page)
{
    // The saved list names two sheets that do not exist, which puts B at place 2 and A at place 3
    // although the last tab has index 1. Clamped to 1, B stays where it is and A then moves to the
    // end, which gives B, A.
    P_Write_Component_String(QStringLiteral("TForm_OptionsvnPageControl_Options"), QStringLiteral("_Page_Orders"),
                             QStringLiteral("Gone[::]Lost[::]B[::]A"));
    P_Add_Sheets({QStringLiteral("A"), QStringLiteral("B")});
    fPages->P_Set_Is_DragDrop(true);
    EXPECT_EQ(fPages->F_sList_Name(), QStringList({QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(fChanges, 0);
}

// ---- The tree menu ----

class Page_Control_Tree : public Page_Control
{
protected:
    // The base setup must run first, since it creates the control the tree is linked to. The
    // label's title is the text to which a fill adds its count.
    void SetUp() override
    {
        Page_Control::SetUp();
        fTree = new TvnTreeView(&fForm);
        fTree->P_Set_Name(QStringLiteral("Menu"));
        fPages->P_Set_Target_vnTreeView(fTree);
        // A label stands beside its owner, on the owner's parent: owned by the tree, it is the form's child.
        fTotal = new TvnLabel(fTree);
        fTotal->P_Set_Title(QStringLiteral("Menu"));
    }

    // Each node as "name/alias" indented by two blanks a level, in tree order.
    QStringList F_Tree_Lines() const
    {
        // A root made from an attribute has the same name and alias, Basic/Basic, while a sheet's
        // node shows its object name and its tab text.
        QStringList lines;
        for (const TvnTreeNode* node : fTree->F_Nodes()) {
            lines.append(QString(node->F_Level() * 2, QLatin1Char(' ')) + node->aData()->_Name + QLatin1Char('/')
                         + node->aData()->_Alias);
        }
        return lines;
    }

    QString F_Selected_Name() const { return fTree->F_Selected() ? fTree->F_Selected()->aData()->_Name : QString(); }

    TvnTreeView* fTree = nullptr;
    TvnLabel* fTotal = nullptr;
};

TEST_F(Page_Control_Tree, Sheets_Without_Roots_Fill_The_Top_Level_And_Leave_Out_Hidden_Ones)
{
    F_Add_Sheet(QStringLiteral("General"));
    F_Add_Sheet(QStringLiteral("Secret"), QStringLiteral("Is_Hide=True"));
    QWidget* sound = F_Add_Sheet(QStringLiteral("Sound"), QStringLiteral("Is_Hide=False"));
    sound->setProperty("ImageIndex", 5);
    fPages->setCurrentIndex(2);
    fPages->P_Fill_For_vnTreeView(fTotal);

    EXPECT_EQ(F_Tree_Lines(), QStringList({QStringLiteral("General/General page"), QStringLiteral("Sound/Sound page")}));
    EXPECT_EQ(fTree->F_Nodes().at(1)->aImageIndex(), 5);
    EXPECT_EQ(F_Node_Type(fTree->F_Nodes().at(1)), nt_Root);
    EXPECT_TRUE(fTree->aIs_Item_Multi_Exist());
    EXPECT_TRUE(fTree->aIs_Use_Last_Select());
    EXPECT_TRUE(fTree->aIs_Show_Alias());
    EXPECT_FALSE(fTree->isHidden());
    // The count covers the two listed sheets and not the hidden one; the text ends in a blank.
    EXPECT_EQ(fTotal->text(), QStringLiteral("Menu (2) "));
    // The first node is selected and its page follows.
    EXPECT_EQ(F_Selected_Name(), QStringLiteral("General"));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("General"));
    EXPECT_EQ(fChanges, 0);
}

TEST_F(Page_Control_Tree, Sheets_Are_Listed_Under_Their_Roots_And_Pages_Follow_The_Nodes)
{
    F_Add_Sheet(QStringLiteral("General"), QStringLiteral("Root=Basic;ImageIndex_for_Root=3"));
    F_Add_Sheet(QStringLiteral("Network"), QStringLiteral("Root=Basic;ImageIndex_for_Root=3"));
    F_Add_Sheet(QStringLiteral("Plain"));
    F_Add_Sheet(QStringLiteral("Sound"), QStringLiteral("Root=Extra;ImageIndex_for_Root=x"));
    fPages->P_Set_Control_For_Show_Total(fTotal);
    fPages->setCurrentIndex(2);
    fPages->P_Fill_For_vnTreeView();

    // Roots come out once, with their sheets below. Plain has no root and lands behind both,
    // although it was added before Sound.
    EXPECT_EQ(F_Tree_Lines(),
              QStringList({QStringLiteral("Basic/Basic"), QStringLiteral("  General/General page"),
                           QStringLiteral("  Network/Network page"), QStringLiteral("Extra/Extra"),
                           QStringLiteral("  Sound/Sound page"), QStringLiteral("Plain/Plain page")}));
    EXPECT_EQ(fTree->F_Nodes().at(0)->aImageIndex(), 3);
    EXPECT_EQ(fTree->F_Nodes().at(3)->aImageIndex(), -1);
    EXPECT_EQ(F_Node_Type(fTree->F_Nodes().at(1)), nt_Item);
    EXPECT_EQ(fTotal->text(), QStringLiteral("Menu (4) "));
    // The tree had roots: the node at index 1 (the first sheet) is selected.
    EXPECT_EQ(F_Selected_Name(), QStringLiteral("General"));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("General"));

    // Node -> page: a root with no page of its name leaves the page as it is.
    fTree->P_Select_n_Scroll(fTree->F_Search_on_Data(QStringLiteral("Sound")));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("Sound"));
    fTree->P_Select_n_Scroll(fTree->F_Search_on_Root(QStringLiteral("Extra")));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("Sound"));
    // Page -> node.
    fPages->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("Network"));
    EXPECT_EQ(F_Selected_Name(), QStringLiteral("Network"));
    EXPECT_EQ(F_Current_Name(), QStringLiteral("Network"));
    EXPECT_EQ(fChanges, 0);
}

TEST_F(Page_Control_Tree, A_Group_Is_Added_Only_Where_The_Tree_Allows_It)
{
    F_Add_Sheet(QStringLiteral("General"), QStringLiteral("Group=Misc;ImageIndex_for_Group=2"));
    fPages->P_Fill_For_vnTreeView(fTotal);
    // Nothing selected in an empty tree: the group is refused silently, the sheet still listed.
    EXPECT_EQ(F_Tree_Lines(), QStringList({QStringLiteral("General/General page")}));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Page_Control_Tree, Next_Page_Selects_The_Node_At_The_Page_Index_When_There_Is_One)
{
    // Page and node indexes part here: the pages are A, Hidden and C at 0 to 2, the nodes A and C
    // at 0 and 1. Is_Hide keeps a sheet out of the tree but leaves its tab in the walk.
    F_Add_Sheet(QStringLiteral("A"));
    F_Add_Sheet(QStringLiteral("Hidden"), QStringLiteral("Is_Hide=True"));
    F_Add_Sheet(QStringLiteral("C"));
    fPages->P_Fill_For_vnTreeView(fTotal);
    ASSERT_EQ(fTree->F_Nodes().size(), 2);
    ASSERT_EQ(F_Selected_Name(), QStringLiteral("A"));

    // Page 2 has no node at index 2: the selection stays.
    EXPECT_EQ(fPages->F_Before_Page(), fPages->widget(2));
    EXPECT_EQ(F_Selected_Name(), QStringLiteral("A"));
    // Page 0 selects node 0.
    fTree->P_Select_n_Scroll(fTree->F_Nodes().at(1));
    EXPECT_EQ(fPages->F_Next_Page(), fPages->widget(0));
    EXPECT_EQ(F_Selected_Name(), QStringLiteral("A"));
    // Page 1 selects node 1 ("C"), whose page then becomes the active one.
    EXPECT_EQ(fPages->F_Next_Page(), fPages->widget(2));
    EXPECT_EQ(F_Selected_Name(), QStringLiteral("C"));
    // Three calls, three events: the extra move from Hidden to C, made by the node selection, is
    // not counted.
    EXPECT_EQ(fChanges, 3);
}

}  // namespace
