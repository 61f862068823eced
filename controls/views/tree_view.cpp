#include "controls/views/tree_view.h"

#include "controls/caption_totals.h"
#include "controls/component_identity.h"
#include "controls/form_access.h"
#include "controls/image_list.h"
#include "controls/vcl_colors.h"
#include "core/message_functions.h"
#include "core/number_functions.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>

namespace {

// Items before (xcIs_Item_First) or after the other nodes; names compared with the user's locale, ignoring case.
int F_Compare(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2, bool xcIs_Item_First, bool xcIs_A_Z)
{
    const bool is_item1 = F_Is_Item_Node(xcNode1);
    if (is_item1 != F_Is_Item_Node(xcNode2)) {
        return is_item1 == xcIs_Item_First ? -1 : 1;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int order = collator.compare(F_Node_Name(xcNode1), F_Node_Name(xcNode2));
    return xcIs_A_Z ? order : -order;
}

void P_Collect(QTreeWidgetItem* xcNode, QList<TvnTreeNode*>& xvNodes)
{
    xvNodes << static_cast<TvnTreeNode*>(xcNode);
    for (int index = 0; index < xcNode->childCount(); ++index) {
        P_Collect(xcNode->child(index), xvNodes);
    }
}

int F_Descendants(const QTreeWidgetItem* xcNode)
{
    int count = xcNode->childCount();
    for (int index = 0; index < xcNode->childCount(); ++index) {
        count += F_Descendants(xcNode->child(index));
    }
    return count;
}

}  // namespace

TvnTreeView::TvnTreeView(QWidget* xcParent)
    : QTreeWidget(xcParent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
    setItemsExpandable(true);
    resize(217, 185);
    P_Set_Style();
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* xcCurrent) { P_On_Current_Changed(xcCurrent); });
}

TvnTreeView::~TvnTreeView()
{
    fOn_Change = nullptr;
    P_Free_Data_with_No_Warning(true);
}

// ---- Naming ----

QString TvnTreeView::aName() const
{
    return F_Component_Name(this);
}

void TvnTreeView::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

QString TvnTreeView::aForm_Name()
{
    if (fForm_Name.isEmpty()) {
        if (const QWidget* form = aForm()) {
            fForm_Name = form->objectName();
        }
    }
    return fForm_Name;
}

QWidget* TvnTreeView::aForm() const
{
    QWidget* form = F_Form_Of(this);
    return form != this ? form : nullptr;
}

QString TvnTreeView::F_Settings_Section()
{
    return aForm_Name() + QLatin1Char('-') + objectName();
}

// ---- Images and look ----

void TvnTreeView::P_Assign_DM_Mother_vnImageList()
{
    P_Set_Images(F_vnImageList_Mother());
}

void TvnTreeView::P_Set_ImageIndex_For_Collapsed(int xcValue)
{
    fImageIndex_For_Collapsed = xcValue;
    disconnect(this, &QTreeWidget::itemCollapsed, this, nullptr);
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* xcNode) {
        auto* node = static_cast<TvnTreeNode*>(xcNode);
        node->P_Set_ImageIndex(fImageIndex_For_Collapsed);
        P_Apply_Images(node);
    });
}

void TvnTreeView::P_Set_ImageIndex_For_Expanded(int xcValue)
{
    fImageIndex_For_Expanded = xcValue;
    disconnect(this, &QTreeWidget::itemExpanded, this, nullptr);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* xcNode) {
        auto* node = static_cast<TvnTreeNode*>(xcNode);
        node->P_Set_ImageIndex(fImageIndex_For_Expanded);
        P_Apply_Images(node);
    });
}

void TvnTreeView::P_Change_Icon(TvnTreeNode* xcTreeNode)
{
    if (!xcTreeNode) {
        return;
    }
    QColor color = fRoot_Text_Color;
    int image = fRoot_ImageIndex;
    int selected = fRoot_SelectedIndex;
    if (F_Is_Item_Node(xcTreeNode)) {
        color = fItem_Text_Color;
        image = fItem_ImageIndex;
        selected = fItem_SelectedIndex;
    } else if (xcTreeNode->parent()) {
        color = fGroup_Text_Color;
        image = fGroup_ImageIndex;
        selected = fGroup_SelectedIndex;
    }
    if (color.isValid()) {
        xcTreeNode->setForeground(0, color);
    }
    if (image >= 0) {
        xcTreeNode->P_Set_ImageIndex(image);
    }
    if (selected >= 0) {
        xcTreeNode->P_Set_SelectedIndex(selected);
    }
    P_Apply_Images(xcTreeNode);
}

