#pragma once
// TvnGroupBox: the titled box of the framework's forms, white with a light blue single border whose visible edges
// are chosen by a border type, and its caption centred at the top.

#include "core/enums.h"

#include <QGroupBox>

class TvnGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    // 217 x 185, white, caption centred at the top in $A56E3A, border $FFBFBF ($D2D2D2 while disabled); border
    // type bt_RunTime_Show_Top_Border.
    explicit TvnGroupBox(QWidget* xcParent = nullptr);

    // The form the group box sits on (see form_access.h).
    QWidget* aForm() const;

    QString aName() const;
    // Clears the caption, then applies the naming rule of component_identity.h.
    void P_Set_Name(const QString& xcValue);

    // The title: the caption without counts (the caption-total function writes "title (total)" as the caption).
    const QString& aTitle() const { return fTitle; }
    // Stores the title and makes it the caption.
    void P_Set_Title(const QString& xcTitle);

    TEnum_Border_Type aBorder_Type() const { return fBorder_Type; }
    // Stores the type and shows its edges: bt_Normal all four; bt_RunTime_Hide_Horizontal_Border left and right;
    // bt_RunTime_Hide_Vertical_Border top and bottom; bt_RunTime_Show_Bottom_Border the bottom;
    // bt_RunTime_Show_Top_Border the top; bt_RunTime_Hide_Border none.
    void P_Set_Border_Type(TEnum_Border_Type xcBorder_Type);

    // The edges of the border that are drawn.
    Qt::Edges aBorder_Edges() const { return fBorder_Edges; }

protected:
    void paintEvent(QPaintEvent* xcEvent) override;

private:
    TEnum_Border_Type fBorder_Type = TEnum_Border_Type::bt_Normal;
    Qt::Edges fBorder_Edges;
    QString fTitle;
};
