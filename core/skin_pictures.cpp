/*
 * Paints the white skin's check-box, radio-button and title-bar pictures with QPainter. The two
 * glyph strips share one loop that moves the painter to each part and calls a glyph function with
 * that part's state. The button strip does the same with a face and a glyph on top of the title
 * background, and the three title pictures differ only in their side borders. Glyph coordinates
 * are relative to the part's left edge, and nothing clips them, so they must stay inside the part.
 */
#include "core/skin_pictures.h"

#include "core/skin_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace {

// A width of 50 in 4 parts gives glyphs 12 pixels wide, starting at 0, 12, 24 and 38.
constexpr QSize cCheckBox_Strip_Size(50, 14);
constexpr QSize cRadioButton_Strip_Size(50, 13);
constexpr int cGlyph_Parts = 4;
// 306 divides evenly into 18 slices of 17 pixels, so no pixels are skipped before the last one.
constexpr QSize cTitle_Buttons_Strip_Size(306, 27);
constexpr int cTitle_Button_Slices = 18;
constexpr QSize cTitle_Picture_Size(48, 27);

const QColor cBorder_Color(127, 127, 127);

enum class TGlyph_State { Checked, Unchecked, Checked_Disabled, Unchecked_Disabled };
enum class TButton_Look { Normal, Mouse_On, Mouse_Down };
enum class TButton_Glyph { None, Maximise, Restore, Minimise, Close };

QImage F_New_Transparent_Image(const QSize& xcSize)
{
    QImage image(xcSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it keeps the area around the glyphs
    // see-through.
    image.fill(Qt::transparent);
    return image;
}

bool F_Is_Checked(TGlyph_State xcState)
{
    return xcState == TGlyph_State::Checked || xcState == TGlyph_State::Checked_Disabled;
}

bool F_Is_Enabled(TGlyph_State xcState)
{
    return xcState == TGlyph_State::Checked || xcState == TGlyph_State::Unchecked;
}

// Draws the four states, in the order of the strip's parts, each at its left edge.
template <class TDraw_Glyph>
QImage F_Draw_Glyph_Strip(const QSize& xcSize, TDraw_Glyph xcDraw_Glyph)
{
    // This order is what a part number means to whoever cuts the strip: part 3 is checked and
    // disabled. Changing it changes which glyph a control shows.
    static constexpr std::array<TGlyph_State, cGlyph_Parts> states = {
        TGlyph_State::Checked, TGlyph_State::Unchecked, TGlyph_State::Checked_Disabled,
        TGlyph_State::Unchecked_Disabled};
    QImage strip = F_New_Transparent_Image(xcSize);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int part = 1; part <= cGlyph_Parts; ++part) {
        // Translations add up, so each part must start from the untouched painter: without the
        // restore, part 3 would be drawn at 0 + 12 + 24 = 36 instead of 24.
        painter.save();
        painter.translate(F_Bitmap_Part_Rect(xcSize, cGlyph_Parts, part).topLeft());
        xcDraw_Glyph(painter, states.at(part - 1));
        painter.restore();
    }
    return strip;
}

void P_Draw_Check_Glyph(QPainter& xvPainter, TGlyph_State xcState)
{
    const bool is_enabled = F_Is_Enabled(xcState);
    xvPainter.setPen(QPen(is_enabled ? cBorder_Color : QColor(190, 190, 190), 1));
    xvPainter.setBrush(is_enabled ? QColor(Qt::white) : QColor(240, 240, 240));
    // The half-pixel offset puts the 1-pixel outline exactly on whole pixels, which keeps it sharp
    // under antialiasing. It covers x 0 to 12 and y 1 to 13, filling the width of a part.
    xvPainter.drawRoundedRect(QRectF(0.5, 1.5, 11, 11), 1.5, 1.5);
    if (F_Is_Checked(xcState)) {
        xvPainter.setPen(QPen(is_enabled ? QColor(40, 40, 40) : QColor(160, 160, 160), 1.8, Qt::SolidLine,
                              Qt::RoundCap, Qt::RoundJoin));
        // The tick runs down from the left to its low point at (5.5, 9.5), then up to the right,
        // inside the box.
        const QPointF mark[] = {{3, 7}, {5.5, 9.5}, {9.5, 4}};
        xvPainter.drawPolyline(mark, 3);
    }
}

