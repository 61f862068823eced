/*
 * Paints the frame in layers that cover one another: the background, the lines, then a white box
 * with the caption over the top line. The font's height sets both the place of that line and the
 * top margin of the children, so a font change recomputes the margins. The font colour is kept in
 * the palette, where the skin and setFontColor both write it and the later call wins.
 */
#include "controls/custom_group_box.h"

#include "controls/skin_painting.h"
#include "core/configuration_records.h"
#include "core/skin_tables.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr TColor cGroup_Line_Color = 0xFFBFBF;

}  // namespace

TvnCustomGroupBox::TvnCustomGroupBox(QWidget* xcParent)
    : TvnCustomPanel(xcParent)
    , fProgram_Skin(gCommon_Configuration._Program_Skin)
{
    // The base class trims its text before drawing, so with this blank P_Paint_Panel gives the
    // background alone.
    setText(QStringLiteral(" "));
    resize(185, 105);
    P_Update_Child_Margins();
}

void TvnCustomGroupBox::setCaption(const QString& xcCaption)
{
    fCaption = xcCaption;
    update();
}

void TvnCustomGroupBox::setBorder_Color(TColor xcColor)
{
    fBorder_Color = xcColor;
    update();
}

void TvnCustomGroupBox::setProgram_Skin(TEnum_Program_Skin xcSkin)
{
    fProgram_Skin = xcSkin;
    P_Update_Program_Skin(xcSkin);
}

TColor TvnCustomGroupBox::FontColor() const
{
    const QColor color = palette().color(QPalette::WindowText);
    // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8
           | static_cast<TColor>(color.blue()) << 16;
}

void TvnCustomGroupBox::setFontColor(TColor xcColor)
{
    P_Set_Font_Color(F_Color_From_BGR(xcColor));
}

void TvnCustomGroupBox::P_Set_Font_Color(const QColor& xcColor)
{
    QPalette colors = palette();
    // Without a colour group this sets active, inactive and disabled alike, so paintEvent has to
    // choose the grey of a disabled box itself.
    colors.setColor(QPalette::WindowText, xcColor);
    setPalette(colors);
}

void TvnCustomGroupBox::P_Update_Program_Skin(TEnum_Program_Skin xcSkin)
{
    P_Update_Program_Skin_Of_Children(this, xcSkin);
    P_Set_Font_Color(F_Skin_Color(xcSkin, cSkin_Item_GroupBox_Color));
}

void TvnCustomGroupBox::P_Update_Child_Margins()
{
    setContentsMargins(3, fontMetrics().height() + 5, 3, 3);
}

void TvnCustomGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (Transparent()) {
        P_Paint_Panel(painter);
    } else {
        PP_Fill_Background(painter);
    }
    const int caption_Height = fontMetrics().height();
    painter.setPen(F_Color_From_BGR(cGroup_Line_Color));
    const int line_Top = caption_Height / 2 + 1;
    painter.drawLine(0, line_Top, width() - 1, line_Top);
    if (aBorder_Type() == TEnum_Border_Type::bt_RunTime_Show_Bottom_Border) {
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
    if (fCaption.isEmpty()) {
        return;
    }
    const int caption_Width = fontMetrics().horizontalAdvance(fCaption);
    // A caption 41 wide in a box 185 wide starts at 72. One wider than the box starts left of 0
    // and is cut at both ends.
    const QRect caption_Rect((width() - caption_Width) / 2, 0, caption_Width, caption_Height);
    painter.fillRect(caption_Rect, Qt::white);
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : F_Color_From_BGR(clGray));
    painter.drawText(caption_Rect, Qt::TextSingleLine | Qt::AlignCenter, fCaption);
}

void TvnCustomGroupBox::changeEvent(QEvent* xcEvent)
{
    if (xcEvent->type() == QEvent::FontChange) {
        P_Update_Child_Margins();
    }
    TvnCustomPanel::changeEvent(xcEvent);
}
