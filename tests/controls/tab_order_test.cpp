/*
 * Checks the tab order worked out from where the controls stand, first as the returned list and
 * then by pressing Tab in a shown form. The children are made in a mixed order, with some that
 * must be left out, so neither the order of making nor a plain list of children would pass.
 */
#include "controls/component_identity.h"
#include "controls/edit.h"
#include "controls/tab_order.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// All edits share the left position 10, so only their top and the order of making can decide.
TvnEdit* F_Edit_At(QWidget* xcParent, int xcTop, const QString& xcName)
{
    auto* edit = new TvnEdit(xcParent);
    edit->setObjectName(xcName);
    edit->move(10, xcTop);
    return edit;
}

}  // namespace

TEST(Tab_Order, Controls_Are_Ordered_By_Top_And_The_Later_Child_Of_Two_Comes_First)
{
    QWidget form;
    form.resize(300, 300);
    TvnEdit* bottom = F_Edit_At(&form, 200, QStringLiteral("bottom"));
    TvnEdit* first_At_100 = F_Edit_At(&form, 100, QStringLiteral("first at 100"));
    TvnEdit* second_At_100 = F_Edit_At(&form, 100, QStringLiteral("second at 100"));
    TvnEdit* top = F_Edit_At(&form, 10, QStringLiteral("top"));
    TvnEdit* hidden = F_Edit_At(&form, 50, QStringLiteral("hidden"));
    hidden->hide();
    TvnEdit* tagged = F_Edit_At(&form, 60, QStringLiteral("tagged"));
    // Tag 99 keeps an edit out of the order although it is visible.
    P_Set_Tag(tagged, 99);
    auto* plain_Button = new QPushButton(&form);
    plain_Button->move(10, 70);

    const QList<QWidget*> ordered = P_Arrange_Tab_Order(&form);
    // Four of the seven children remain: the hidden edit, the tagged edit and the plain button are
    // passed over.
    EXPECT_EQ(ordered, (QList<QWidget*>{top, second_At_100, first_At_100, bottom}));

    // The Tab key goes through them in that order.
    form.show();
    form.activateWindow();
    // Without an active window focusWidget() may be null, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    top->setFocus();
    QStringList visited;
    // Three presses lead from the top edit to the last one, just before the order would start
    // again.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, QStringList({QStringLiteral("second at 100"), QStringLiteral("first at 100"),
                                    QStringLiteral("bottom")}));
}

TEST(Tab_Order, An_Empty_Container_Gives_An_Empty_List)
{
    QWidget form;
    EXPECT_TRUE(P_Arrange_Tab_Order(&form).isEmpty());
    EXPECT_TRUE(P_Arrange_Tab_Order(nullptr).isEmpty());
}
