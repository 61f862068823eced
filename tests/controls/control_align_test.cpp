/*
 * Checks how aligned child widgets share out their parent's area: edge controls take strips from
 * what is left, and the client control gets the rest. Each test builds its children with F_Child
 * and compares geometries after P_Set_Align, or after a child or the parent is shown, hidden or
 * resized.
 */
#include "controls/control_align.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The size is set before the alignment, because an edge control keeps its thickness: the height at
// the top or bottom, the width at the left or right.
QWidget* F_Child(QWidget* xcParent, const QSize& xcSize, TAlign xcAlign)
{
    auto* child = new QWidget(xcParent);
    child->resize(xcSize);
    P_Set_Align(child, xcAlign);
    return child;
}

}  // namespace

TEST(Control_Align, Edges_Are_Taken_Top_Bottom_Left_Right_Then_Client)
{
    QWidget parent;
    parent.resize(400, 300);
    QWidget* client = F_Child(&parent, QSize(10, 10), TAlign::alClient);
    QWidget* right = F_Child(&parent, QSize(50, 10), TAlign::alRight);
    QWidget* left = F_Child(&parent, QSize(60, 10), TAlign::alLeft);
    QWidget* bottom = F_Child(&parent, QSize(10, 30), TAlign::alBottom);
    QWidget* top = F_Child(&parent, QSize(10, 20), TAlign::alTop);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 20));
    EXPECT_EQ(bottom->geometry(), QRect(0, 270, 400, 30));
    EXPECT_EQ(left->geometry(), QRect(0, 20, 60, 250));
    EXPECT_EQ(right->geometry(), QRect(350, 20, 50, 250));
    // The children were created in the opposite order, so the kind of alignment decides. The rest
    // is 400 - 60 - 50 = 290 wide and 300 - 20 - 30 = 250 high.
    EXPECT_EQ(client->geometry(), QRect(60, 20, 290, 250));

    parent.show();
    parent.resize(500, 400);
    EXPECT_EQ(client->geometry(), QRect(60, 20, 390, 350));
    EXPECT_EQ(right->geometry(), QRect(450, 20, 50, 350));
}

TEST(Control_Align, A_Hidden_Control_Gives_Its_Room_Back)
{
    QWidget parent;
    parent.resize(200, 100);
    QWidget* top = F_Child(&parent, QSize(10, 20), TAlign::alTop);
    QWidget* client = F_Child(&parent, QSize(10, 10), TAlign::alClient);
    // The parent is never shown, so neither child is visible on screen; it is the explicit hide
    // that frees the strip.
    top->hide();
    EXPECT_EQ(client->geometry(), QRect(0, 0, 200, 100));
    top->show();
    EXPECT_EQ(client->geometry(), QRect(0, 20, 200, 80));
}

TEST(Control_Align, Resizing_An_Aligned_Control_Moves_The_Others)
{
    QWidget parent;
    parent.resize(200, 100);
    QWidget* top = F_Child(&parent, QSize(10, 20), TAlign::alTop);
    QWidget* client = F_Child(&parent, QSize(10, 10), TAlign::alClient);
    parent.show();
    top->resize(top->width(), 40);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 40));
    EXPECT_EQ(client->geometry(), QRect(0, 40, 200, 60));
}

TEST(Control_Align, Two_Top_Controls_Stack_In_Their_Order)
{
    QWidget parent;
    parent.resize(200, 100);
    // On the same edge the creation order counts, so the second starts at y 20.
    QWidget* first = F_Child(&parent, QSize(10, 20), TAlign::alTop);
    QWidget* second = F_Child(&parent, QSize(10, 30), TAlign::alTop);
    EXPECT_EQ(first->geometry(), QRect(0, 0, 200, 20));
    EXPECT_EQ(second->geometry(), QRect(0, 20, 200, 30));
}

TEST(Control_Align, A_Control_Without_Alignment_Stays_Where_It_Is)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* free_Control = new QWidget(&parent);
    free_Control->setGeometry(7, 8, 9, 10);
    F_Child(&parent, QSize(10, 10), TAlign::alClient);
    EXPECT_EQ(free_Control->geometry(), QRect(7, 8, 9, 10));
    EXPECT_EQ(F_Align(free_Control), TAlign::alNone);
}
