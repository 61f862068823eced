/*
 * Tests the basis of the status bar: the panel collection, layout, the four panel styles,
 * painting, mouse events and hints. The fixture places a bar 300 by 20 at the bottom of a form,
 * and most tests add panels and then read bounds from the view info or pixels from a rendered
 * image. Widths are worked out from a content area starting at 1, a 2-pixel frame allowance per
 * styled panel and a 2-pixel separator between neighbours. Key states come from a fake, so results
 * do not depend on the real keyboard.
 */
#include "controls/image_list.h"
#include "core/errors.h"
#include "windows/statusbar/keyboard_key_state.h"
#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_container_panel_style.h"
#include "windows/statusbar/status_bar_keyboard_state_panel_style.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panel_style_registry.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_state_indicator_panel_style.h"
#include "windows/statusbar/status_bar_text_panel_style.h"
#include "windows/statusbar/status_bar_view_info.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form 300 pixels wide with a bar at its bottom; fixed-size unless asked to be sizeable (no grip then).
struct TStatusBar_Fixture : ::testing::Test
{
    // The form owns the bar made in P_Make and deletes it when the fixture ends.
    QWidget fForm;
    TvnCustom_StatusBar* fBar = nullptr;

    // Must run before any other helper, since fBar is null until then. It is not in SetUp because
    // each test chooses whether the form can be resized.
    void P_Make(bool xcIs_Sizeable = false)
    {
        if (xcIs_Sizeable)
            fForm.resize(300, 100);
        else
            fForm.setFixedSize(300, 100);
        fBar = new TvnCustom_StatusBar(&fForm);
        fBar->setGeometry(0, 80, 300, 20);
    }

    // xcWidth is the panel's own width; with a style, layout adds 2, so 100 takes up 102. A panel
    // that is not fixed takes the spare room instead of the last one.
    TvnStatusBar_Panel* F_Add_Panel(int xcWidth, bool xcIs_Fixed = true)
    {
        TvnStatusBar_Panel* lPanel = fBar->Panels()->Add();
        lPanel->setWidth(xcWidth);
        lPanel->setFixed(xcIs_Fixed);
        return lPanel;
    }

    QRect F_Bounds(const TvnStatusBar_Panel* xcPanel) const
    {
        const TvnStatusBar_PanelViewInfo* lInfo = fBar->ViewInfo()->FindPanelViewInfo(xcPanel);
        // A hidden panel has no view info and yields an empty rectangle.
        return lInfo ? lInfo->Bounds() : QRect();
    }

    QImage F_Render() const
    {
        QImage lImage(fBar->size(), QImage::Format_ARGB32);
        // Magenta marks every pixel the bar fails to paint, so a gap cannot pass for a bar colour.
        lImage.fill(Qt::magenta);
        fBar->render(&lImage);
        return lImage;
    }
};

// Allows a difference of 2 per channel, because a gradient's end rows need not match its end
// colours exactly.
bool F_Is_Near(const QColor& xcColor, const QColor& xcExpected)
{
    return qAbs(xcColor.red() - xcExpected.red()) <= 2 && qAbs(xcColor.green() - xcExpected.green()) <= 2 &&
           qAbs(xcColor.blue() - xcExpected.blue()) <= 2;
}

// Key states as the test sets them.
class TFake_Key_State : public IKeyboard_Key_State
{
public:
    // Installing is global, so one fake should exist at a time. The destructor removes it before
    // its map goes away.
    TFake_Key_State() { P_Install_Keyboard_Key_State(this); }
    ~TFake_Key_State() override { P_Install_Keyboard_Key_State(nullptr); }
    // A key that the test has not set reads as 0, which means not toggled.
    quint16 F_Key_State(int xcKey_Code) override { return fStates.value(xcKey_Code, 0); }
    QMap<int, quint16> fStates;
};

} // namespace

