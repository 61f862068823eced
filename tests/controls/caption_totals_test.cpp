#include "controls/caption_totals.h"
#include "controls/group_box.h"
#include "controls/label.h"

#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(Caption_Totals, The_Suffix_Follows_Total_And_Item_Total)
{
    struct TCase
    {
        int _Total;
        int _Item_Total;
        QString _Caption;
    };
    const TCase cases[] = {
        {0, 5, QStringLiteral("Hosts")},
        {-3, -1, QStringLiteral("Hosts")},
        {1234, -1, QStringLiteral("Hosts (1,234) ")},
        {1234, -7, QStringLiteral("Hosts (1,234) ")},
        {1234, 0, QStringLiteral("Hosts (0/1,234) ")},
        {1234567, 1000, QStringLiteral("Hosts (1,000/1,234,567) ")},
    };
    for (const TCase& c : cases) {
        QWidget owner;
        TvnLabel label(&owner);
        TRecord_For_Total record;
        record._Control = &label;
        record._Total = c._Total;
        record._Item_Total = c._Item_Total;
        record._Title = QStringLiteral("Hosts");
        P_Show_Total_on_Control(record);
        EXPECT_EQ(label.text(), c._Caption) << c._Total << "/" << c._Item_Total;
    }
}

TEST(Caption_Totals, Without_A_Title_The_Controls_Own_Title_Is_Used)
{
    QWidget form;
    auto* owner = new QWidget(&form);
    auto* label = new TvnLabel(owner);
    label->P_Set_Title(QStringLiteral("Entries"));
    auto* group_Box = new TvnGroupBox(&form);
    group_Box->P_Set_Title(QStringLiteral("Group"));
    auto* tabs = new QTabWidget(&form);
    auto* sheet = new QWidget;
    tabs->addTab(new QWidget, QStringLiteral("first"));
    tabs->addTab(sheet, QStringLiteral("second"));
    sheet->setProperty("HelpKeyword", QStringLiteral("Sheet"));
    auto* button = new QPushButton(QStringLiteral("unchanged"), &form);

    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(group_Box), sheet,
                             static_cast<QWidget*>(button)}) {
        TRecord_For_Total record;
        record._Control = control;
        record._Total = 3;
        record._Item_Total = -1;
        P_Show_Total_on_Control(record);
    }
    EXPECT_EQ(label->text(), QStringLiteral("Entries (3) "));
    EXPECT_EQ(group_Box->title(), QStringLiteral("Group (3) "));
    EXPECT_EQ(group_Box->aTitle(), QStringLiteral("Group"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Sheet (3) "));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("first"));
    EXPECT_EQ(button->text(), QStringLiteral("unchanged"));
}

TEST(Caption_Totals, The_Group_Box_Title_Is_Read_Only_From_A_Group_Box)
{
    TvnGroupBox group_Box;
    group_Box.P_Set_Title(QStringLiteral("Group"));
    QWidget other;
    QString title = QStringLiteral("kept");
    P_Get_GroupBox_Title(&other, title);
    EXPECT_EQ(title, QStringLiteral("kept"));
    P_Get_GroupBox_Title(&group_Box, title);
    EXPECT_EQ(title, QStringLiteral("Group"));
}
