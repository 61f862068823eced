/*
 * Paints the status bar's frame, panels and size grip, once in a plain look and once in the Office
 * 11 look, which overrides only the frame, grip and matching metrics. Frame methods take the
 * rectangle by reference and shrink it, so what is painted next gets the area left inside.
 * DrawPanel runs the sequence for one panel: bevel, border, the panel's own draw handler, then the
 * style's content, with the painter itself passed on to the style. The metrics must agree with
 * what the frame methods remove, or layout and painting drift apart.
 */
#include "windows/statusbar/status_bar_painter.h"

#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_container_panel_style.h"
#include "windows/statusbar/status_bar_panel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// xcPart of the first colour and the rest of the second, per channel.
QColor F_Blend(const QColor& xcFirst, const QColor& xcSecond, double xcPart)
{
    // With xcPart 0.22, channels of 240 and 255 blend to 240 * 0.22 + 255 * 0.78, about 251.7, so
    // a small part stays close to the second colour.
    return QColor::fromRgbF(static_cast<float>(xcFirst.redF() * xcPart + xcSecond.redF() * (1 - xcPart)),
                            static_cast<float>(xcFirst.greenF() * xcPart + xcSecond.greenF() * (1 - xcPart)),
                            static_cast<float>(xcFirst.blueF() * xcPart + xcSecond.blueF() * (1 - xcPart)))
        .toRgb();
}

QColor F_Bar_Color(const TvnCustom_StatusBar* xcStatusBar)
{
    const QColor lColor = F_Color_From_BGR(xcStatusBar ? xcStatusBar->Color() : clBtnFace);
    // A bar colour that does not convert to a valid QColor falls back to the button face, as does
    // a missing bar.
    return lColor.isValid() ? lColor : F_Color_From_BGR(clBtnFace);
}

} // namespace

QColor F_Office11_Light_Color()
{
    return F_Blend(F_Color_From_BGR(clBtnFace), F_Color_From_BGR(clWindow), 0.22);
}

QColor F_Office11_Dark_Color()
{
    return F_Blend(F_Color_From_BGR(clBtnFace), F_Color_From_BGR(clWindow), 0.96);
}

QColor F_Office11_Panel_Frame_Color()
{
    return F_Blend(F_Office11_Dark_Color(), Qt::black, 0.9);
}

const TvnStatusBar_Painter* F_Office11_Painter()
{
    // Built on the first call and kept until the program ends; callers share it and must not
    // delete it.
    static const TvnStatusBar_Office11Painter sPainter;
    return &sPainter;
}

// The plain painter.

void TvnStatusBar_Painter::DrawContainerBackground(const TvnStatusBar_Container_Panel_Style* xcStyle,
                                                   QPainter& xvCanvas) const
{
    const TvnCustom_StatusBar* lBar = xcStyle->StatusBarControl();
    const QWidget* lContainer = xcStyle->Container();
    if (!lBar || !lContainer)
        return;
    // Moves the bar's rectangle into the container's coordinates, so the border or gradient lines
    // up with the bar around it. A container at (50, 3) sees a 400 x 22 bar as starting at (-50,
    // -3), and its own painter shows just the slice it covers. This relies on the container's
    // position being relative to the bar.
    QRect lR = lBar->rect().translated(-lContainer->pos());
    DrawBorder(lBar, xvCanvas, lR);
    FillBackground(lBar, nullptr, xvCanvas, lContainer->rect());
}

bool TvnStatusBar_Painter::DrawPanelsUnderSizeGrip(const TvnCustom_StatusBar* /*xcStatusBar*/) const
{
    return true;
}

void TvnStatusBar_Painter::AdjustTextColor(const TvnCustom_StatusBar* /*xcStatusBar*/, TColor& /*xvColor*/,
                                           bool /*xcActive*/) const
{
}

