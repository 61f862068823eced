// Work that waits for an area to be painted: it runs once a widget in the area has been painted and the paint is
// over, not before and not twice; it never runs for an area that is gone first, or after its waiter is gone.

#include "controls/after_paint.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct TWindow
{
    TWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        area = new QWidget;
        auto* area_Layout = new QVBoxLayout(area);
        area_Layout->addWidget(new QLabel(QStringLiteral("rows")));
        layout->addWidget(area);
        window.resize(200, 120);
    }
    QWidget window;
    QWidget* area = nullptr;
};

TEST(After_Paint, The_Work_Runs_Once_After_The_Area_Is_Painted)
{
    TWindow window;
    int runs = 0;
    bool was_Painting = true;
    TvnAfter_Paint waiter(window.area, [&] {
        ++runs;
        was_Painting = window.area->testAttribute(Qt::WA_WState_InPaintEvent);
        for (const QWidget* widget : window.area->findChildren<QWidget*>()) {
            was_Painting = was_Painting || widget->testAttribute(Qt::WA_WState_InPaintEvent);
        }
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the area was shown";

    window.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    EXPECT_FALSE(was_Painting) << "ran inside the paint";
    window.area->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(After_Paint, Nothing_Runs_For_An_Area_Or_A_Waiter_Gone_First)
{
    for (const bool is_Area_Gone : {true, false}) {
        TWindow window;
        int runs = 0;
        auto waiter = std::make_unique<TvnAfter_Paint>(window.area, [&] { ++runs; });
        if (is_Area_Gone) {
            delete window.area;
        } else {
            waiter.reset();
        }
        window.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window));
        QTest::qWait(20);
        EXPECT_EQ(runs, 0) << (is_Area_Gone ? "the area was gone" : "the waiter was gone");
    }
}

}  // namespace