void TvnTreeView::P_on_Change_For_Root_Icon(QObject* /*xcSender*/, TvnTreeNode* xcNode)
{
    for (TvnTreeNode* node : F_Nodes()) {
        if (node != xcNode && !F_Is_Item_Node(node) && fRoot_ImageIndex >= 0) {
            node->P_Set_ImageIndex(fRoot_ImageIndex);
            node->P_Set_SelectedIndex(fRoot_ImageIndex);
            P_Apply_Images(node);
        }
    }
    TvnTreeNode* marked = F_Is_Item_Node(xcNode) ? xcNode->F_Parent() : xcNode;
    if (marked && fRoot_SelectedIndex >= 0) {
        marked->P_Set_ImageIndex(fRoot_SelectedIndex);
        marked->P_Set_SelectedIndex(fRoot_SelectedIndex);
        P_Apply_Images(marked);
    }
}

void TvnTreeView::P_Apply_Images(TvnTreeNode* xcTreeNode)
{
    if (!fImages) {
        return;
    }
    QIcon icon = fImages->F_Icon(xcTreeNode->aImageIndex());
    if (xcTreeNode->aSelectedIndex() >= 0 && xcTreeNode->aSelectedIndex() != xcTreeNode->aImageIndex()) {
        icon.addPixmap(fImages->F_Pixmap(xcTreeNode->aSelectedIndex()), QIcon::Selected);
    }
    xcTreeNode->setIcon(0, icon);
}

void TvnTreeView::P_Set_Style()
{
    setFrameShape(QFrame::Box);
    QPalette look = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::Highlight, F_Color_From_BGR(0xE0A57D));
        look.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    look.setColor(QPalette::Disabled, QPalette::Base, F_Color_From_BGR(0xF3F3F3));
    setPalette(look);
    setStyleSheet(QStringLiteral("TvnTreeView { border: 1px solid %1; }"
                                 "TvnTreeView:hover { border-color: %2; }"
                                 "TvnTreeView:focus { border-color: %3; }"
                                 "TvnTreeView:disabled { border-color: %4; }")
                      .arg(F_Color_From_BGR(0xD7D5D5).name(), F_Color_From_BGR(0xFFBFBF).name(),
                           F_Color_From_BGR(0xEEB7D1).name(), F_Color_From_BGR(0xD2D2D2).name()));
}

// ---- Behaviour switches ----

void TvnTreeView::P_Set_Is_Show_Root(bool xcValue)
{
    fIs_Show_Root = xcValue;
    setRootIsDecorated(xcValue);
}

// The inner tree draws no connecting lines; the indentation stands for them.
void TvnTreeView::P_Set_Is_Show_Lines(bool xcValue)
{
    fIs_Show_Lines = xcValue;
}

void TvnTreeView::P_Set_Is_Show_Alias(bool xcValue)
{
    fIs_Show_Alias = xcValue;
    P_Show_Total_n_Alias();
}

