#include "windows/title_bar.h"

#include "core/skin_tables.h"
#include "core/words.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame.h"
#include "windows/title_bar_geometry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

std::vector<TEnum_TitleBar_Button_Type> F_Button_Types(TvnTitleBar& xvBar)
{
    std::vector<TEnum_TitleBar_Button_Type> types;
    for (int index = 0; index < xvBar.Buttons().Count(); ++index) {
        types.push_back(xvBar.Buttons().Items(index)->ButtonType());
    }
    return types;
}

// A shown form with its frame and title bar.
class TitleBarOnForm : public testing::Test
{
protected:
    void SetUp() override
    {
        fForm = std::make_unique<QWidget>();
        fForm->setWindowTitle(QStringLiteral("Test form"));
        fForm->setGeometry(100, 100, 400, 300);
        fFrame = new TvnForm(fForm.get());
        fForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    }

    TvnTitleBar& Bar() { return *fFrame->aTitleBar(); }
    QPoint F_Button_Centre(TEnum_TitleBar_Button_Type xcType)
    {
        const QVector<QRect> rects = Bar().F_Button_Rects();
        for (int index = 0; index < Bar().Buttons().Count(); ++index) {
            if (Bar().Buttons().Items(index)->ButtonType() == xcType) {
                // The part of the button inside the bar (the button reaches 3 rows above it).
                return rects.at(index).intersected(Bar().rect()).center();
            }
        }
        ADD_FAILURE() << "no such button";
        return {};
    }
    QPoint F_Caption_Point() { return QPoint(60, Bar().height() / 2); }

    std::unique_ptr<QWidget> fForm;
    TvnForm* fFrame = nullptr;
};

TEST(TitleBar, ButtonTypeRebuildsButtonsInOrder)
{
    TvnTitleBar bar;
    EXPECT_THAT(F_Button_Types(bar), ElementsAre(TEnum_TitleBar_Button_Type::tbt_Close,
                                                 TEnum_TitleBar_Button_Type::tbt_Max,
                                                 TEnum_TitleBar_Button_Type::tbt_Min));
    bar.P_Set_Button_Type(TEnum_Show_Button_Type::sbt_Close);
    EXPECT_THAT(F_Button_Types(bar), ElementsAre(TEnum_TitleBar_Button_Type::tbt_Close));
    bar.P_Set_Button_Type(TEnum_Show_Button_Type::sbt_All);
    EXPECT_THAT(F_Button_Types(bar), ElementsAre(TEnum_TitleBar_Button_Type::tbt_Close,
                                                 TEnum_TitleBar_Button_Type::tbt_Max,
                                                 TEnum_TitleBar_Button_Type::tbt_Min));
    for (int index = 0; index < bar.Buttons().Count(); ++index) {
        EXPECT_TRUE(bar.Buttons().Items(index)->F_Is_Drawn()) << index;
    }
}

TEST(TitleBar, ButtonsTakeTheirSlicesOfTheSkinStrip)
{
    TvnTitleBar bar;
    QImage strip;
    P_Load_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Title_Buttons, &strip);
    const auto slice = [&](int xcPart) { return strip.copy(QRect((xcPart - 1) * 17, 0, 17, 27)); };
    const TvnTitleBar_Button* close = bar.Buttons().Items(0);
    const TvnTitleBar_Button* max = bar.Buttons().Items(1);
    const TvnTitleBar_Button* min = bar.Buttons().Items(2);
    EXPECT_EQ(close->Picture_Normal(), slice(16));
    EXPECT_EQ(close->Picture_MouseDown(), slice(18));
    EXPECT_EQ(max->Picture_Normal(), slice(7));
    EXPECT_EQ(max->Picture_MouseOn(), slice(8));
    EXPECT_EQ(min->Picture_Normal(), slice(13));
    EXPECT_EQ(close->Top(), F_Skin_Value(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Button_Top));
}

