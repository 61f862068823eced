/*
 * Builds menu bars in code and checks the resulting tree, the order of its entries, who owns what,
 * and how the bar looks. Actions belong to the form and record their caption in fRun when run,
 * while entries belong to the menu and go when it is cleared. Images and a styler are set on the
 * bar and must reach entries already in the tree, down to nested sub-menus. The painting tests
 * grab the bar as an image and compare single pixels.
 */
#include "controls/main_menu.h"

#include "controls/basic_action.h"
#include "controls/image_list.h"
#include "controls/menu_styler.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A menu bar built as the data module builds the main window's: top-level entries with action entries below.
class MainMenu_Build : public ::testing::Test
{
protected:
    TvnBasic_Action* F_Action(const QString& xcCaption, int xcImageIndex = -1)
    {
        // The form is the parent, not the menu, so clearing the menu leaves the action alive.
        auto* action = new TvnBasic_Action(&fForm);
        action->P_Set_Caption(xcCaption);
        action->P_Set_ImageIndex(xcImageIndex);
        action->P_Set_On_Execute([this, xcCaption](QObject*) { fRun.append(xcCaption); });
        return action;
    }

    TvnMenuItem* F_Root(const QString& xcCaption, int xcImageIndex = -1)
    {
        auto* item = new TvnMenuItem(fMenu);
        item->P_Set_Caption(xcCaption);
        item->P_Set_ImageIndex(xcImageIndex);
        // Being the bar's child does not by itself list the item; this call adds it as a top-level
        // entry.
        P_Add_Menu_Item(fMenu, item);
        return item;
    }

    void SetUp() override { fMenu = new TvnMainMenu(&fForm); }

    QWidget fForm;
    TvnMainMenu* fMenu = nullptr;
    QStringList fRun;
};

TEST_F(MainMenu_Build, Builds_The_Tree_Of_Action_Entries_And_Separators)
{
    fMenu->BeginUpdate();
    TvnMenuItem* file = F_Root(QStringLiteral("File"));
    fMenu->F_Add_Action(F_Action(QStringLiteral("Configuration"), 18), file);
    fMenu->F_Add_Action(F_Action(QStringLiteral("End"), 152), file);
    fMenu->P_Add_Separater(file);
    TvnBasic_Action* hidden = F_Action(QStringLiteral("Delete all data"), 7);
    hidden->setVisible(false);
    fMenu->F_Add_Action(hidden, file);
    TvnMenuItem* help = F_Root(QStringLiteral("Help"), 23);
    fMenu->F_Add_Action(F_Action(QStringLiteral("About"), 6), help);
    // The tree is checked after the update block has been closed.
    fMenu->EndUpdate();

    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(fMenu->F_Items().size(), 2);
    EXPECT_EQ(fMenu->F_Items().at(0), file);
    // Two actions, the separator and the hidden action: separators and hidden entries take up
    // positions too.
    ASSERT_EQ(file->F_Count(), 4);
    EXPECT_EQ(file->F_Item(0)->aCaption(), QStringLiteral("Configuration"));
    EXPECT_TRUE(file->F_Item(2)->isSeparator());
    EXPECT_FALSE(file->F_Item(3)->isVisible());
    ASSERT_NE(file->F_Sub_Menu(), nullptr);
    EXPECT_EQ(file->F_Sub_Menu()->actions().size(), 4);

    // Position 1 under File is End and position 0 under Help is About, so fRun must hold them in
    // that order.
    file->F_Item(1)->trigger();
    help->F_Item(0)->trigger();
    EXPECT_EQ(fRun, QStringList({QStringLiteral("End"), QStringLiteral("About")}));
}