TEST_F(TStatusBar_Fixture, A_New_Bar_Has_The_Documented_Defaults)
{
    P_Make();
    // A separate bar is needed here, because P_Make gives fBar its height explicitly.
    EXPECT_EQ(TvnCustom_StatusBar().height(), 20);
    EXPECT_TRUE(fBar->SizeGrip());
    EXPECT_EQ(fBar->Color(), clBtnFace);
    EXPECT_EQ(fBar->Painter(), F_Office11_Painter());
    // One pixel is left free on each side: 300 by 20 becomes 298 by 18.
    EXPECT_EQ(fBar->F_Content_Rect(), QRect(1, 1, 298, 18));
    // Negative border widths are raised to 0.
    fBar->setBorderWidth(-4);
    EXPECT_EQ(fBar->BorderWidth(), 0);

    TvnStatusBar_Panel* lPanel = fBar->Panels()->Add();
    EXPECT_EQ(lPanel->Panel_Style_ClassName(), "TvnStatusBar_Text_Panel_Style");
    EXPECT_EQ(lPanel->Width(), 50);
    EXPECT_EQ(lPanel->MinWidth(), 20);
    EXPECT_TRUE(lPanel->Fixed());
    EXPECT_EQ(lPanel->Bevel(), TvnStatusBar_PanelBevel::dxpbLowered);
    EXPECT_EQ(lPanel->StatusBarControl(), fBar);
}

TEST_F(TStatusBar_Fixture, Three_Fixed_Panels_Lay_Out_With_The_Last_Stretching)
{
    P_Make();
    TvnStatusBar_Panel* lFirst = F_Add_Panel(100);
    TvnStatusBar_Panel* lSecond = F_Add_Panel(40);
    TvnStatusBar_Panel* lThird = F_Add_Panel(40);
    EXPECT_FALSE(fBar->IsSizeGripVisible());
    // The first panel spans 1 to 102 and a separator takes 103 and 104, so the second starts at
    // 105. It is 42 wide, which puts the third at 105 + 42 + 2 = 149.
    EXPECT_EQ(F_Bounds(lFirst), QRect(1, 1, 102, 18));
    EXPECT_EQ(F_Bounds(lSecond), QRect(105, 1, 42, 18));
    // All panels are fixed, so the last one stretches instead: 149 + 152 = 301, the same right
    // edge as below with 105 + 196.
    EXPECT_EQ(F_Bounds(lThird), QRect(149, 1, 152, 18));

    // Hiding the middle panel also removes its separator, and the third moves into its place at
    // 105.
    lSecond->setVisible(false);
    EXPECT_EQ(fBar->ViewInfo()->PanelCount(), 2);
    EXPECT_EQ(F_Bounds(lThird), QRect(105, 1, 196, 18));
}

TEST_F(TStatusBar_Fixture, The_Grip_Widens_The_Last_Panel_Of_The_Collection_By_16)
{
    P_Make(true);
    // This panel is not fixed and absorbs the spare room, so the last one keeps its natural width
    // and the 16 pixels of the grip become measurable.
    F_Add_Panel(100, false);
    TvnStatusBar_Panel* lLast = F_Add_Panel(40);
    ASSERT_TRUE(fBar->IsSizeGripVisible());
    EXPECT_EQ(lLast->LayoutWidth(), 42 + 16);
    EXPECT_EQ(F_Bounds(lLast).width(), 58);
    // Without the grip the width falls back from 58 to 40 + 2 = 42.
    fBar->setSizeGrip(false);
    EXPECT_EQ(F_Bounds(lLast).width(), 42);

    fBar->setSizeGrip(true);
    // A maximized form cannot be dragged by its corner, so the grip disappears although SizeGrip
    // is on.
    fForm.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(fBar->IsSizeGripVisible());
}