void TvnTreeView::P_Set_Is_Multi_Select(bool xcValue)
{
    setSelectionMode(xcValue ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// ---- Adding ----

void TvnTreeView::P_Show_Message(const QString& xcText, bool xcIs_Message)
{
    if (xcIs_Message) {
        F_Show_Message(xcText, aForm());
    }
}

bool TvnTreeView::F_Is_Refused(const TParameter_Node& xcParameter, bool xcIs_Message)
{
    const TEnum_Node_Type type = xcParameter._Node_Type;
    const TvnTreeNode* selected = F_Selected();
    if (type == TEnum_Node_Type::nt_Item && fMax_Items > 0 && F_Nodes().size() - 1 >= fMax_Items) {
        P_Show_Message(QStringLiteral("현재 허용된 최대치를 사용하고 계십니다."), xcIs_Message);
        return true;
    }
    if (fMax_Group_Depth > 0 && selected && selected->F_Level() - 1 >= fMax_Group_Depth) {
        P_Show_Message(QStringLiteral("더 깊이 그룹을 생성하실 수 없습니다."), xcIs_Message);
        return true;
    }
    if (type == TEnum_Node_Type::nt_Group || type == TEnum_Node_Type::nt_Item) {
        if (topLevelItemCount() == 0) {
            P_Show_Message(QStringLiteral("그룹을 먼저 추가해 주셔야 합니다."), xcIs_Message);
            return true;
        }
        if (!selected) {
            P_Show_Message(QStringLiteral("대상 Group 을 선택해 주시겠습니까 ?"), xcIs_Message);
            return true;
        }
    }
    if (xcParameter._Name.isEmpty()) {
        return true;
    }
    if (fIs_Item_Multi_Exist) {
        return false;
    }
    if (type == TEnum_Node_Type::nt_Group && F_Search_on_Group(xcParameter._Name)) {
        P_Show_Message(QStringLiteral("이미 해당 그룹에 존재하는 이름입니다.\r\n") + xcParameter._Name, xcIs_Message);
        return true;
    }
    if ((type == TEnum_Node_Type::nt_Root || type == TEnum_Node_Type::nt_Item)
        && F_Search_on_Data(xcParameter._Name)) {
        P_Show_Message(QStringLiteral("이미 존재하는 이름입니다.\r\n") + xcParameter._Name, xcIs_Message);
        return true;
    }
    return false;
}

TvnTreeNode* TvnTreeView::F_Add(const TParameter_Node& xcParameter, bool xcIs_First, bool xcIs_Message)
{
    if (F_Is_Refused(xcParameter, xcIs_Message)) {
        return nullptr;
    }
    auto node_data = std::make_unique<TData_TreeNode>();
    node_data->_Node_Type = xcParameter._Node_Type;
    node_data->_Unique_ID = xcParameter._Unique_ID;
    node_data->_ID = xcParameter._ID;
    node_data->_Name = xcParameter._Name;
    node_data->_Other_Text = xcParameter._Other_Text;
    node_data->_Alias = xcParameter._Alias;
    node_data->_Hint = xcParameter._Hint;
    node_data->_Extra_Data = xcParameter._Extra_Data;

    auto* node = new TvnTreeNode;
    node->setText(0, F_Caption(*node_data, QString()));
    node->setToolTip(0, node_data->_Hint);
    const TEnum_Node_Type type = node_data->_Node_Type;
    node->P_Set_Data(std::move(node_data));

    TvnTreeNode* parent = nullptr;
    if (type != TEnum_Node_Type::nt_Root && topLevelItemCount() > 0) {
        parent = F_Selected();
        if (F_Is_Item_Node(parent)) {
            parent = parent->F_Parent();
        }
    }
    if (type == TEnum_Node_Type::nt_Root || !parent) {
        node->P_Set_ImageIndex(fRoot_ImageIndex);
        node->P_Set_SelectedIndex(fRoot_SelectedIndex);
    } else if (type == TEnum_Node_Type::nt_Group) {
        node->P_Set_ImageIndex(fGroup_ImageIndex);
        node->P_Set_SelectedIndex(fGroup_SelectedIndex);
    } else {
        node->P_Set_ImageIndex(fItem_ImageIndex);
        node->P_Set_SelectedIndex(fItem_SelectedIndex);
    }
    if (parent) {
        parent->insertChild(xcIs_First ? 0 : parent->childCount(), node);
    } else {
        insertTopLevelItem(xcIs_First ? 0 : topLevelItemCount(), node);
    }
    P_Apply_Images(node);

    setRootIsDecorated(F_Nodes().size() > 1);
    scrollToItem(node);
    if (fIs_Auto_Sort) {
        P_Sort();
    }
    return node;
}

TvnTreeNode* TvnTreeView::F_Add_on_Root(const QString& xcTitle, int xcImageIndex)
{
    if (TvnTreeNode* root = F_Search_on_Root(xcTitle)) {
        return root;
    }
    return F_Add_With_Image(TEnum_Node_Type::nt_Root, xcTitle, xcImageIndex);
}

TvnTreeNode* TvnTreeView::F_Add_on_Item(const QString& xcRoot_Title, const QString& xcTitle, int xcImageIndex)
{
    TvnTreeNode* root = F_Search_on_Root(xcRoot_Title);
    if (!root) {
        return nullptr;
    }
    setCurrentItem(root);
    return F_Add_With_Image(TEnum_Node_Type::nt_Item, xcTitle, xcImageIndex);
}

// A node added last without messages, with that image, and as its selected image unless it has one.
TvnTreeNode* TvnTreeView::F_Add_With_Image(TEnum_Node_Type xcNode_Type, const QString& xcTitle, int xcImageIndex)
{
    TParameter_Node parameter;
    parameter._Node_Type = xcNode_Type;
    parameter._Name = xcTitle;
    TvnTreeNode* node = F_Add(parameter, false, false);
    if (node) {
        node->P_Set_ImageIndex(xcImageIndex);
        if (node->aSelectedIndex() == -1) {
            node->P_Set_SelectedIndex(xcImageIndex);
        }
        P_Apply_Images(node);
    }
    return node;
}

// ---- Bulk filling and freeing ----

void TvnTreeView::P_Init(TEnum_Clear_Type xcClear_Type)
{
    if (xcClear_Type == TEnum_Clear_Type::ct_Clear || xcClear_Type == TEnum_Clear_Type::ct_Free) {
        P_Free_Data_with_No_Warning(true);
    }
    fIs_Change_ImageIndex = false;
    P_Null_on_Change();
    fIs_On_Init = true;
    setUpdatesEnabled(false);
}

void TvnTreeView::P_Finish(TEnum_Show_Option xcShow_Option)
{
    setUpdatesEnabled(true);
    fIs_On_Init = false;
    fIs_Change_ImageIndex = true;
    P_Assign_on_Change();
    if (xcShow_Option >= TEnum_Show_Option::so_Item_Total && xcShow_Option <= TEnum_Show_Option::so_Total) {
        P_Show_Total(xcShow_Option, nullptr);
    }
}

void TvnTreeView::P_Free_Data_with_No_Warning(bool xcIs_on_Free)
{
    if (topLevelItemCount() == 0) {
        return;
    }
    const bool is_parking = !fIs_On_Init;
    if (is_parking) {
        P_Null_on_Change();
    }
    const QList<TvnTreeNode*> nodes = F_Nodes();
    P_Forget(nullptr);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        (*node)->P_Free_Data();
    }
    clear();
    if (is_parking) {
        P_Assign_on_Change();
    }
    if (!xcIs_on_Free) {
        P_Show_Total(TEnum_Show_Option::so_Total, nullptr);
    }
}

// ---- Captions and totals ----

int TvnTreeView::F_Amount(TEnum_Node_Type xc_Node_Type) const
{
    const QList<TvnTreeNode*> nodes = F_Nodes();
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [xc_Node_Type](const TvnTreeNode* xcNode) {
        return F_Node_Type(xcNode) == xc_Node_Type;
    }));
}

