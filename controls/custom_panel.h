#pragma once
// TvnCustomPanel: the owner-drawn container under the framework's group boxes. It paints its parent's background
// under itself when transparent, else fills with its colour, then its trimmed text on one line: centred while
// either caption position is -1, else at that position.

#include "core/enums.h"

#include <QWidget>

class QPainter;

class TvnCustomPanel : public QWidget
{
    Q_OBJECT

public:
    // Not transparent, the text centred.
    explicit TvnCustomPanel(QWidget* xcParent = nullptr);

    bool Transparent() const { return fIs_Transparent; }
    // Stores the value and repaints.
    virtual void setTransparent(bool xcValue);

    // The panel's own text (drawn when it is not blank).
    const QString& Text() const { return fText; }
    // Stores the text, hands the place where the text was last drawn to PP_Text_Changed and repaints.
    void setText(const QString& xcText);

    // Where the text is drawn; -1 in either centres it.
    int CaptionPosX() const { return fCaptionPosX; }
    void setCaptionPosX(int xcValue);
    int CaptionPosY() const { return fCaptionPosY; }
    void setCaptionPosY(int xcValue);

    TEnum_Border_Type aBorder_Type() const { return fBorder_Type; }
    // Stores the type and repaints; a group box draws a bottom line for bt_RunTime_Show_Bottom_Border.
    void P_Set_Border_Type(TEnum_Border_Type xcBorder_Type);

protected:
    // Fills the client area with the colour.
    virtual void PP_Fill_Background(QPainter& xvPainter);
    // Runs when the text changes, with the rectangle where the text was last drawn.
    virtual void PP_Text_Changed(const QRect& xcLast_Draw_Caption_Rect);
    // The parent's background (transparent) or the colour, then the text.
    void P_Paint_Panel(QPainter& xvPainter);

    void paintEvent(QPaintEvent* xcEvent) override;

private:
    bool fIs_Transparent = false;
    int fCaptionPosX = -1;
    int fCaptionPosY = -1;
    QRect fLast_Draw_Caption_Rect;
    TEnum_Border_Type fBorder_Type = TEnum_Border_Type::bt_Normal;
    QString fText;
};