QMargins TvnStatusBar_Painter::ContentExtents(const TvnCustom_StatusBar* xcStatusBar) const
{
    const int lBorder = xcStatusBar ? xcStatusBar->BorderWidth() : 0;
    // Has to equal what DrawBorder takes off: with a border width of 3 and the top border of 2,
    // the margins are 3 left, 5 top, 3 right and 3 bottom.
    return QMargins(lBorder, TopBorderSize() + lBorder, lBorder, lBorder);
}

QMargins TvnStatusBar_Painter::PanelBorderSizes(TvnStatusBar_PanelBevel /*xcBevel*/) const
{
    return QMargins(0, 0, 0, 0);
}

QMargins TvnStatusBar_Painter::PanelContentExtents(const TvnStatusBar_Panel* /*xcPanel*/, bool xcHasBorders) const
{
    return xcHasBorders ? QMargins(1, 0, 1, 0) : QMargins(0, 0, 0, 0);
}

int TvnStatusBar_Painter::SeparatorSizeEx(const TvnCustom_StatusBar* /*xcStatusBar*/) const
{
    return SeparatorSize();
}

void TvnStatusBar_Painter::DrawBorder(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, QRect& xvR) const
{
    const QColor lColor = F_Bar_Color(xcStatusBar);
    const QRect lTop(xvR.left(), xvR.top(), xvR.width(), TopBorderSize());
    DrawTopBorder(xcStatusBar, xvCanvas, lTop);
    // The top border comes off before the border width is applied, so the side strips start below
    // it.
    xvR.setTop(xvR.top() + TopBorderSize());
    const int lBorder = xcStatusBar ? xcStatusBar->BorderWidth() : 0;
    if (lBorder <= 0)
        return;
    xvCanvas.fillRect(QRect(xvR.left(), xvR.top(), xvR.width(), lBorder), lColor);
    // QRect's bottom() and right() name the last pixel inside, hence the + 1 here and for the
    // right strip.
    xvCanvas.fillRect(QRect(xvR.left(), xvR.bottom() - lBorder + 1, xvR.width(), lBorder), lColor);
    xvCanvas.fillRect(QRect(xvR.left(), xvR.top(), lBorder, xvR.height()), lColor);
    xvCanvas.fillRect(QRect(xvR.right() - lBorder + 1, xvR.top(), lBorder, xvR.height()), lColor);
    xvR = xvR.marginsRemoved(QMargins(lBorder, lBorder, lBorder, lBorder));
}

void TvnStatusBar_Painter::DrawEmptyPanel(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas,
                                          const QRect& xcR) const
{
    // A copy, because DrawPanelBorder shrinks the rectangle it is given.
    QRect lR = xcR;
    DrawPanelBorder(xcStatusBar, TvnStatusBar_PanelBevel::dxpbLowered, xvCanvas, lR);
    FillBackground(xcStatusBar, nullptr, xvCanvas, lR);
}

void TvnStatusBar_Painter::DrawPanel(const TvnCustom_StatusBar* xcStatusBar, TvnStatusBar_Panel* xcPanel,
                                     QPainter& xvCanvas, const QRect& xcR) const
{
    if (!xcPanel) {
        DrawEmptyPanel(xcStatusBar, xvCanvas, xcR);
        return;
    }
    // A hidden panel gets neither frame nor handler call, just the background.
    if (!xcPanel->Visible()) {
        FillBackground(xcStatusBar, xcPanel, xvCanvas, xcR);
        return;
    }
    QRect lR = xcR;
    DrawPanelBorder(xcStatusBar, GetPanelBevel(xcPanel), xvCanvas, lR);
    if (xcPanel->OnDrawPanel()) {
        // The handler draws inside the border. Unless it sets lDone, the style's content or the
        // background is still painted afterwards, on top of what it drew.
        bool lDone = false;
        xcPanel->OnDrawPanel()(xcPanel, xvCanvas, lR, lDone);
        if (lDone)
            return;
    }
    if (TvnStatusBar_Panel_Style* lStyle = xcPanel->Panel_Style())
        lStyle->PaintContent(xvCanvas, lR, this);
    else
        FillBackground(xcStatusBar, xcPanel, xvCanvas, lR);
}

