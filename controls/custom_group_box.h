#pragma once
// TvnCustomGroupBox: the owner-drawn group frame under the check and radio groups: a light blue line across the
// top with the caption centred on it on a white background (grey while disabled), a second line along the bottom
// for the border type bt_RunTime_Show_Bottom_Border. Aligned children keep 3 pixels off the left, right and
// bottom edges and the caption font's height plus 5 off the top.

#include "controls/custom_panel.h"
#include "controls/vcl_colors.h"

class TvnCustomGroupBox : public TvnCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(TEnum_Program_Skin Program_Skin READ Program_Skin WRITE setProgram_Skin)

public:
    // 185 x 105, the parent's colour, not transparent, the family-wide skin; the panel's text is " ".
    explicit TvnCustomGroupBox(QWidget* xcParent = nullptr);

    // The text drawn in the frame.
    const QString& Caption() const { return fCaption; }
    void setCaption(const QString& xcCaption);

    // Stored only (the frame's lines have their own colour).
    TColor Border_Color() const { return fBorder_Color; }
    void setBorder_Color(TColor xcColor);

    TEnum_Program_Skin Program_Skin() const { return fProgram_Skin; }
    // Stores the skin and runs P_Update_Program_Skin.
    void setProgram_Skin(TEnum_Program_Skin xcSkin);

    // The font's colour (the caption's and, in the groups, the buttons').
    TColor FontColor() const;
    void setFontColor(TColor xcColor);

protected:
    // The child controls that have a skin get it, and the caption font takes the skin's group-box colour.
    virtual void P_Update_Program_Skin(TEnum_Program_Skin xcSkin);

    void paintEvent(QPaintEvent* xcEvent) override;
    void changeEvent(QEvent* xcEvent) override;

private:
    void P_Set_Font_Color(const QColor& xcColor);
    void P_Update_Child_Margins();

    TColor fBorder_Color = clBlack;
    QString fCaption;
    TEnum_Program_Skin fProgram_Skin;
};
