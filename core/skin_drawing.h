#pragma once
// The drawing and geometry routines that the skinned controls share: cutting one part out of a strip bitmap,
// testing a point against a rectangle and shortening a caption with "...".

#include <QString>

#include <QRect>

class QFontMetrics;
class QImage;
class QPoint;
class QSize;

// The rectangle of part number xcPart (from 1) of xcParts equal horizontal parts of a picture of the size, as
// P_Copy_Bitmap_Part cuts it; an empty rectangle with no parts or a part outside 1 to xcParts.
QRect F_Bitmap_Part_Rect(const QSize& xcSize, int xcParts, int xcPart);

// Part number xcPart (from 1) of xcParts equal horizontal parts of the source goes into the target. The part width
// is the source width divided by xcParts (whole pixels); the last part is the one that ends at the source's right
// edge, so the pixels left over by the division are skipped between the last two parts: a 50-pixel strip in 4
// parts gives 0 to 12, 12 to 24, 24 to 36 and 38 to 50. With no parts, or a part outside 1 to xcParts, the target
// is left as it is.
void P_Copy_Bitmap_Part(const QImage& xcSource, QImage& xvTarget, int xcParts, int xcPart);

// Whether the point lies inside the rectangle, its four edges (left(), top(), right(), bottom()) included.
bool F_Is_Point_In_Rect(const QPoint& xcPoint, const QRect& xcRect);

// The text when it fits into the width in the given font; otherwise the longest beginning of it followed by "..."
// that fits, and at least its first character followed by "..." even when that does not fit. A text of one
// character is returned as it is. A surrogate pair is never cut in two.
QString F_Text_With_Ellipsis(const QFontMetrics& xcCanvas, const QString& xcText, int xcWidth);