void TvnStatusBar_Painter::DrawPanelBorder(const TvnCustom_StatusBar* /*xcStatusBar*/,
                                           TvnStatusBar_PanelBevel xcBevel, QPainter& /*xvCanvas*/, QRect& xvR) const
{
    // Draws no frame but still goes through the virtual PanelBorderSizes, so a derived painter
    // that changes only the sizes gets a matching inner rectangle.
    xvR = xvR.marginsRemoved(PanelBorderSizes(xcBevel));
}

void TvnStatusBar_Painter::DrawPanelSeparator(const TvnCustom_StatusBar* /*xcStatusBar*/, QPainter& /*xvCanvas*/,
                                              const QRect& /*xcR*/) const
{
}

void TvnStatusBar_Painter::DrawSizeGrip(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas,
                                        const QRect& xcR, bool /*xcOverlapped*/) const
{
    const QSize lArea = GripAreaSize();
    const QRect lGrip(xcR.right() - lArea.width() + 1, xcR.bottom() - lArea.height() + 1, lArea.width(),
                      lArea.height());
    // The corner is filled first, so the style's grip is drawn over the bar colour. Without a bar
    // there is no style to ask and the fill is all that appears.
    xvCanvas.fillRect(lGrip, F_Bar_Color(xcStatusBar));
    QStyleOption lOption;
    if (xcStatusBar)
        lOption.initFrom(xcStatusBar);
    lOption.rect = lGrip;
    const QStyle* lStyle = xcStatusBar ? xcStatusBar->style() : nullptr;
    if (lStyle)
        lStyle->drawControl(QStyle::CE_SizeGrip, &lOption, &xvCanvas, xcStatusBar);
}

void TvnStatusBar_Painter::DrawTopBorder(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas,
                                         const QRect& xcR) const
{
    xvCanvas.fillRect(xcR, F_Bar_Color(xcStatusBar));
}

void TvnStatusBar_Painter::FillBackground(const TvnCustom_StatusBar* /*xcStatusBar*/,
                                          const TvnStatusBar_Panel* /*xcPanel*/, QPainter& /*xvCanvas*/,
                                          const QRect& /*xcR*/) const
{
}

TvnStatusBar_PanelBevel TvnStatusBar_Painter::GetPanelBevel(const TvnStatusBar_Panel* xcPanel) const
{
    if (!xcPanel)
        return TvnStatusBar_PanelBevel::dxpbLowered;
    // A style that frames its own cells, such as the keyboard style without FullRect, must not get
    // a second frame around the whole panel.
    if (xcPanel->Panel_Style() && xcPanel->Panel_Style()->DrawsOwnBorders())
        return TvnStatusBar_PanelBevel::dxpbNone;
    return xcPanel->Bevel();
}

TColor TvnStatusBar_Painter::GetPanelColor(const TvnCustom_StatusBar* xcStatusBar,
                                           const TvnStatusBar_Panel* xcPanel) const
{
    // The style's colour takes precedence over the bar's; the button face serves when there is
    // neither.
    if (xcPanel && xcPanel->Panel_Style())
        return xcPanel->Panel_Style()->Color();
    return xcStatusBar ? xcStatusBar->Color() : clBtnFace;
}

QRect TvnStatusBar_Painter::ValidatePanelTextRect(const TvnCustom_StatusBar* /*xcStatusBar*/,
                                                  const TvnStatusBar_Panel* /*xcPanel*/, const QRect& xcR) const
{
    return xcR;
}

// The Office 11 painter.

QMargins TvnStatusBar_Office11Painter::ContentExtents(const TvnCustom_StatusBar* /*xcStatusBar*/) const
{
    // One pixel on each side, whatever the bar's border width, to match the margins DrawBorder
    // removes below.
    return QMargins(1, 1, 1, 1);
}

