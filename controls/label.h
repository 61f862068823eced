#pragma once
// TvnLabel: the caption label that a labelled control carries above itself (see labelled_control.h). It sits
// beside its control (same parent), names the control as its buddy, and can mark the control as needing
// attention in a bold font of its focus colour.

#include "controls/vcl_colors.h"

#include <QLabel>

class TvnLabel : public QLabel
{
    Q_OBJECT

public:
    // The owner is the control that the label names; the label goes into the owner's parent. Transparent; the
    // focus colour is $8000FF.
    explicit TvnLabel(QWidget* xcOwner);

    bool aIs_Need_Focus() const { return fIs_Need_Focus; }
    // True: the font turns bold in the focus colour. False: plain again; the colour stays as it is.
    void P_Set_Is_Need_Focus(bool xcValue);

    TColor aFocus_Font_Color() const { return fFocus_Font_Color; }
    // Stores the colour and paints the font in it at once.
    void P_Set_Focus_Font_Color(TColor xcColor);

    // The label's title without counts (the caption-total function writes "title (total)" as the caption).
    const QString& aTitle() const { return fTitle; }
    void P_Set_Title(const QString& xcTitle) { fTitle = xcTitle; }

    // The caption; the label takes the size of its text.
    void P_Set_Caption(const QString& xcCaption);

private:
    void P_Set_Font_Color(const QColor& xcColor);

    bool fIs_Need_Focus = false;
    TColor fFocus_Font_Color = 0x8000FF;
    QString fTitle;
};