int TvnTreeView::F_Amount_In_Group(const QString& xcGroup, bool xcIs_Recursive) const
{
    const TvnTreeNode* root = F_Search_on_Root(xcGroup);
    if (!root) {
        return 0;
    }
    return xcIs_Recursive ? F_Descendants(root) : root->childCount();
}

void TvnTreeView::P_Show_Total(TEnum_Show_Option xcShow_Option, QWidget* xcControl)
{
    int count = 0;
    const QList<TvnTreeNode*> nodes = F_Nodes();
    for (const TvnTreeNode* node : nodes) {
        const TData_TreeNode* node_data = node->aData();
        const auto* file = node_data ? dynamic_cast<const TData_File_n_Folder*>(node_data->_Extra_Data) : nullptr;
        const TEnum_Node_Type type = F_Node_Type(node);
        switch (xcShow_Option) {
        case TEnum_Show_Option::so_Item_Total: count += type == TEnum_Node_Type::nt_Item; break;
        case TEnum_Show_Option::so_Group_Total: count += type == TEnum_Node_Type::nt_Group; break;
        case TEnum_Show_Option::so_Root_Total: count += node->parent() == nullptr; break;
        case TEnum_Show_Option::so_File: count += file && file->_File_Type == TEnum_File_o_Folder_Type::fft_File; break;
        case TEnum_Show_Option::so_Folder:
            count += file && file->_File_Type == TEnum_File_o_Folder_Type::fft_Folder;
            break;
        case TEnum_Show_Option::so_File_o_Folder:
            count += file && (file->_File_Type == TEnum_File_o_Folder_Type::fft_File
                              || file->_File_Type == TEnum_File_o_Folder_Type::fft_Folder);
            break;
        default: ++count; break;
        }
    }
    TRecord_For_Total record;
    record._Control = xcControl ? xcControl : fControl_For_Show_Total.data();
    record._Total = count;
    record._Item_Total = -1;
    if (record._Control) {
        P_Show_Total_on_Control(record);
    }
}