void P_Draw_Radio_Glyph(QPainter& xvPainter, TGlyph_State xcState)
{
    const bool is_enabled = F_Is_Enabled(xcState);
    xvPainter.setPen(QPen(is_enabled ? cBorder_Color : QColor(190, 190, 190), 1));
    xvPainter.setBrush(is_enabled ? QColor(Qt::white) : QColor(240, 240, 240));
    xvPainter.drawEllipse(QRectF(0.5, 1, 11, 11));
    if (F_Is_Checked(xcState)) {
        xvPainter.setPen(Qt::NoPen);
        xvPainter.setBrush(is_enabled ? QColor(40, 40, 40) : QColor(160, 160, 160));
        // The dot shares the ring's centre (6, 6.5): 3.5 + 2.5 across and 4 + 2.5 down. Move both
        // together.
        xvPainter.drawEllipse(QRectF(3.5, 4, 5, 5));
    }
}

// The title bar's background: a light vertical gradient over the pictures' height.
void P_Fill_Title_Background(QPainter& xvPainter, const QRect& xcRect)
{
    // The gradient is tied to the picture height and not to the rectangle. The button strip is
    // also 27 pixels high, so its slices match the title pictures they are drawn over, row by row.
    QLinearGradient gradient(0, 0, 0, cTitle_Picture_Size.height());
    gradient.setColorAt(0, QColor(252, 252, 252));
    gradient.setColorAt(1, QColor(222, 222, 222));
    xvPainter.fillRect(xcRect, gradient);
}

// A title picture with the border colour along its top and, for an end, along that side.
QImage F_Draw_Title_Picture(bool xcIs_Left_End, bool xcIs_Right_End)
{
    // This format has no alpha, so the background must cover the whole picture before the lines
    // are drawn.
    QImage picture(cTitle_Picture_Size, QImage::Format_RGB32);
    QPainter painter(&picture);
    P_Fill_Title_Background(painter, picture.rect());
    painter.setPen(cBorder_Color);
    // Both end points of a line are painted, hence the last column is width - 1, here 47.
    painter.drawLine(0, 0, picture.width() - 1, 0);
    if (xcIs_Left_End) {
        painter.drawLine(0, 0, 0, picture.height() - 1);
    }
    if (xcIs_Right_End) {
        painter.drawLine(picture.width() - 1, 0, picture.width() - 1, picture.height() - 1);
    }
    return picture;
}

void P_Draw_Button_Face(QPainter& xvPainter, TButton_Look xcLook, bool xcIs_Close)
{
    // A button at rest has no face, so the title background shows through behind its glyph.
    if (xcLook == TButton_Look::Normal) {
        return;
    }
    const bool is_down = xcLook == TButton_Look::Mouse_Down;
    if (xcIs_Close) {
        xvPainter.setPen(is_down ? QColor(140, 20, 20) : QColor(180, 40, 40));
        xvPainter.setBrush(is_down ? QColor(180, 40, 40) : QColor(224, 67, 67));
    } else {
        xvPainter.setPen(is_down ? QColor(120, 140, 170) : QColor(150, 170, 200));
        xvPainter.setBrush(is_down ? QColor(205, 215, 230) : QColor(235, 242, 250));
    }
    // With its outline the face covers x 1 to 16 and y 5 to 25 of the 17 x 27 slice, leaving a
    // 1-pixel gap to each neighbour.
    xvPainter.drawRoundedRect(QRectF(1.5, 5.5, 14, 19), 2, 2);
}

