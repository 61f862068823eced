/*
 * Checks a splitter that holds a kept side and a client side and stores the kept side's size in
 * the settings. Storage is prepared before a splitter exists, because moving writes the size there
 * and loading reads it back. The tests set sizes and then call P_on_Moved or P_Do_Resize
 * themselves, since setSizes() does not announce a move as a drag does. Sizes are given in the
 * order of the sides, which the bar alignment decides.
 */
#include "controls/panel.h"
#include "controls/splitter.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/support/test_environment.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form with a splitter filling it: the kept side and the client side.
class Splitter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        // The form's object name begins the key under which the size is stored, followed by the
        // splitter's own: "TForm_Tree_Menu" and "vnSplitter_Vertical".
        fForm.setObjectName(QStringLiteral("TForm_Tree_Menu"));
        // 605 leaves 600 for the two sides beside a bar of 5, and a height of 300 leaves 295.
        fForm.resize(605, 300);
    }

    // Makes two new panels on each call and points fKept and fClient at them. The splitter becomes
    // their parent, so deleting it also deletes the panels, and both pointers are stale until the
    // next call.
    TvnSplitter* F_New_Splitter(TAlign xcBar_Align)
    {
        auto* splitter = new TvnSplitter(&fForm);
        splitter->P_Set_Name(QStringLiteral("Vertical"));
        splitter->setHandleWidth(5);
        splitter->P_Set_Bar_Align(xcBar_Align);
        fKept = new TvnPanel;
        fClient = new TvnPanel;
        splitter->P_Set_WinControl_For_Opposite_Client(fKept);
        splitter->P_Set_WinControl_For_Client(fClient);
        P_Set_Align(splitter, TAlign::alClient);
        return splitter;
    }

    static int F_Size_Of(const TvnSplitter* xcSplitter, const QWidget* xcSide)
    {
        // A horizontal splitter has its sides next to each other, so the size that the bar changes
        // is the width.
        return xcSplitter->orientation() == Qt::Horizontal ? xcSide->width() : xcSide->height();
    }

    QWidget fForm;
    TvnPanel* fKept = nullptr;
    TvnPanel* fClient = nullptr;
};

}  // namespace

TEST_F(Splitter, The_Bar_Alignment_Puts_The_Kept_Side_Before_Or_After_The_Bar)
{
    struct TCase
    {
        TAlign _Align;
        Qt::Orientation _Orientation;
        int _Kept_Index;
    };
    const TCase cases[] = {{TAlign::alLeft, Qt::Horizontal, 0},
                           {TAlign::alRight, Qt::Horizontal, 1},
                           {TAlign::alTop, Qt::Vertical, 0},
                           {TAlign::alBottom, Qt::Vertical, 1}};
    for (const TCase& c : cases) {
        TvnSplitter* splitter = F_New_Splitter(c._Align);
        EXPECT_EQ(splitter->orientation(), c._Orientation);
        EXPECT_EQ(splitter->indexOf(fKept), c._Kept_Index);
        EXPECT_EQ(splitter->indexOf(fClient), 1 - c._Kept_Index);
        delete splitter;
    }
}

TEST_F(Splitter, A_Drag_Keeps_Both_Minimums_And_Saves_The_Kept_Size)
{
    TvnSplitter* splitter = F_New_Splitter(TAlign::alLeft);
    int moved = 0;
    splitter->P_Set_On_Moved([&moved] { ++moved; });
    fForm.show();
    ASSERT_EQ(splitter->width(), 605);

    // The client's 20 is under its minimum of 50, so the bar moves back by 30 and the kept side
    // falls from 580 to 550.
    splitter->setSizes({580, 20});
    splitter->P_on_Moved();
    EXPECT_EQ(fClient->width(), 50);
    EXPECT_EQ(fKept->width(), 550);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("TForm_Tree_MenuvnSplitter_Vertical"), QStringLiteral("_Size"), 0),
              550);

    // Now the kept side is too small: 10 is raised to 50, and the corrected size is the one saved.
    splitter->setSizes({10, 590});
    splitter->P_on_Moved();
    EXPECT_EQ(fKept->width(), 50);
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("TForm_Tree_MenuvnSplitter_Vertical"), QStringLiteral("_Size"), 0),
              50);
}