QString TvnTreeView::F_Caption(const TData_TreeNode& xcData, const QString& xcSuffix) const
{
    const bool is_alias = fIs_Show_Alias && !xcData._Alias.isEmpty();
    return (is_alias ? xcData._Alias : xcData._Name) + xcSuffix;
}

void TvnTreeView::P_Set_Node_Caption(TvnTreeNode* xcTreeNode)
{
    const TData_TreeNode* node_data = xcTreeNode ? xcTreeNode->aData() : nullptr;
    if (!node_data) {
        return;
    }
    if (fIs_For_File_o_Folder) {
        const auto* file = dynamic_cast<const TData_File_n_Folder*>(node_data->_Extra_Data);
        if (!file || (file->_File_Type != TEnum_File_o_Folder_Type::fft_File
                      && file->_File_Type != TEnum_File_o_Folder_Type::fft_Folder)) {
            return;
        }
        QString caption = fIs_Except_Extension ? QFileInfo(file->_d_File).completeBaseName() : file->_d_File;
        bool is_number = false;
        const int count = node_data->_Node_Count_String.toInt(&is_number);
        if (is_number && count > 0) {
            caption += QStringLiteral(" (") + F_Number_With_Comma(count, false) + QLatin1Char(')');
        }
        xcTreeNode->setText(0, caption);
        return;
    }
    QString suffix;
    if (!node_data->_Node_Count_String.isEmpty()) {
        suffix = QStringLiteral(" (") + node_data->_Node_Count_String + QLatin1Char(')');
    } else if (xcTreeNode->childCount() > 0) {
        suffix = QStringLiteral(" (") + QString::number(xcTreeNode->childCount()) + QLatin1Char(')');
    }
    xcTreeNode->setText(0, F_Caption(*node_data, suffix));
}

void TvnTreeView::P_Show_Total_n_Alias()
{
    const QList<TvnTreeNode*> nodes = F_Nodes();
    if (nodes.isEmpty()) {
        return;
    }
    const bool is_updating = updatesEnabled();
    setUpdatesEnabled(false);
    int serial = 1;
    for (TvnTreeNode* node : nodes) {
        if (aIs_Serial_on_Item && node != nodes.first() && node->aData()) {
            const TEnum_Node_Type type = node->aData()->_Node_Type;
            if (type == TEnum_Node_Type::nt_Item || type == TEnum_Node_Type::nt_None) {
                node->aData()->_Node_Count_String = QString::number(serial++);
            } else {
                serial = 1;
            }
        }
        P_Set_Node_Caption(node);
    }
    setUpdatesEnabled(is_updating);
}

void TvnTreeView::P_Show_Total_n_Alias(TvnTreeNode* xcTreeNode_For_Group)
{
    if (!xcTreeNode_For_Group) {
        return;
    }
    P_Set_Node_Caption(xcTreeNode_For_Group);
    P_Number_Children(xcTreeNode_For_Group);
}

// The direct children numbered from 1; a root or group child restarts the numbering.
void TvnTreeView::P_Number_Children(TvnTreeNode* xcGroup)
{
    int serial = 1;
    for (int index = 0; index < xcGroup->childCount(); ++index) {
        TvnTreeNode* child = xcGroup->F_Child(index);
        if (child->aData()) {
            const TEnum_Node_Type type = child->aData()->_Node_Type;
            if (type == TEnum_Node_Type::nt_Item || type == TEnum_Node_Type::nt_None) {
                child->aData()->_Node_Count_String = QString::number(serial++);
            } else {
                serial = 1;
            }
        }
        P_Set_Node_Caption(child);
    }
}

// ---- Sorting ----

int TvnTreeView::F_Compare_Item_First_A_Z(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2)
{
    return F_Compare(xcNode1, xcNode2, true, true);
}

int TvnTreeView::F_Compare_Item_First_Z_A(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2)
{
    return F_Compare(xcNode1, xcNode2, true, false);
}

int TvnTreeView::F_Compare_Item_Last_A_Z(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2)
{
    return F_Compare(xcNode1, xcNode2, false, true);
}

int TvnTreeView::F_Compare_Item_Last_Z_A(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2)
{
    return F_Compare(xcNode1, xcNode2, false, false);
}

void TvnTreeView::P_Sort()
{
    TvnTreeNode* selected = F_Selected();
    const bool is_updating = updatesEnabled();
    setUpdatesEnabled(false);
    P_Sort_Children(invisibleRootItem());
    setUpdatesEnabled(is_updating);
    if (selected) {
        setCurrentItem(selected);
    }
}

