/*
 * Paints the whole group box itself, without QGroupBox's own painting. The constructor puts the
 * background and caption colours in the palette, P_Set_Border_Type turns the border type into a
 * set of edges, and paintEvent reads both together with the current caption. The caption is
 * painted last, over the top edge.
 */
#include "controls/group_box.h"

#include "controls/component_identity.h"
#include "controls/form_access.h"
#include "controls/vcl_colors.h"

#include <QPainter>

namespace {

// Colours are written blue first: 0xA56E3A is blue A5, green 6E, red 3A.
constexpr TColor cBorder_Color = 0xFFBFBF;
constexpr TColor cDisabled_Border_Color = 0xD2D2D2;
constexpr TColor cCaption_Color = 0xA56E3A;

Qt::Edges F_Edges_Of(TEnum_Border_Type xcBorder_Type)
{
    switch (xcBorder_Type) {
    case TEnum_Border_Type::bt_Normal: return Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    case TEnum_Border_Type::bt_RunTime_Hide_Horizontal_Border: return Qt::LeftEdge | Qt::RightEdge;
    case TEnum_Border_Type::bt_RunTime_Hide_Vertical_Border: return Qt::TopEdge | Qt::BottomEdge;
    case TEnum_Border_Type::bt_RunTime_Show_Bottom_Border: return Qt::BottomEdge;
    case TEnum_Border_Type::bt_RunTime_Show_Top_Border: return Qt::TopEdge;
    case TEnum_Border_Type::bt_RunTime_Hide_Border: return Qt::Edges();
    }
    // A value without a case above draws no edge.
    return Qt::Edges();
}

}  // namespace

TvnGroupBox::TvnGroupBox(QWidget* xcParent)
    : QGroupBox(xcParent)
{
    resize(217, 185);
    setAlignment(Qt::AlignHCenter);
    // paintEvent draws no background, so Qt has to fill it from the Window colour; otherwise the
    // parent would show through.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, F_Color_From_BGR(clWhite));
    colors.setColor(QPalette::WindowText, F_Color_From_BGR(cCaption_Color));
    setPalette(colors);
    P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Top_Border);
}

QWidget* TvnGroupBox::aForm() const
{
    return F_Form_Of(this);
}

QString TvnGroupBox::aName() const
{
    return F_Component_Name(this);
}

void TvnGroupBox::P_Set_Name(const QString& xcValue)
{
    setTitle(QString());
    F_Set_Component_Name(this, xcValue);
}

void TvnGroupBox::P_Set_Title(const QString& xcTitle)
{
    setTitle(xcTitle);
    fTitle = xcTitle;
}

void TvnGroupBox::P_Set_Border_Type(TEnum_Border_Type xcBorder_Type)
{
    fBorder_Type = xcBorder_Type;
    // The edges are worked out once here, so that painting only tests flags.
    fBorder_Edges = F_Edges_Of(xcBorder_Type);
    update();
}

void TvnGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // A caption 16 pixels high puts the top edge at y = 8; without a caption the height is 0 and
    // the edge runs at y = 0.
    const int caption_Height = title().isEmpty() ? 0 : metrics.height();
    // The top edge runs through the middle of the caption.
    const QRect box = rect().adjusted(0, caption_Height / 2, 0, 0);
    painter.setPen(F_Color_From_BGR(isEnabled() ? cBorder_Color : cDisabled_Border_Color));
    if (fBorder_Edges & Qt::TopEdge) {
        painter.drawLine(box.topLeft(), box.topRight());
    }
    if (fBorder_Edges & Qt::BottomEdge) {
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
    if (fBorder_Edges & Qt::LeftEdge) {
        painter.drawLine(box.topLeft(), box.bottomLeft());
    }
    if (fBorder_Edges & Qt::RightEdge) {
        painter.drawLine(box.topRight(), box.bottomRight());
    }
    if (caption_Height > 0) {
        // The 8 extra pixels leave 4 on either side of the text. In a box 217 wide, a text of 60
        // gives a strip of 68 starting at (217 - 68) / 2 = 74. Filling the strip with the
        // background colour interrupts the top edge behind the caption.
        const int caption_Width = metrics.horizontalAdvance(title()) + 8;
        const QRect caption((width() - caption_Width) / 2, 0, caption_Width, caption_Height);
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
}