TEST(TitleBar, SkinBuildsLeftRightAndStretchedCentre)
{
    TvnTitleBar bar;
    ASSERT_EQ(bar.Sections().Count(), 3);
    EXPECT_EQ(bar.Sections().Items(0)->Align(), TvnTitleBar_Button_Align::tba_Left);
    EXPECT_EQ(bar.Sections().Items(0)->Width(), 48);
    EXPECT_EQ(bar.Sections().Items(1)->Align(), TvnTitleBar_Button_Align::tba_Right);
    EXPECT_EQ(bar.Sections().Items(2)->Align(), TvnTitleBar_Button_Align::tba_Client);
    EXPECT_TRUE(bar.Sections().Items(2)->Stretch());
    EXPECT_TRUE(bar.F_Can_Paint());
    EXPECT_EQ(bar.F_Font_Color(), QColor(Qt::black));

    bar.setAutoSize(true);
    EXPECT_EQ(bar.height(), 24);

    bar.setProgram_Skin(TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_EQ(bar.F_Font_Color(), QColor(Qt::white));
    EXPECT_EQ(bar.Sections().Count(), 3);

    // Four sections, or a section without picture, leave the top border to the frame's own colours.
    bar.Sections().Add()->setPicture(QImage(5, 27, QImage::Format_RGB32));
    EXPECT_FALSE(bar.F_Can_Paint());
    bar.setProgram_Skin(TEnum_Program_Skin::ps_White_Snow);
    bar.Sections().Items(1)->setPicture(QImage());
    EXPECT_FALSE(bar.F_Can_Paint());

    bar.Sections().Clear();
    bar.setAutoSize(true);
    EXPECT_FALSE(bar.AutoSize());
}

TEST(TitleBar, SecondClientSectionIsRefused)
{
    TvnTitleBar bar;
    TvnTitleBar_Section* section = bar.Sections().Add();
    section->setAlign(TvnTitleBar_Button_Align::tba_Client);
    EXPECT_EQ(section->Align(), TvnTitleBar_Button_Align::tba_Left);
    EXPECT_FALSE(section->Stretch());
    EXPECT_THAT(vntest::F_Messages().F_Texts(),
                ElementsAre(QStringLiteral("Sorry, only one section's Align property can be \"tba_Client\"")));

    // The client section itself may be set again.
    bar.Sections().Items(2)->setAlign(TvnTitleBar_Button_Align::tba_Client);
    EXPECT_EQ(vntest::F_Messages().F_Texts().size(), 1);
}

TEST_F(TitleBarOnForm, CloseButtonClosesTheForm)
{
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Close));
    EXPECT_FALSE(fForm->isVisible());
}

TEST_F(TitleBarOnForm, MinButtonMinimisesUnlessRefused)
{
    int asked = 0;
    Bar().setOnMinClick([&](bool& xvAllow) {
        xvAllow = ++asked > 1;
    });
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Min));
    EXPECT_FALSE(fForm->isMinimized());
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Min));
    EXPECT_TRUE(fForm->isMinimized());
    EXPECT_EQ(asked, 2);
}

TEST_F(TitleBarOnForm, MaxButtonTogglesMaximisedAndNormal)
{
    bool is_allowed = false;
    fFrame->setOn_TitleBar_Max_Button_Click([&](bool& xvAllow) { xvAllow = is_allowed; });
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Max));
    EXPECT_FALSE(fForm->isMaximized());

    is_allowed = true;
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Max));
    EXPECT_TRUE(fForm->isMaximized());
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Max));
    EXPECT_FALSE(fForm->isMaximized());
}

TEST_F(TitleBarOnForm, PressOnButtonReleasedElsewhereClicksNothing)
{
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Close));
    EXPECT_TRUE(Bar().aIs_MouseDown());
    EXPECT_EQ(Bar().aIn_Buttons(), 0);
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, F_Caption_Point());
    EXPECT_TRUE(fForm->isVisible());
    EXPECT_FALSE(Bar().aIs_MouseDown());

    // A release on a button that was not pressed on the bar clicks nothing either.
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Close));
    EXPECT_TRUE(fForm->isVisible());
}

TEST_F(TitleBarOnForm, DoubleClickClicksTheMaxButton)
{
    QTest::mouseDClick(&Bar(), Qt::LeftButton, {}, F_Caption_Point());
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, F_Caption_Point());
    EXPECT_TRUE(fForm->isMaximized());

    // With the close button alone there is no Max button to click.
    fForm->showNormal();
    fFrame->P_Set_Button_Type(TEnum_Show_Button_Type::sbt_Close);
    QTest::mouseDClick(&Bar(), Qt::LeftButton, {}, F_Caption_Point());
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, F_Caption_Point());
    EXPECT_FALSE(fForm->isMaximized());
    EXPECT_TRUE(fForm->isVisible());
}

TEST_F(TitleBarOnForm, LongCaptionEndsInEllipsisWithinTheRoom)
{
    fFrame->setCaption(QString(200, QLatin1Char('W')));
    Bar().grab();
    const QString drawn = Bar().aDrawn_Caption();
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("..."))) << drawn.toStdString();
    const int room = F_Caption_Room_Right(Bar().width(), Bar().F_Button_Rects())
                     - F_Caption_Room_Left(Bar().Left_Button_XOffset(), Bar().aBorder_Answer());
    EXPECT_LE(QFontMetrics(Bar().font()).horizontalAdvance(drawn), room);

    fFrame->setCaption(QString());
    Bar().grab();
    EXPECT_TRUE(Bar().aDrawn_Caption().isEmpty());
}