TEST_F(TStatusBar_Fixture, Insert_Clamps_Its_Index_And_Outside_Indexes_Are_Skipped)
{
    P_Make();
    TvnStatusBar_Panels* lPanels = fBar->Panels();
    TvnStatusBar_Panel* lA = lPanels->Add();
    // -5 is raised to 0, so the new panel goes to the front.
    TvnStatusBar_Panel* lFront = lPanels->Insert(-5);
    // With two panels present, the index 5 is lowered to 2, the end of the collection.
    TvnStatusBar_Panel* lBack = lPanels->Insert(lPanels->Count() + 3);
    EXPECT_EQ(lPanels->Items(0), lFront);
    EXPECT_EQ(lPanels->Items(1), lA);
    EXPECT_EQ(lPanels->Items(2), lBack);
    EXPECT_EQ(lBack->Panel_Style_ClassName(), "TvnStatusBar_Text_Panel_Style");

    EXPECT_EQ(lPanels->Items(3), nullptr);
    EXPECT_EQ(lPanels->Items(-1), nullptr);
    // Both calls name places that do not exist and must leave the three panels as they are.
    lPanels->Delete(7);
    lPanels->setItems(9, *lA);
    EXPECT_EQ(lPanels->Count(), 3);
    // Removes lA, so lBack moves from index 2 to 1. Indexes kept across a delete are no longer
    // valid.
    lPanels->Delete(1);
    EXPECT_EQ(lPanels->Count(), 2);
    EXPECT_EQ(lPanels->Items(1), lBack);
}

TEST_F(TStatusBar_Fixture, Width_And_MinWidth_Hold_Each_Other)
{
    P_Make();
    TvnStatusBar_Panel* lPanel = fBar->Panels()->Add();
    lPanel->setMinWidth(30);
    // The width cannot go below the minimum, so 10 becomes 30.
    lPanel->setWidth(10);
    EXPECT_EQ(lPanel->Width(), 30);
    lPanel->setWidth(60);
    // The rule also works the other way: raising the minimum to 80 pulls the width of 60 up with
    // it.
    lPanel->setMinWidth(80);
    EXPECT_EQ(lPanel->Width(), 80);
    lPanel->setMinWidth(-3);
    EXPECT_EQ(lPanel->MinWidth(), 0);
}

TEST_F(TStatusBar_Fixture, A_Panel_With_An_Unknown_Style_Name_Has_No_Style_And_No_Allowance)
{
    P_Make();
    TvnStatusBar_Panel* lPanel = F_Add_Panel(100, false);
    F_Add_Panel(40);
    // An unknown name does not keep the old style but leaves the panel with none, and the name
    // then reads as empty.
    lPanel->setPanel_Style_ClassName("TNo_Such_Style");
    EXPECT_EQ(lPanel->Panel_Style(), nullptr);
    EXPECT_EQ(lPanel->Panel_Style_ClassName(), "");
    // The 2-pixel allowance comes from the style, so a panel without one takes exactly its own
    // 100.
    EXPECT_EQ(lPanel->LayoutWidth(), 100);
    EXPECT_NO_THROW(F_Render());

    // A panel that lost its style can be given a registered one again.
    lPanel->setPanel_Style_ClassName("TvnStatusBar_Keyboard_State_Panel_Style");
    EXPECT_NE(dynamic_cast<TvnStatusBar_Keyboard_State_Panel_Style*>(lPanel->Panel_Style()), nullptr);
    EXPECT_EQ(F_Registered_Panel_Styles().size(), 4);
    EXPECT_EQ(F_Registered_Panel_Styles()[1]._Display_Name, "Container Panel");
}