TEST_F(Splitter, A_Side_Holding_A_Splitter_Keeps_100_More)
{
    TvnSplitter* splitter = F_New_Splitter(TAlign::alRight);
    // A splitter inside the client raises its minimum from 50 to 150. Under alRight the client
    // comes first, so its 40 grows to 150 and 450 remain.
    new TvnSplitter(fClient);
    fForm.show();
    splitter->setSizes({40, 560});
    splitter->P_on_Moved();
    EXPECT_EQ(fClient->width(), 150);
    EXPECT_EQ(fKept->width(), 450);
}

TEST_F(Splitter, The_Saved_Size_Is_Read_Back_By_A_New_Splitter)
{
    TvnSplitter* splitter = F_New_Splitter(TAlign::alBottom);
    fForm.show();
    // With the bar at the bottom the client is above, so the kept side is the 95.
    splitter->setSizes({200, 95});
    splitter->P_on_Moved();
    delete splitter;
    fForm.hide();

    // Built again before the form shows: the stored size waits for the first layout.
    TvnSplitter* again = F_New_Splitter(TAlign::alBottom);
    EXPECT_EQ(again->F_Load_Position(), 95);
    EXPECT_EQ(again->handleWidth(), 5);
    fForm.show();
    EXPECT_EQ(F_Size_Of(again, fKept), 95);
    EXPECT_EQ(F_Size_Of(again, fClient), 300 - 5 - 95);

    // The kept side keeps its size when the form grows.
    fForm.resize(605, 400);
    // The extra height of 100 goes to the client alone.
    EXPECT_EQ(F_Size_Of(again, fKept), 95);
}

TEST_F(Splitter, A_Missing_Or_Zero_Size_Leaves_The_Layout_As_Designed)
{
    TvnSplitter* splitter = F_New_Splitter(TAlign::alLeft);
    fForm.show();
    splitter->setSizes({120, 480});
    // 0 stands for no stored size, and the sides stay as setSizes() left them.
    EXPECT_EQ(splitter->F_Load_Position(), 0);
    EXPECT_EQ(fKept->width(), 120);

    P_Write_Component_Integer(QStringLiteral("TForm_Tree_MenuvnSplitter_Vertical"), QStringLiteral("_Size"), 0);
    EXPECT_EQ(splitter->F_Load_Position(), 0);
    EXPECT_EQ(fKept->width(), 120);
}

TEST_F(Splitter, Without_Both_Sides_Nothing_Is_Saved)
{
    auto* splitter = new TvnSplitter(&fForm);
    splitter->P_Set_Name(QStringLiteral("Vertical"));
    splitter->P_Set_WinControl_For_Opposite_Client(new TvnPanel);
    fForm.show();
    splitter->P_on_Moved();
    // The default of -1 comes back only if nothing is stored, so it cannot be mistaken for a saved
    // size.
    EXPECT_EQ(F_Read_Component_Integer(QStringLiteral("TForm_Tree_MenuvnSplitter_Vertical"), QStringLiteral("_Size"), -1),
              -1);
}

TEST_F(Splitter, Resizing_A_Bottom_Splitter_Gives_Both_Sides_Their_Minimum)
{
    TvnSplitter* splitter = F_New_Splitter(TAlign::alBottom);
    // These limits replace the usual 50 on each side.
    splitter->P_Set_Constrain_For_Client(60);
    splitter->P_Set_Constrain_For_Opposite_Client(70);
    fForm.show();
    // The client on top grows from 30 to 60, which leaves 295 - 60 = 235 for the kept side.
    splitter->setSizes({30, 265});
    splitter->P_Do_Resize();
    EXPECT_EQ(fClient->height(), 60);
    EXPECT_EQ(fKept->height(), 235);

    splitter->setSizes({265, 30});
    splitter->P_Do_Resize();
    EXPECT_EQ(fKept->height(), 70);
}