TEST_F(MainMenu_Build, Insert_Action_Places_The_Entry_At_The_Position)
{
    TvnMenuItem* file = F_Root(QStringLiteral("File"));
    fMenu->F_Add_Action(F_Action(QStringLiteral("A")), file);
    fMenu->F_Add_Action(F_Action(QStringLiteral("C")), file);
    // A stands at 0 and C at 1, so inserting at 1 puts B between them and moves C to 2.
    fMenu->F_Insert_Action(F_Action(QStringLiteral("B")), 1, file);
    // Position 99 is past the three entries there, so the new one goes to the end.
    fMenu->F_Insert_Action(F_Action(QStringLiteral("Last")), 99, file);
    // Without a parent entry the action lands in the bar itself, here at 0 and so ahead of File.
    TvnMenuItem* first = fMenu->F_Insert_Action(F_Action(QStringLiteral("First root")), 0);
    QStringList captions;
    for (const TvnMenuItem* item : file->F_Items()) {
        captions.append(item->aCaption());
    }
    EXPECT_EQ(captions, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Last")}));
    EXPECT_EQ(fMenu->F_Items().at(0), first);
    // A null action gives back null and adds no entry, so the count stays at 4.
    EXPECT_EQ(fMenu->F_Insert_Action(nullptr, 0, file), nullptr);
    EXPECT_EQ(file->F_Count(), 4);
}

TEST_F(MainMenu_Build, A_Separator_Needs_A_Parent)
{
    fMenu->P_Add_Separater(nullptr);
    EXPECT_TRUE(fMenu->F_Items().isEmpty());
}

TEST_F(MainMenu_Build, The_Form_Is_The_Owner_And_Clearing_Frees_The_Entries_Not_The_Actions)
{
    EXPECT_EQ(fMenu->aForm(), &fForm);
    TvnMenuItem* file = F_Root(QStringLiteral("File"));
    TvnBasic_Action* action = F_Action(QStringLiteral("A"));
    // QPointer turns null when its object is deleted, which lets the test see that clearing frees
    // both the entry and the sub-menu.
    QPointer<TvnMenuItem> entry = fMenu->F_Add_Action(action, file);
    QPointer<QMenu> sub_Menu = file->F_Sub_Menu();
    fMenu->P_Clear_Items();
    EXPECT_TRUE(fMenu->F_Items().isEmpty());
    EXPECT_TRUE(entry.isNull());
    EXPECT_TRUE(sub_Menu.isNull());
    // Reading the caption needs a live action, so the clearing must not have deleted it.
    EXPECT_EQ(action->aCaption(), QStringLiteral("A"));
}

TEST_F(MainMenu_Build, Images_And_Styler_Reach_Every_Sub_Menu)
{
    TvnMenuItem* file = F_Root(QStringLiteral("File"), 19);
    // Made by hand instead of through F_Root because it goes below File, not into the bar. That
    // gives two levels for images and styler to travel through.
    TvnMenuItem* data = new TvnMenuItem(fMenu);
    data->P_Set_Caption(QStringLiteral("Data"));
    data->P_Set_ImageIndex(19);
    file->P_Add(data);
    TvnMenuItem* backup = fMenu->F_Add_Action(F_Action(QStringLiteral("Backup"), 14), data);
    // The entry has its image index, but the menu has no image list to take a picture from yet.
    EXPECT_TRUE(backup->icon().isNull());

    // The tree already exists here, so setting the list must also update the entries in it.
    fMenu->P_Set_Images(F_vnImageList_Mother());
    EXPECT_FALSE(file->icon().isNull());
    EXPECT_FALSE(backup->icon().isNull());

    auto* styler = new TvnMenuStyler(&fForm);
    styler->P_Set_Font_Names(QStringLiteral("DejaVu Serif"));
    fMenu->P_Set_MenuStyler(styler);
    EXPECT_EQ(fMenu->aMenuStyler(), styler);
    EXPECT_EQ(fMenu->font().family(), QStringLiteral("DejaVu Serif"));
    // The sub-menus must use the bar's own style object, which is why pointers are compared.
    EXPECT_EQ(data->F_Sub_Menu()->style(), fMenu->style());
    EXPECT_EQ(file->F_Sub_Menu()->style(), fMenu->style());
    // The form's styler stays the form's.
    fMenu->P_Set_MenuStyler(nullptr);
    EXPECT_EQ(styler->parent(), &fForm);
}

TEST_F(MainMenu_Build, The_Bar_Paints_White_And_An_Open_Entry_In_The_Root_Colours)
{
    fMenu->P_Set_MenuStyler(new TvnMenuStyler(&fForm));
    TvnMenuItem* file = F_Root(QStringLiteral("File"));
    fMenu->F_Add_Action(F_Action(QStringLiteral("A")), file);
    fForm.resize(300, 100);
    fMenu->setGeometry(0, 0, 300, 24);
    fForm.show();
    // Grabbed with no entry active; the pixel read next lies just inside the right edge, far from
    // the single short entry on the left.
    const QImage plain = fMenu->grab().toImage();
    EXPECT_EQ(plain.pixelColor(plain.width() - 2, plain.height() / 2), QColor(Qt::white));

    fMenu->setActiveAction(file);
    // The entry's rectangle is taken while it is active, so it matches the picture grabbed on the
    // next line.
    const QRect entry = fMenu->actionGeometry(file);
    const QImage open = fMenu->grab().toImage();
    // Making the entry active can open its sub-menu, so it is closed before the test ends.
    file->F_Sub_Menu()->hide();
    // The left edge at half height shows the entry's background, ahead of its caption.
    EXPECT_EQ(open.pixelColor(entry.left(), entry.center().y()), QColor(0xD0, 0xC4, 0xFD));
}

TEST_F(MainMenu_Build, A_Root_Entry_With_An_Icon_Is_Wide_Enough_For_The_Icon_And_Its_Caption)
{
    fMenu->P_Set_MenuStyler(new TvnMenuStyler(&fForm));
    fMenu->P_Set_Images(F_vnImageList_Mother());
    // Both entries have the same caption, so the text width cancels out and the difference comes
    // from the icon alone.
    TvnMenuItem* plain = F_Root(QStringLiteral("Help"));
    TvnMenuItem* with_Icon = F_Root(QStringLiteral("Help"), 23);
    fMenu->setGeometry(0, 0, 300, 24);
    fForm.show();
    // The icon (16) and its gap (4) come beside the caption, not in its place.
    EXPECT_EQ(fMenu->actionGeometry(with_Icon).width(), fMenu->actionGeometry(plain).width() + 20);
}

}  // namespace