TEST_F(TStatusBar_Fixture, A_Container_Covers_Its_Panel_Inside_The_Frame_And_Its_Control_Fills_It)
{
    // Both bevels must give the same container position, so the 1-pixel inset stays even when no
    // frame is drawn.
    for (const TvnStatusBar_PanelBevel lBevel :
         {TvnStatusBar_PanelBevel::dxpbLowered, TvnStatusBar_PanelBevel::dxpbNone}) {
        QWidget lForm;
        lForm.setFixedSize(300, 100);
        auto* lBar = new TvnCustom_StatusBar(&lForm);
        lBar->setGeometry(0, 80, 300, 20);
        // This panel takes 62 pixels from 1, so the next one starts at 1 + 62 + 2 = 65.
        lBar->Panels()->Add()->setWidth(60);
        TvnStatusBar_Panel* lPanel = lBar->Panels()->Add();
        lPanel->setBevel(lBevel);
        lPanel->setPanel_Style_Class(TvnStatusBar_Container_Panel_Style::ClassRef());
        lPanel->setWidth(100);
        lPanel->setFixed(false);
        auto* lStyle = dynamic_cast<TvnStatusBar_Container_Panel_Style*>(lPanel->Panel_Style());
        ASSERT_NE(lStyle, nullptr);
        TvnStatusBar_Container_Control* lContainer = lStyle->Container();
        ASSERT_NE(lContainer, nullptr);
        EXPECT_EQ(lContainer->parentWidget(), lBar);

        lForm.show();
        auto* lControl = new QWidget(lContainer);
        // The odd geometry is chosen to be overruled: the container has to stretch the control
        // over its whole area.
        lControl->setGeometry(5, 5, 10, 3);
        lControl->show();
        const QRect lBounds = lBar->ViewInfo()->FindPanelViewInfo(lPanel)->Bounds();
        // The panel is not fixed and takes the rest: 65 + 236 = 301. The container then lies at
        // (66, 2) with 234 by 16 pixels.
        EXPECT_EQ(lBounds, QRect(65, 1, 236, 18));
        EXPECT_EQ(lContainer->geometry(), lBounds.adjusted(1, 1, -1, -1));
        EXPECT_EQ(lControl->geometry(), QRect(QPoint(0, 0), lContainer->size()));

        // The container is a real child widget of the bar, so it would stay on screen if hiding
        // the panel did not hide it too.
        lPanel->setVisible(false);
        EXPECT_TRUE(lContainer->isHidden());
    }
}

TEST_F(TStatusBar_Fixture, A_Container_Freed_Elsewhere_Leaves_The_Panel_Without_Style_In_Its_Place)
{
    P_Make();
    TvnStatusBar_Panel* lPanel = F_Add_Panel(80);
    lPanel->setPanel_Style_Class(TvnStatusBar_Container_Panel_Style::ClassRef());
    F_Add_Panel(40);
    const QRect lBounds = F_Bounds(lPanel);
    // QPointer turns null when its object is deleted, which lets the test ask about the child
    // after its parent is gone.
    QPointer<QWidget> lChild = new QWidget(static_cast<TvnStatusBar_Container_Panel_Style*>(lPanel->Panel_Style())
                                               ->Container());
    // Deletes the container behind the panel's back. The panel has to drop its style, or it would
    // keep a pointer to freed memory, but it stays in the collection at the same left edge.
    delete static_cast<TvnStatusBar_Container_Panel_Style*>(lPanel->Panel_Style())->Container();
    EXPECT_TRUE(lChild.isNull());
    EXPECT_EQ(lPanel->Panel_Style(), nullptr);
    EXPECT_EQ(lPanel->Panel_Style_Class(), nullptr);
    EXPECT_EQ(F_Bounds(lPanel).left(), lBounds.left());
    EXPECT_NO_THROW(F_Render());

    // Changing the style class frees the container and the controls in it.
    lPanel->setPanel_Style_Class(TvnStatusBar_Container_Panel_Style::ClassRef());
    // Tracks the new container, so its deletion by the style change below can be seen.
    QPointer<TvnStatusBar_Container_Control> lContainer =
        static_cast<TvnStatusBar_Container_Panel_Style*>(lPanel->Panel_Style())->Container();
    lPanel->setPanel_Style_Class(TvnStatusBar_Text_Panel_Style::ClassRef());
    EXPECT_TRUE(lContainer.isNull());
}

