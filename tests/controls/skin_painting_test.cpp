/*
 * Checks the helpers that controls share for skins, backgrounds and placement on the screen. Small
 * widgets paint known colours, so a single pixel of a grabbed image tells who drew it, and another
 * widget declares the skin as a Qt property to see how far a skin change travels. The work-area
 * test also writes the global gForm_Mother_Main, which has to be null again before its local form
 * is gone.
 */
#include "controls/skin_painting.h"

#include "core/globals.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Q_OBJECT inside a .cpp needs the .moc include at the end of the file, or the property would have
// no meta-object code behind it.
class TSkinned_Widget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TEnum_Program_Skin Program_Skin READ aProgram_Skin WRITE P_Set_Program_Skin)

public:
    using QWidget::QWidget;
    TEnum_Program_Skin aProgram_Skin() const { return fProgram_Skin; }
    void P_Set_Program_Skin(TEnum_Program_Skin xcSkin) { fProgram_Skin = xcSkin; }

private:
    // Starts at a skin other than the one the test hands out, so an untouched widget can be told
    // from a changed one.
    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
};

// Red on its left half, blue on its right half.
class THalf_Painted_Widget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width() / 2, height()), Qt::red);
        // Subtracting the left half instead of halving again covers odd widths too: 101 gives 50
        // red and 51 blue columns.
        painter.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), Qt::blue);
    }
};

// Paints its parent's background, then checks that the painter came back as it was given.
class TSee_Through_Widget : public QWidget
{
public:
    using QWidget::QWidget;
    bool fIs_State_Kept = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The green lies underneath, so it shows wherever the parent's background is not drawn
        // over it.
        painter.fillRect(rect(), Qt::green);
        painter.setPen(Qt::yellow);
        P_Draw_Parent_Background(painter, this);
        fIs_State_Kept = painter.pen().color() == QColor(Qt::yellow) && painter.transform().isIdentity();
    }
};

}  // namespace

TEST(Skin_Painting, Only_Direct_Children_That_Declare_The_Skin_Get_It)
{
    QWidget container;
    auto* child = new TSkinned_Widget(&container);
    auto* grandchild = new TSkinned_Widget(child);
    auto* label = new QLabel(&container);
    P_Update_Program_Skin_Of_Children(&container, TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_EQ(child->aProgram_Skin(), TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_EQ(grandchild->aProgram_Skin(), TEnum_Program_Skin::ps_White_Snow);
    // setProperty() with an undeclared name would add a dynamic property, and property() would
    // then be valid.
    EXPECT_FALSE(label->property("Program_Skin").isValid());
    EXPECT_NO_THROW(P_Update_Program_Skin_Of_Children(nullptr, TEnum_Program_Skin::ps_Dark_Night));
}

TEST(Skin_Painting, A_Control_Shows_The_Part_Of_Its_Parent_Under_It)
{
    THalf_Painted_Widget parent;
    parent.resize(100, 40);
    auto* control = new TSee_Through_Widget(&parent);
    control->setGeometry(40, 10, 20, 20);  // straddles the parent's middle at x = 50
    // The control starts at x = 40, so image column 9 is the parent's 49, the last red one, and
    // column 10 is its 50, the first blue one.
    const QImage image = control->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(9, 19), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::blue));
    EXPECT_TRUE(control->fIs_State_Kept);
}

TEST(Skin_Painting, A_Control_Without_Parent_Keeps_Its_Own_Drawing)
{
    TSee_Through_Widget control;
    control.resize(10, 10);
    const QImage image = control.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
}

TEST(Skin_Painting, The_Work_Area_Is_That_Of_The_Main_Forms_Screen_Or_The_Primary_One)
{
    QRect area;
    P_Get_Work_Area(area);
    EXPECT_EQ(area, QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_FALSE(area.isEmpty());

    QWidget main_form;
    gForm_Mother_Main = &main_form;
    P_Get_Work_Area(area);
    gForm_Mother_Main = nullptr;
    EXPECT_EQ(area, main_form.screen()->availableGeometry());
}

TEST(Skin_Painting, A_Form_Takes_The_Rectangles_Position_And_Size)
{
    // pos() counts the window frame, so a frameless form lets the position match the rectangle
    // exactly.
    QWidget form(nullptr, Qt::FramelessWindowHint);
    P_Set_Bounds_By_Rect(&form, QRect(30, 40, 200, 120));
    EXPECT_EQ(form.pos(), QPoint(30, 40));
    EXPECT_EQ(form.size(), QSize(200, 120));
    EXPECT_NO_THROW(P_Set_Bounds_By_Rect(nullptr, QRect(0, 0, 1, 1)));
}

#include "skin_painting_test.moc"