TEST_F(TitleBarOnForm, HoverAndPressPickTheButtonLook)
{
    const QPoint close = F_Button_Centre(TEnum_TitleBar_Button_Type::tbt_Close);
    const TvnTitleBar_Button* button = Bar().Buttons().Items(0);
    const QPoint in_image = close - Bar().F_Button_Rects().at(0).topLeft();
    const auto drawn_pixel = [&] { return Bar().grab().toImage().pixelColor(close); };

    EXPECT_EQ(drawn_pixel(), button->Picture_Normal().pixelColor(in_image));
    QMouseEvent hover(QEvent::MouseMove, close, Bar().mapToGlobal(close), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&Bar(), &hover);
    EXPECT_EQ(Bar().aIn_Buttons(), 0);
    EXPECT_EQ(drawn_pixel(), button->Picture_MouseOn().pixelColor(in_image));
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, close);
    EXPECT_EQ(drawn_pixel(), button->Picture_MouseDown().pixelColor(in_image));
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, F_Caption_Point());
}

TEST_F(TitleBarOnForm, InactiveFormDrawsCaptionInInactiveColour)
{
    fFrame->setCaption(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    Bar().setInactive_Caption_Color(QColor(Qt::red));
    Bar().setFormActive(false);
    const QImage inactive = Bar().grab().toImage();
    bool has_red = false;
    for (int x = 0; x < inactive.width() && !has_red; ++x) {
        for (int y = 0; y < inactive.height() && !has_red; ++y) {
            has_red = inactive.pixelColor(x, y) == QColor(Qt::red);
        }
    }
    EXPECT_TRUE(has_red);
}

TEST_F(TitleBarOnForm, PaintsEverySkinIntoAnImage)
{
    for (TEnum_Program_Skin skin : {TEnum_Program_Skin::ps_White_Snow, TEnum_Program_Skin::ps_Dark_Night}) {
        SCOPED_TRACE(F_Enum_Name(skin).toStdString());
        Bar().setProgram_Skin(skin);
        fFrame->P_Set_Program_Skin(skin);
        QImage image(fForm->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        fForm->render(&image);

        // The top rows that the frame paints continue the bar's title pictures without a seam.
        QImage left;
        Bar().P_Get_Title_Image(0, left);
        const int overhang = F_Title_Picture_Overhang(Bar().aBorder_Answer());
        for (int y : {1, 2, 3, 10}) {
            EXPECT_EQ(image.pixelColor(12, y), left.pixelColor(12 + overhang, y)) << y;
        }
        QImage title;
        Bar().P_Get_Title_Image(-1, title);
        EXPECT_FALSE(title.isNull());
    }
}

// What a screen reader learns of the bar: its buttons are pictures only, and reach it as named push buttons.
QMap<QString, QAccessibleInterface*> F_Accessible_Buttons(TvnTitleBar& xvBar)
{
    QMap<QString, QAccessibleInterface*> buttons;
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&xvBar);
    for (int index = 0; bar && index < bar->childCount(); ++index) {
        QAccessibleInterface* child = bar->child(index);
        if (child && child->role() == QAccessible::PushButton) {
            buttons.insert(child->text(QAccessible::Name), child);
        }
    }
    return buttons;
}

TEST_F(TitleBarOnForm, A_Screen_Reader_Finds_A_Title_Bar_With_Three_Named_Buttons_At_Their_Painted_Places)
{
    P_Set_Word_Table({{QStringLiteral("WD1070"), QStringLiteral("Close it")}});
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&Bar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::TitleBar);
    const auto buttons = F_Accessible_Buttons(Bar());
    EXPECT_EQ(buttons.keys(), (QStringList{QStringLiteral("Close it"), QStringLiteral("Maximize"),
                                           QStringLiteral("Minimize")}));
    for (QAccessibleInterface* button : buttons) {
        SCOPED_TRACE(button->text(QAccessible::Name).toStdString());
        EXPECT_FALSE(button->state().invisible);
        EXPECT_TRUE(bar->rect().intersects(button->rect()));
        EXPECT_EQ(button->parent(), bar);
        EXPECT_EQ(bar->child(bar->indexOfChild(button)), button);
        EXPECT_EQ(bar->childAt(button->rect().center().x(), button->rect().bottom() - 1), button);
    }
    P_Set_Word_Table({});
}

TEST_F(TitleBarOnForm, The_Accessible_Press_Of_Maximize_Maximises_And_The_Button_Becomes_Restore)
{
    QAccessibleInterface* maximise = F_Accessible_Buttons(Bar()).value(QStringLiteral("Maximize"));
    ASSERT_NE(maximise, nullptr);
    ASSERT_NE(maximise->actionInterface(), nullptr);
    maximise->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return fForm->isMaximized(); }));
    EXPECT_EQ(maximise->text(QAccessible::Name), QStringLiteral("Restore"));
}

}  // namespace
