#pragma once
// A form holding one tree view named "Menu", filled with root "Net" > group "LAN" > items "A", "B", and item "C"
// under the root; every node's unique id is "u-" and its id "id-" followed by its name.

#include "controls/views/tree_view.h"

#include <QWidget>
#include <gtest/gtest.h>

class Tree_View_Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.setObjectName(QStringLiteral("TForm_Configuration"));
        fTree = new TvnTreeView(&fForm);
        fTree->P_Set_Name(QStringLiteral("Menu"));
    }

    static TParameter_Node F_Parameter(TEnum_Node_Type xcType, const QString& xcName,
                                       const QString& xcAlias = QString())
    {
        TParameter_Node parameter;
        parameter._Node_Type = xcType;
        parameter._Name = xcName;
        parameter._Unique_ID = QStringLiteral("u-") + xcName;
        parameter._ID = QStringLiteral("id-") + xcName;
        parameter._Alias = xcAlias;
        return parameter;
    }

    // Selects the node first (none for nullptr), then adds without messages.
    TvnTreeNode* F_Add_Under(TvnTreeNode* xcSelect, TEnum_Node_Type xcType, const QString& xcName,
                             const QString& xcAlias = QString())
    {
        fTree->clearSelection();
        fTree->setCurrentItem(xcSelect);
        return fTree->F_Add(F_Parameter(xcType, xcName, xcAlias), false, false);
    }

    void P_Fill()
    {
        using enum TEnum_Node_Type;
        TvnTreeNode* net = F_Add_Under(nullptr, nt_Root, QStringLiteral("Net"));
        TvnTreeNode* lan = F_Add_Under(net, nt_Group, QStringLiteral("LAN"));
        F_Add_Under(lan, nt_Item, QStringLiteral("A"), QStringLiteral("Alias-A"));
        F_Add_Under(lan, nt_Item, QStringLiteral("B"));
        F_Add_Under(net, nt_Item, QStringLiteral("C"));
        fTree->clearSelection();
        fTree->setCurrentItem(nullptr);
    }

    TvnTreeNode* F_Node(const QString& xcName) const { return fTree->F_Search_on_Data(xcName); }

    // The names of all nodes in tree order, each indented by its level.
    QStringList F_Outline() const
    {
        QStringList outline;
        for (const TvnTreeNode* node : fTree->F_Nodes()) {
            outline << QString(node->F_Level(), QLatin1Char('.')) + F_Node_Name(node);
        }
        return outline;
    }

    QWidget fForm;
    TvnTreeView* fTree = nullptr;
};