TEST_F(TStatusBar_Fixture, A_Keyboard_State_Panel_Shows_The_Key_Captions_By_State)
{
    // The fake must be installed before the style reads any key, so that the captions start from
    // known states.
    TFake_Key_State lKeys;
    P_Make();
    TvnStatusBar_Panel* lPanel = fBar->Panels()->Add();
    lPanel->setPanel_Style_Class(TvnStatusBar_Keyboard_State_Panel_Style::ClassRef());
    auto* lStyle = static_cast<TvnStatusBar_Keyboard_State_Panel_Style*>(lPanel->Panel_Style());
    EXPECT_EQ(lStyle->F_Caption(TvnStatusBar_KeyboardState::dxksCapsLock), "CAPS");
    EXPECT_EQ(lStyle->F_Caption(TvnStatusBar_KeyboardState::dxksInsert), "INS");
    // With the key toggled the caption is OVR; untoggled it is INS.
    lKeys.fStates[VK_INSERT] = 1;
    EXPECT_EQ(lStyle->F_Caption(TvnStatusBar_KeyboardState::dxksInsert), "OVR");
    // Only the low byte counts as toggled.
    lKeys.fStates[VK_INSERT] = 0xFF80;
    // 0xFF80 has bits 7 to 15 set and bit 0 clear, and the caption is back to INS, while the value
    // 1 above gave OVR.
    EXPECT_EQ(lStyle->F_Caption(TvnStatusBar_KeyboardState::dxksInsert), "INS");

    // The width follows the captions: four cells of caption + 4 + 2 and three separators of 2.
    const QFontMetrics lMetrics(lStyle->Font());
    int lExpected = 3 * 2;
    for (const char* lCaption : {"CAPS", "NUM", "SCRL", "OVR"})
        lExpected += lMetrics.horizontalAdvance(lCaption) + 4 + 2;
    // The Insert cell is as wide as the wider of its two captions, so toggling the key does not
    // shift the layout. The loop has already counted OVR; this adds the difference if INS is
    // wider.
    lExpected += std::max(lMetrics.horizontalAdvance("INS"), lMetrics.horizontalAdvance("OVR")) -
                 lMetrics.horizontalAdvance("OVR");
    EXPECT_EQ(lPanel->Width(), lExpected);
    // The style decides the width: the panel's own Width and Fixed do not count.
    lPanel->setFixed(false);
    lPanel->setWidth(500);
    EXPECT_TRUE(lPanel->Fixed());
    EXPECT_EQ(lPanel->Width(), lExpected);

    // With no key cells left the width is 50, as for a new panel, and not the 500 set above.
    lStyle->setKeyboardStates({});
    EXPECT_EQ(lPanel->Width(), 50);
}