// The glyph sits in the 24 pixels of the button that the title bar shows (the strip is drawn 3 pixels above it).
void P_Draw_Button_Glyph(QPainter& xvPainter, TButton_Glyph xcGlyph, const QColor& xcColor)
{
    // The face leaves its fill brush set on the painter; without this reset the rectangles below
    // would be filled with it.
    xvPainter.setBrush(Qt::NoBrush);
    xvPainter.setPen(QPen(xcColor, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 8 x 8 box is centred across the slice: 4.5 + 4 = 8.5, half of 17.
    const QRectF glyph(4.5, 10.5, 8, 8);
    switch (xcGlyph) {
    case TButton_Glyph::None:
        break;
    case TButton_Glyph::Maximise:
        xvPainter.drawRect(glyph);
        // A second line one pixel below the top edge thickens it into a window's caption.
        xvPainter.drawLine(QPointF(glyph.left(), glyph.top() + 1), QPointF(glyph.right(), glyph.top() + 1));
        break;
    case TButton_Glyph::Restore: {
        // Only the top and right edges of the rear window are drawn, as the front one hides the
        // rest. Together they span the same 8 x 8 box as the other glyphs.
        const QPointF back[] = {{6.5, 10.5}, {12.5, 10.5}, {12.5, 16.5}};
        xvPainter.drawPolyline(back, 3);
        xvPainter.drawRect(QRectF(4.5, 12.5, 6, 6));
        break;
    }
    case TButton_Glyph::Minimise:
        xvPainter.setPen(QPen(xcColor, 2));
        xvPainter.drawLine(QPointF(glyph.left(), glyph.bottom()), QPointF(glyph.right(), glyph.bottom()));
        break;
    case TButton_Glyph::Close:
        xvPainter.setPen(QPen(xcColor, 1.6, Qt::SolidLine, Qt::RoundCap));
        xvPainter.drawLine(glyph.topLeft(), glyph.bottomRight());
        xvPainter.drawLine(glyph.topRight(), glyph.bottomLeft());
        break;
    }
}

// The close button turns red under the mouse, so its glyph goes white there to stand out; other
// glyphs just darken.
QColor F_Glyph_Color(TButton_Look xcLook, bool xcIs_Close)
{
    if (xcIs_Close && xcLook != TButton_Look::Normal) {
        return Qt::white;
    }
    return xcLook == TButton_Look::Normal ? QColor(70, 70, 70) : QColor(20, 20, 20);
}

}  // namespace

QImage F_Draw_CheckBox_Strip()
{
    return F_Draw_Glyph_Strip(cCheckBox_Strip_Size, &P_Draw_Check_Glyph);
}

QImage F_Draw_RadioButton_Strip()
{
    return F_Draw_Glyph_Strip(cRadioButton_Strip_Size, &P_Draw_Radio_Glyph);
}

// Slices in threes (normal, mouse over, pressed): two plain faces, maximise, restore, minimise, close.
QImage F_Draw_Title_Buttons_Strip()
{
    // One glyph for each group of three slices; the order fixes the slice numbers that users of
    // the strip ask for.
    static constexpr std::array<TButton_Glyph, cTitle_Button_Slices / 3> glyphs = {
        TButton_Glyph::None,     TButton_Glyph::None,     TButton_Glyph::Maximise,
        TButton_Glyph::Restore,  TButton_Glyph::Minimise, TButton_Glyph::Close};
    static constexpr std::array<TButton_Look, 3> looks = {TButton_Look::Normal, TButton_Look::Mouse_On,
                                                          TButton_Look::Mouse_Down};
    QImage strip(cTitle_Buttons_Strip_Size, QImage::Format_RGB32);
    QPainter painter(&strip);
    P_Fill_Title_Background(painter, strip.rect());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int slice = 0; slice < cTitle_Button_Slices; ++slice) {
        // The quotient picks the glyph and the remainder the look: slice 16 gives 5 (close) and 1
        // (mouse over), drawn at x = 16 * 17 = 272.
        const TButton_Glyph glyph = glyphs.at(slice / 3);
        const TButton_Look look = looks.at(slice % 3);
        const bool is_close = glyph == TButton_Glyph::Close;
        painter.save();
        painter.translate(F_Bitmap_Part_Rect(strip.size(), cTitle_Button_Slices, slice + 1).topLeft());
        // The face comes first, since it is filled and would cover the glyph.
        P_Draw_Button_Face(painter, look, is_close);
        P_Draw_Button_Glyph(painter, glyph, F_Glyph_Color(look, is_close));
        painter.restore();
    }
    return strip;
}

QImage F_Draw_Title_Left()
{
    return F_Draw_Title_Picture(true, false);
}

QImage F_Draw_Title_Center()
{
    return F_Draw_Title_Picture(false, false);
}

QImage F_Draw_Title_Right()
{
    return F_Draw_Title_Picture(false, true);
}