QMargins TvnStatusBar_Office11Painter::PanelBorderSizes(TvnStatusBar_PanelBevel /*xcBevel*/) const
{
    return QMargins(1, 1, 1, 1);
}

void TvnStatusBar_Office11Painter::DrawBorder(const TvnCustom_StatusBar* /*xcStatusBar*/, QPainter& xvCanvas,
                                              QRect& xvR) const
{
    // The gradient spans the full height, frame included, and is filled over the whole rectangle.
    // FillBackground paints nothing in this painter, so this fill is also the background that
    // panels show.
    QLinearGradient lGradient(0, xvR.top(), 0, xvR.top() + xvR.height());
    lGradient.setColorAt(0, F_Office11_Light_Color());
    lGradient.setColorAt(1, F_Office11_Dark_Color());
    xvCanvas.fillRect(xvR, lGradient);
    xvR = xvR.marginsRemoved(QMargins(1, 1, 1, 1));
}

void TvnStatusBar_Office11Painter::DrawPanelBorder(const TvnCustom_StatusBar* /*xcStatusBar*/,
                                                   TvnStatusBar_PanelBevel xcBevel, QPainter& xvCanvas,
                                                   QRect& xvR) const
{
    if (xcBevel != TvnStatusBar_PanelBevel::dxpbNone && !xvR.isEmpty()) {
        xvCanvas.save();
        xvCanvas.setPen(F_Office11_Panel_Frame_Color());
        xvCanvas.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 50 x 20
        // panel is drawn as 49 x 19 to stay within its bounds.
        xvCanvas.drawRect(xvR.adjusted(0, 0, -1, -1));
        xvCanvas.restore();
    }
    // The pixel comes off even when no frame was drawn, which keeps the content in the same place
    // for every bevel.
    xvR = xvR.marginsRemoved(PanelBorderSizes(xcBevel));
}

void TvnStatusBar_Office11Painter::DrawSizeGrip(const TvnCustom_StatusBar* /*xcStatusBar*/, QPainter& xvCanvas,
                                                const QRect& xcR, bool xcOverlapped) const
{
    const QRect lR = xcR.adjusted(0, 1, 0, -1);
    const QSize lArea = GripAreaSize();
    const QRect lGrip(lR.left() + lR.width() - lArea.width(), lR.top() + lR.height() - lArea.height(),
                      lArea.width(), lArea.height());
    // Rows of 2 x 2 dots on a 4-pixel pitch in the lower-right 12 x 12 pixels: three dots in the bottom row, two
    // above, one at the top, each with a highlight one pixel up and left.
    const QPoint lOrigin(lGrip.left() + lGrip.width() - GripSize().width(),
                         lGrip.top() + lGrip.height() - GripSize().height());
    for (int lRow = 0; lRow < 3; ++lRow) {
        for (int lColumn = 0; lColumn + lRow < 3; ++lColumn) {
            // Columns run leftwards and rows upwards: row 0 has dots at x 10, 6 and 2 with y 10,
            // row 1 at x 10 and 6 with y 6, row 2 at x 10 with y 2.
            const QPoint lDot = lOrigin + QPoint(10 - 4 * lColumn, 10 - 4 * lRow);
            // The highlight goes first because the two squares share one pixel, which must end up
            // in the dot's colour.
            xvCanvas.fillRect(QRect(lDot - QPoint(1, 1), QSize(2, 2)), QColor(255, 255, 255));
            xvCanvas.fillRect(QRect(lDot, QSize(2, 2)), QColor(39, 65, 118));
        }
    }
    // Without overlap the grip's rightmost pixel column stays in the clip region, so later
    // painting can still reach it.
    const QRect lExcluded = xcOverlapped ? lGrip : lGrip.adjusted(0, 0, -1, 0);
    // Later drawing through this painter cannot touch the grip until the caller restores the clip.
    // A clip must already be set on entry: clipRegion() is empty for a painter without one, and
    // subtracting from that would clip everything away.
    xvCanvas.setClipRegion(xvCanvas.clipRegion() - QRegion(lExcluded));
}