void TvnTreeView::P_Sort_Children(QTreeWidgetItem* xcParent)
{
    using TCompare = int (*)(const TvnTreeNode*, const TvnTreeNode*);
    const TCompare compare = fIs_Sort_Item_First
                                 ? (fIs_Ascending_Sort ? F_Compare_Item_First_Z_A : F_Compare_Item_First_A_Z)
                                 : (fIs_Ascending_Sort ? F_Compare_Item_Last_Z_A : F_Compare_Item_Last_A_Z);
    QList<QTreeWidgetItem*> children = xcParent->takeChildren();
    std::stable_sort(children.begin(), children.end(), [compare](QTreeWidgetItem* xcNode1, QTreeWidgetItem* xcNode2) {
        return compare(static_cast<TvnTreeNode*>(xcNode1), static_cast<TvnTreeNode*>(xcNode2)) < 0;
    });
    QList<bool> expanded;
    for (const QTreeWidgetItem* child : children) {
        expanded << child->isExpanded();
    }
    xcParent->addChildren(children);
    for (int index = 0; index < children.size(); ++index) {
        children[index]->setExpanded(expanded[index]);
        P_Sort_Children(children[index]);
    }
}

// ---- Nodes in tree order, expanding ----

QList<TvnTreeNode*> TvnTreeView::F_Nodes() const
{
    QList<TvnTreeNode*> nodes;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        P_Collect(topLevelItem(index), nodes);
    }
    return nodes;
}

TvnTreeNode* TvnTreeView::F_Selected() const
{
    QTreeWidgetItem* current = currentItem();
    return current && current->isSelected() ? static_cast<TvnTreeNode*>(current) : nullptr;
}

void TvnTreeView::P_Expand_o_Collapse_All(bool xc_Is_Expand)
{
    for (TvnTreeNode* node : F_Nodes()) {
        if (F_Node_Type(node) == TEnum_Node_Type::nt_Root) {
            if (xc_Is_Expand) {
                expandRecursively(indexFromItem(node));
            } else {
                QList<TvnTreeNode*> below;
                P_Collect(node, below);
                for (TvnTreeNode* child : below) {
                    child->setExpanded(false);
                }
            }
        }
    }
}

bool TvnTreeView::F_Is_Expand_All() const
{
    const QList<TvnTreeNode*> nodes = F_Nodes();
    return std::all_of(nodes.begin(), nodes.end(), [](const TvnTreeNode* xcNode) {
        return F_Node_Type(xcNode) != TEnum_Node_Type::nt_Root || xcNode->isExpanded();
    });
}

bool TvnTreeView::F_Is_Collaps_All() const
{
    const QList<TvnTreeNode*> nodes = F_Nodes();
    return std::none_of(nodes.begin(), nodes.end(), [](const TvnTreeNode* xcNode) {
        return F_Node_Type(xcNode) == TEnum_Node_Type::nt_Root && xcNode->isExpanded();
    });
}

TvnTreeNode* TvnTreeView::F_TreeNode_Hit_on_TreeView(int X, int Y) const
{
    return static_cast<TvnTreeNode*>(itemAt(X, Y));
}

// ---- Change event and selection memory ----

void TvnTreeView::P_Null_on_Change()
{
    if (fOn_Change) {
        fOn_Change_Temp = std::move(fOn_Change);
    }
    fOn_Change = nullptr;
}

void TvnTreeView::P_Assign_on_Change()
{
    if (fOn_Change_Temp) {
        fOn_Change = std::move(fOn_Change_Temp);
        fOn_Change_Temp = nullptr;
    }
}

// The tree's own change handling: a change to an item may switch the root icons; a change of the selected node is
// reported once per node (and makes the click that caused it no click), a change to no node always.
void TvnTreeView::P_On_Current_Changed(QTreeWidgetItem* xcCurrent)
{
    auto* node = static_cast<TvnTreeNode*>(xcCurrent);
    if (node && fIs_Change_ImageIndex && fRoot_ImageIndex >= 0 && F_Is_Item_Node(node)) {
        P_on_Change_For_Root_Icon(this, node);
    }
    if (!node) {
        if (fOn_Change) {
            fOn_Change(this, nullptr);
        }
        return;
    }
    fIs_Ready_To_Execute_Click = false;
    if (fOn_Change && node != fLast_TreeNode) {
        fOn_Change(this, node);
    }
    fLast_TreeNode = node;
}
