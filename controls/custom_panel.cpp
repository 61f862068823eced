/*
 * Holds the look of a panel in a few fields, whose setters store the value and ask for a repaint,
 * and draws it in P_Paint_Panel. A subclass with its own paintEvent can call that method, or
 * override PP_Fill_Background to change the fill alone. The rectangle of the last drawn text
 * passes from painting to setText.
 */
#include "controls/custom_panel.h"

#include "controls/skin_painting.h"

#include <QPainter>

TvnCustomPanel::TvnCustomPanel(QWidget* xcParent)
    : QWidget(xcParent)
{
    // Qt then does not erase the widget before painting, so paintEvent must cover the whole area,
    // in subclasses too.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TvnCustomPanel::setTransparent(bool xcValue)
{
    fIs_Transparent = xcValue;
    update();
}

void TvnCustomPanel::setText(const QString& xcText)
{
    fText = xcText;
    // Called before the repaint, so the rectangle is still that of the old text; it is null until
    // a text has been drawn.
    PP_Text_Changed(fLast_Draw_Caption_Rect);
    update();
}

void TvnCustomPanel::setCaptionPosX(int xcValue)
{
    fCaptionPosX = xcValue;
    update();
}

void TvnCustomPanel::setCaptionPosY(int xcValue)
{
    fCaptionPosY = xcValue;
    update();
}

void TvnCustomPanel::P_Set_Border_Type(TEnum_Border_Type xcBorder_Type)
{
    fBorder_Type = xcBorder_Type;
    update();
}

void TvnCustomPanel::PP_Fill_Background(QPainter& xvPainter)
{
    xvPainter.fillRect(rect(), palette().color(QPalette::Window));
}

void TvnCustomPanel::PP_Text_Changed(const QRect&) {}

void TvnCustomPanel::P_Paint_Panel(QPainter& xvPainter)
{
    if (fIs_Transparent) {
        P_Draw_Parent_Background(xvPainter, this);
    } else {
        PP_Fill_Background(xvPainter);
    }
    const QString text = fText.trimmed();
    if (text.isEmpty()) {
        return;
    }
    xvPainter.setPen(palette().color(QPalette::WindowText));
    const QSize text_Size = fontMetrics().size(Qt::TextSingleLine, text);
    if (fCaptionPosX == -1 || fCaptionPosY == -1) {
        // A text of 60 x 16 in a panel of 100 x 40 starts at (20, 12).
        fLast_Draw_Caption_Rect = QRect(QPoint((width() - text_Size.width()) / 2, (height() - text_Size.height()) / 2),
                                        text_Size);
    } else {
        fLast_Draw_Caption_Rect = QRect(QPoint(fCaptionPosX, fCaptionPosY), text_Size);
    }
    xvPainter.drawText(fLast_Draw_Caption_Rect, Qt::TextSingleLine, text);
}

void TvnCustomPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    P_Paint_Panel(painter);
}
