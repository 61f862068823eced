#include "core/message_symbols.h"

#include "core/skin_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize cMessage_Symbols_Size(168, 42);
constexpr int cSymbol_Count = 4;

const QColor cSymbol_Blue(40, 110, 210);
const QColor cSymbol_Blue_Outline(20, 70, 160);

// Each symbol draws into its own 42 x 42 square.
void P_Draw_Disc(QPainter& xvPainter, const QColor& xcFill, const QColor& xcOutline)
{
    xvPainter.setPen(QPen(xcOutline, 1.5));
    xvPainter.setBrush(xcFill);
    xvPainter.drawEllipse(QRectF(3, 3, 36, 36));
}

void P_Draw_Dot(QPainter& xvPainter, const QPointF& xcCentre, qreal xcRadius, const QColor& xcColor)
{
    xvPainter.setPen(Qt::NoPen);
    xvPainter.setBrush(xcColor);
    xvPainter.drawEllipse(xcCentre, xcRadius, xcRadius);
}

void P_Draw_Warning(QPainter& xvPainter)
{
    QPainterPath triangle;
    triangle.moveTo(21, 4);
    triangle.lineTo(39, 36);
    triangle.lineTo(3, 36);
    triangle.closeSubpath();
    xvPainter.setPen(QPen(QColor(200, 140, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    xvPainter.setBrush(QColor(255, 200, 40));
    xvPainter.drawPath(triangle);
    xvPainter.setPen(Qt::NoPen);
    xvPainter.setBrush(QColor(40, 40, 40));
    xvPainter.drawRoundedRect(QRectF(19.5, 14, 3, 12), 1.5, 1.5);
    P_Draw_Dot(xvPainter, QPointF(21, 30.5), 1.8, QColor(40, 40, 40));
}

void P_Draw_Stop(QPainter& xvPainter)
{
    P_Draw_Disc(xvPainter, QColor(215, 40, 40), QColor(160, 20, 20));
    xvPainter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    xvPainter.drawLine(QPointF(14, 14), QPointF(28, 28));
    xvPainter.drawLine(QPointF(28, 14), QPointF(14, 28));
}

void P_Draw_Information(QPainter& xvPainter)
{
    P_Draw_Disc(xvPainter, cSymbol_Blue, cSymbol_Blue_Outline);
    P_Draw_Dot(xvPainter, QPointF(21, 12.5), 2.6, Qt::white);
    xvPainter.drawRoundedRect(QRectF(18.8, 17, 4.4, 14), 2, 2);
}

void P_Draw_Help(QPainter& xvPainter)
{
    P_Draw_Disc(xvPainter, cSymbol_Blue, cSymbol_Blue_Outline);
    QPainterPath hook;
    hook.arcMoveTo(QRectF(15.5, 9.5, 11, 11), 180);
    hook.arcTo(QRectF(15.5, 9.5, 11, 11), 180, -240);
    hook.lineTo(21, 21.5);
    hook.lineTo(21, 24);
    xvPainter.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    xvPainter.setBrush(Qt::NoBrush);
    xvPainter.drawPath(hook);
    P_Draw_Dot(xvPainter, QPointF(21, 29.5), 2.2, Qt::white);
}

}  // namespace

QImage F_Draw_Message_Symbols()
{
    using TSymbol_Drawer = void (*)(QPainter&);
    static constexpr TSymbol_Drawer drawers[cSymbol_Count] = {&P_Draw_Warning, &P_Draw_Stop, &P_Draw_Information,
                                                              &P_Draw_Help};
    QImage symbols(cMessage_Symbols_Size, QImage::Format_ARGB32_Premultiplied);
    symbols.fill(Qt::transparent);
    QPainter painter(&symbols);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int symbol = 1; symbol <= cSymbol_Count; ++symbol) {
        painter.save();
        painter.translate(F_Bitmap_Part_Rect(symbols.size(), cSymbol_Count, symbol).topLeft());
        drawers[symbol - 1](painter);
        painter.restore();
    }
    return symbols;
}