TEST_F(TStatusBar_Fixture, The_Key_Notifier_Relays_Out_On_A_Change_And_Unwatches_One_Key)
{
    TFake_Key_State lKeys;
    int lChanges = 0;
    // The callback stands in for the bar and counts how often a new layout would be asked for.
    TvnStatusBar_KeyboardStateNotifier lNotifier([&lChanges] { ++lChanges; });
    for (int lCode : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
        lNotifier.SubScribeKey(lCode);
    // Subscribing records the current state of each key, so a check with nothing changed stays
    // silent.
    lNotifier.P_Check_Keys();
    EXPECT_EQ(lChanges, 0);
    // Takes out the middle key; the other two keep their order.
    lNotifier.UnSubScribeKey(VK_NUMLOCK);
    ASSERT_EQ(lNotifier.Keys().size(), 2u);
    EXPECT_EQ(lNotifier.Keys()[0].FKeyCode, VK_CAPITAL);
    EXPECT_EQ(lNotifier.Keys()[1].FKeyCode, VK_SCROLL);
    lKeys.fStates[VK_SCROLL] = 1;
    lNotifier.P_Check_Keys();
    EXPECT_EQ(lChanges, 1);
    // This key is no longer watched, so its change is not reported. The count staying at 1 also
    // shows that the new state of VK_SCROLL was remembered and is not reported twice.
    lKeys.fStates[VK_NUMLOCK] = 1;
    lNotifier.P_Check_Keys();
    EXPECT_EQ(lChanges, 1);
}

TEST_F(TStatusBar_Fixture, A_State_Indicator_Panel_Is_As_Wide_As_Its_Lamps)
{
    P_Make();
    TvnStatusBar_Panel* lPanel = fBar->Panels()->Add();
    lPanel->setPanel_Style_Class(TvnStatusBar_State_Indicator_Panel_Style::ClassRef());
    auto* lStyle = static_cast<TvnStatusBar_State_Indicator_Panel_Style*>(lPanel->Panel_Style());
    // Without lamps the width is 20.
    EXPECT_EQ(lPanel->Width(), 20);
    lStyle->Indicators()->Add()->setIndicatorType(TvnStatusBar_StateIndicatorType::sitGreen);
    lStyle->Indicators()->Add()->setVisible(false);
    const int lLamp = F_State_Indicator_Picture(TvnStatusBar_StateIndicatorType::sitGreen).width();
    // One visible lamp takes its picture width plus 4, then 4 and 2 are added for the panel. The
    // hidden second lamp adds nothing.
    EXPECT_EQ(lPanel->Width(), 4 + lLamp + 4 + 2);
    // The index 99 is lowered to 2, the end, since hidden lamps count as items too.
    TvnStatusBar_StateIndicatorItem* lInserted = lStyle->Indicators()->Insert(99);
    EXPECT_EQ(lStyle->Indicators()->Items(2), lInserted);
}

TEST_F(TStatusBar_Fixture, Every_Style_Paints_Into_An_Image)
{
    TFake_Key_State lKeys;
    lKeys.fStates[VK_CAPITAL] = 1;
    // A resizable form brings the size grip into the painting as well.
    P_Make(true);
    TvnImageList lImages({"document-open", "edit-copy"});
    fBar->setImages(&lImages);
    TvnStatusBar_Panel* lText = F_Add_Panel(60);
    // The text is far too long for 60 pixels, so the shortening code has to run.
    lText->setText("Ready and waiting for a very long time indeed");
    auto* lText_Style = static_cast<TvnStatusBar_Text_Panel_Style*>(lText->Panel_Style());
    lText_Style->setImageIndex(1);
    lText_Style->setEllipsisType(TvnStatusBar_EllipsisType::dxetTruncate);
    F_Add_Panel(40)->setPanel_Style_Class(TvnStatusBar_Container_Panel_Style::ClassRef());
    F_Add_Panel(40)->setPanel_Style_Class(TvnStatusBar_Keyboard_State_Panel_Style::ClassRef());
    TvnStatusBar_Panel* lLamps = F_Add_Panel(40);
    lLamps->setPanel_Style_Class(TvnStatusBar_State_Indicator_Panel_Style::ClassRef());
    static_cast<TvnStatusBar_State_Indicator_Panel_Style*>(lLamps->Panel_Style())->Indicators()->Add();
    // A panel without a style is painted too and must not break the loop over the panels.
    F_Add_Panel(40)->setPanel_Style_Class(nullptr);

    const QImage lImage = F_Render();
    // The gradient runs from the light colour at the top to the dark one at the bottom.
    EXPECT_TRUE(F_Is_Near(lImage.pixelColor(150, 0), F_Office11_Light_Color()));
    EXPECT_TRUE(F_Is_Near(lImage.pixelColor(150, 19), F_Office11_Dark_Color()));
    // A lowered text panel has its frame; the 2-pixel gap after it shows the gradient, no separator line.
    const QRect lBounds = F_Bounds(lText);
    EXPECT_EQ(lImage.pixelColor(lBounds.left(), 10).rgb(), F_Office11_Panel_Frame_Color().rgb());
    // right() is the panel's last column, so one further is the first column of the gap.
    EXPECT_NE(lImage.pixelColor(lBounds.right() + 1, 10).rgb(), F_Office11_Panel_Frame_Color().rgb());

    // The disabled state is painted separately and has to work for all styles.
    fBar->setEnabled(false);
    EXPECT_NO_THROW(F_Render());
    // The list holds two images, so index 2 is just past its end. Painting has to put up with it.
    lText_Style->setImageIndex(2);
    lText_Style->setEllipsisType(TvnStatusBar_EllipsisType::dxetSmartPath);
    EXPECT_NO_THROW(F_Render());
}

TEST_F(TStatusBar_Fixture, Frames_Follow_The_Bevel_And_Owner_Drawing_Can_Replace_The_Content)
{
    P_Make();
    TvnStatusBar_Panel* lPanel = F_Add_Panel(100);
    // As the last panel this one does the stretching, which leaves the tested panel at its fixed
    // 102 pixels.
    F_Add_Panel(40);
    lPanel->setBevel(TvnStatusBar_PanelBevel::dxpbNone);
    const QRect lBounds = F_Bounds(lPanel);
    // Without a bevel the left column shows no frame colour; with the raised bevel below it does.
    EXPECT_NE(F_Render().pixelColor(lBounds.left(), 10).rgb(), F_Office11_Panel_Frame_Color().rgb());
    lPanel->setBevel(TvnStatusBar_PanelBevel::dxpbRaised);
    EXPECT_EQ(F_Render().pixelColor(lBounds.left(), 10).rgb(), F_Office11_Panel_Frame_Color().rgb());

    QRect lDrawn;
    lPanel->setText("never drawn");
    // The handler receives the area inside the frame. Setting xvDone to true tells the bar that
    // the content is finished, so the text is not drawn over the red.
    lPanel->setOnDrawPanel([&lDrawn](TvnStatusBar_Panel*, QPainter& xvCanvas, const QRect& xcRect, bool& xvDone) {
        lDrawn = xcRect;
        xvCanvas.fillRect(xcRect, Qt::red);
        xvDone = true;
    });
    const QImage lImage = F_Render();
    // The bounds (1, 1, 102, 18) shrink to (2, 2, 100, 16), so the handler cannot paint over the
    // frame by filling its rectangle.
    EXPECT_EQ(lDrawn, lBounds.adjusted(1, 1, -1, -1));
    EXPECT_EQ(lImage.pixelColor(lBounds.center()), QColor(Qt::red));
}

TEST_F(TStatusBar_Fixture, A_Bar_Without_Visible_Panels_Paints_One_Framed_Empty_Panel)
{
    P_Make();
    F_Add_Panel(50)->setVisible(false);
    EXPECT_EQ(fBar->ViewInfo()->PanelCount(), 0);
    const QImage lImage = F_Render();
    // Columns 1 and 298 are the two ends of the content area, so one frame encloses the whole bar.
    EXPECT_EQ(lImage.pixelColor(1, 10).rgb(), F_Office11_Panel_Frame_Color().rgb());
    EXPECT_EQ(lImage.pixelColor(298, 10).rgb(), F_Office11_Panel_Frame_Color().rgb());
}

TEST_F(TStatusBar_Fixture, Clicks_Raise_The_Panel_Events)
{
    P_Make();
    TvnStatusBar_Panel* lFirst = F_Add_Panel(100);
    TvnStatusBar_Panel* lSecond = F_Add_Panel(40);
    QStringList lEvents;
    for (TvnStatusBar_Panel* lPanel : {lFirst, lSecond}) {
        const QString lName = lPanel == lFirst ? "first" : "second";
        // The name and the panel are captured by value because both change with the next round,
        // while lEvents outlives the handlers' use.
        lPanel->setOnClick([&lEvents, lName, lPanel](QObject* xcSender) {
            // The sender has to be the clicked panel itself and not the bar; a wrong one would
            // spoil the compared text.
            lEvents << lName + " click" + (xcSender == lPanel ? "" : " (wrong sender)");
        });
        lPanel->setOnDblClick([&lEvents, lName](QObject*) { lEvents << lName + " double"; });
    }
    fForm.show();

    // The first panel covers x from 1 to 102 and the second starts at 105, so 20 and 120 hit one
    // each and 104 falls between them.
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(120, 10));
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(104, 10));   // the separator
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(20, 0));     // the outer border
    QTest::mouseClick(fBar, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(lEvents, QStringList({"first click", "second click"}));

    lEvents.clear();
    // A double click: press, release, press with the double-click flag, release.
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseDClick(fBar, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(fBar, Qt::LeftButton, {}, QPoint(20, 10));
    // The release after the double click raises a second click, so a handler for both events sees
    // the click twice.
    EXPECT_EQ(lEvents, QStringList({"first click", "first double", "first click"}));
    EXPECT_EQ(fBar->GetPanelAt(20, 10), lFirst);
    EXPECT_EQ(fBar->GetPanelAt(104, 10), nullptr);
}

TEST_F(TStatusBar_Fixture, AutoHint_Is_Carried_By_One_Text_Panel_Which_Shows_The_Hint)
{
    P_Make();
    TvnStatusBar_Panel* lFirst = F_Add_Panel(100);
    TvnStatusBar_Panel* lSecond = F_Add_Panel(40);
    // No panel carries AutoHint and no handler is set, so nobody takes the hint and the result is
    // false.
    EXPECT_FALSE(fBar->ExecuteAction("Opens a file"));
    auto* lFirst_Style = static_cast<TvnStatusBar_Text_Panel_Style*>(lFirst->Panel_Style());
    auto* lSecond_Style = static_cast<TvnStatusBar_Text_Panel_Style*>(lSecond->Panel_Style());
    lFirst_Style->setAutoHint(true);
    // Turning it on for the second panel turns it off for the first, so a hint has one place to
    // appear.
    lSecond_Style->setAutoHint(true);
    EXPECT_FALSE(lFirst_Style->AutoHint());
    EXPECT_TRUE(lSecond_Style->AutoHint());

    EXPECT_TRUE(fBar->ExecuteAction("Opens a file"));
    EXPECT_EQ(lSecond->Text(), "Opens a file");

    int lHints = 0;
    // A handler takes precedence over the panel: it is called once, the panel keeps its old text,
    // and the call returns false.
    fBar->setOnHint([&lHints](QObject*) { ++lHints; });
    EXPECT_FALSE(fBar->ExecuteAction("Saves"));
    EXPECT_EQ(lHints, 1);
    EXPECT_EQ(lSecond->Text(), "Opens a file");
}

TEST_F(TStatusBar_Fixture, ClientToParent_Adds_The_Positions_Up_To_The_Parent_Given)
{
    TvnCustom_StatusBar lOrphan;
    lOrphan.setObjectName("Bar");
    // Without a parent there is nothing to convert to, which is reported by an exception and not
    // by an unchanged point.
    EXPECT_THROW(lOrphan.ClientToParent(QPoint(1, 1)), EvnError);

    QWidget lForm;
    auto* lPanel = new QWidget(&lForm);
    lPanel->setGeometry(10, 20, 200, 100);
    auto* lBar = new TvnCustom_StatusBar(lPanel);
    lBar->setGeometry(0, 80, 200, 20);
    // With no target given, the direct parent is used: y becomes 80 + 4 = 84.
    EXPECT_EQ(lBar->ClientToParent(QPoint(3, 4)), QPoint(3, 84));
    // Each level up to the form adds its position: (3, 4) plus (0, 80) plus (10, 20) gives (13,
    // 104).
    EXPECT_EQ(lBar->ClientToParent(QPoint(3, 4), &lForm), QPoint(13, 104));
    QWidget lStranger;
    // lStranger is not among the bar's parents, so the climb ends without finding it and throws.
    EXPECT_THROW(lBar->ClientToParent(QPoint(3, 4), &lStranger), EvnError);
}
