#include "windows/form_mother_menu_n_page_control.h"
#include "windows/menu_by_tree_view_n_page_control.h"

#include "controls/edit.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/splitter.h"
#include "controls/views/tree_node.h"
#include "controls/image_list.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A dialog of three pages under one root; the second page holds an edit named "vnEdit_Target".
class TThree_Page_Form : public TForm_Mother_Menu_n_PageControl
{
public:
    TThree_Page_Form()
    {
        setObjectName(QStringLiteral("Form_Three_Pages"));
        FormCreate();
        resize(800, 400);
    }
    QLineEdit* fEdit_Target = nullptr;

protected:
    void PP_Prepare_Pages() override
    {
        for (const char* name : {"TabSheet_A", "TabSheet_B", "TabSheet_C"}) {
            auto* sheet = new QWidget();
            sheet->setObjectName(QLatin1String(name));
            vnPageControl_Main->addTab(sheet, QLatin1String(name).mid(9));
            TvnPageControl::P_Root_From_TabSheet(sheet, QStringLiteral("Pages"));
        }
        fEdit_Target = new TvnEdit(vnPageControl_Main->widget(1));
        fEdit_Target->setObjectName(QStringLiteral("vnEdit_Target"));
    }
};

class Form_Mother_Menu_n_PageControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tree's selection and the splitter's width are kept in the settings tables.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
    }

    // Opens a new form on the names and waits until its pages are shown.
    static std::unique_ptr<TThree_Page_Form> F_Open(const QString& xcsTabSheet_Name = QString(),
                                                     const QString& xcsComponent_Name = QString())
    {
        auto form = std::make_unique<TThree_Page_Form>();
        form->PP_Prepare(nullptr, xcsTabSheet_Name, xcsComponent_Name);
        EXPECT_TRUE(F_Show_Active(*form));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->aIs_Pages_Shown(); }));
        return form;
    }

    static QString F_Page_Name(const TThree_Page_Form& xcForm)
    {
        return xcForm.vnPageControl_Main->currentWidget()->objectName();
    }
    static QString F_Selected_Node(const TThree_Page_Form& xcForm)
    {
        return F_Node_Name(xcForm.avnTreeView_Menu()->F_Selected());
    }
};

