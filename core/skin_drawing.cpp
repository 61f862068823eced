/*
 * Holds the geometry for cutting strips into parts, a hit test, and caption shortening. Code that
 * draws a strip and code that cuts it must both use F_Bitmap_Part_Rect, so that they agree on
 * where each part starts.
 */
#include "core/skin_drawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>

QRect F_Bitmap_Part_Rect(const QSize& xcSize, int xcParts, int xcPart)
{
    if (xcParts < 1 || xcPart < 1 || xcPart > xcParts) {
        return QRect();
    }
    const int part_width = xcSize.width() / xcParts;
    const int left = xcPart == xcParts ? xcSize.width() - part_width : part_width * (xcPart - 1);
    return QRect(left, 0, part_width, xcSize.height());
}

void P_Copy_Bitmap_Part(const QImage& xcSource, QImage& xvTarget, int xcParts, int xcPart)
{
    const QRect part = F_Bitmap_Part_Rect(xcSource.size(), xcParts, xcPart);
    // A source narrower than the number of parts gives a part width of 0, which is also invalid
    // and leaves the target alone.
    if (part.isValid()) {
        xvTarget = xcSource.copy(part);
    }
}

bool F_Is_Point_In_Rect(const QPoint& xcPoint, const QRect& xcRect)
{
    return xcPoint.x() >= xcRect.left() && xcPoint.x() <= xcRect.right() && xcPoint.y() >= xcRect.top()
           && xcPoint.y() <= xcRect.bottom();
}

QString F_Text_With_Ellipsis(const QFontMetrics& xcCanvas, const QString& xcText, int xcWidth)
{
    if (xcCanvas.horizontalAdvance(xcText) <= xcWidth) {
        return xcText;
    }
    const QString ellipsis = QStringLiteral("...");
    QString shortened;
    for (qsizetype length = 1; length < xcText.size(); ++length) {
        if (xcText.at(length - 1).isHighSurrogate() && xcText.at(length).isLowSurrogate()) {
            continue;
        }
        const QString candidate = xcText.left(length) + ellipsis;
        // The first candidate is accepted whatever its width, so a very narrow space still gets
        // one character and the dots.
        if (!shortened.isEmpty() && xcCanvas.horizontalAdvance(candidate) > xcWidth) {
            break;
        }
        shortened = candidate;
    }
    // Nothing was built when the text is a single character or a single surrogate pair.
    return shortened.isEmpty() ? xcText : shortened;
}