TEST_F(Form_Mother_Menu_n_PageControl, Lists_The_Pages_In_A_Tree_Beside_Hidden_Tabs_With_A_200_Pixel_Menu)
{
    const auto form = F_Open();
    EXPECT_TRUE(form->vnPageControl_Main->aIs_Hide_Tabs());
    EXPECT_TRUE(form->vnPanel_Main_Over->isVisible());
    TvnTreeView* tree = form->avnTreeView_Menu();
    EXPECT_EQ(tree->parentWidget(), form->vnPanel_Menu);
    EXPECT_EQ(tree->objectName(), QStringLiteral("vnTreeView_Menu"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(F_Node_Name(tree->topLevelItem(0)), QStringLiteral("Pages"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(form->vnPanel_Menu->width(), TForm_Mother_Menu_n_PageControl::cMenu_Width);

    // Choosing a node shows its page.
    tree->P_Select_n_Scroll(tree->F_Search_on_Data(QStringLiteral("TabSheet_C")));
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_C"));
}

TEST_F(Form_Mother_Menu_n_PageControl, Reopens_On_The_Page_Selected_When_It_Was_Last_Closed)
{
    {
        const auto form = F_Open();
        TvnTreeView* tree = form->avnTreeView_Menu();
        tree->P_Select_n_Scroll(tree->F_Search_on_Data(QStringLiteral("TabSheet_B")));
        form->close();
    }
    const auto form = F_Open();
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_B"));
    EXPECT_EQ(F_Selected_Node(*form), QStringLiteral("TabSheet_B"));
}

TEST_F(Form_Mother_Menu_n_PageControl, A_Named_Tab_Sheet_Or_Component_Is_Shown_First)
{
    {
        const auto form = F_Open(QStringLiteral("TabSheet_C"));
        EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_C"));
        EXPECT_EQ(F_Selected_Node(*form), QStringLiteral("TabSheet_C"));
    }
    {
        const auto form = F_Open(QString(), QStringLiteral("vnEdit_Target"));
        EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_B"));
        EXPECT_EQ(F_Selected_Node(*form), QStringLiteral("TabSheet_B"));
        EXPECT_EQ(QApplication::focusWidget(), form->fEdit_Target);
    }
    // A component that does not exist leaves the first page the tree chose.
    const auto form = F_Open(QString(), QStringLiteral("vnEdit_None"));
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_A"));
    EXPECT_EQ(F_Selected_Node(*form), QStringLiteral("TabSheet_A"));
}

TEST_F(Form_Mother_Menu_n_PageControl, The_Menu_Keeps_The_Width_The_User_Dragged_It_To)
{
    {
        const auto form = F_Open();
        TvnSplitter* splitter = form->vnSplitter_Vertical;
        splitter->setSizes({260, splitter->width() - 260});
        splitter->P_on_Moved();
        form->close();
    }
    const auto form = F_Open();
    EXPECT_EQ(form->vnPanel_Menu->width(), 260);
}

}  // namespace

namespace {

TEST_F(Form_Mother_Menu_n_PageControl, Focusing_A_Control_Shows_Its_Page_Selects_Its_Node_And_Focuses_It)
{
    const auto form = F_Open(QStringLiteral("TabSheet_A"));
    TvnMenu_By_TreeView_n_PageControl* menu = form->auvnMenu_By_TreeView_n_PageControl();
    // A control on no page of the dialog changes nothing.
    QLineEdit outside;
    menu->P_Focus_Control(&outside);
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_A"));

    menu->P_Focus_Control(form->fEdit_Target);
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_B"));
    EXPECT_EQ(F_Selected_Node(*form), QStringLiteral("TabSheet_B"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->fEdit_Target; }));

    // Four levels up at most: an edit in three nested panels on page C is found, one in four is not.
    QWidget* parent = form->vnPageControl_Main->widget(2);
    QList<QLineEdit*> edits;
    for (int depth = 0; depth < 4; ++depth) {
        parent = new QWidget(parent);
        parent->show();
        edits.append(new QLineEdit(parent));
        edits.last()->show();
    }
    menu->P_Focus_Control(edits.at(3));
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_B"));
    menu->P_Focus_Control(edits.at(2));
    EXPECT_EQ(F_Page_Name(*form), QStringLiteral("TabSheet_C"));
    EXPECT_EQ(F_Selected_Node(*form), QStringLiteral("TabSheet_C"));
}

TEST_F(Form_Mother_Menu_n_PageControl, A_Node_With_A_State_Index_Shows_Its_State_Picture_In_Front)
{
    const auto form = F_Open();
    TvnTreeView* tree = form->avnTreeView_Menu();
    ASSERT_NE(tree->aImages(), nullptr);
    EXPECT_EQ(tree->aStateImages(), tree->aImages());
    TvnTreeNode* node = tree->F_Search_on_Data(QStringLiteral("TabSheet_B"));
    ASSERT_NE(node, nullptr);
    // The node is the second under the one root.
    const QModelIndex index = tree->model()->index(1, 0, tree->model()->index(0, 0));
    ASSERT_EQ(tree->F_Node_From_Index(index), node);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    const int plain_Width = tree->itemDelegate()->sizeHint(option, index).width();
    node->P_Set_StateIndex(5);
    EXPECT_EQ(tree->itemDelegate()->sizeHint(option, index).width(),
              plain_Width + tree->aStateImages()->aSize().width() + 2);
    node->P_Set_StateIndex(-1);
    EXPECT_EQ(tree->itemDelegate()->sizeHint(option, index).width(), plain_Width);
}

}  // namespace
