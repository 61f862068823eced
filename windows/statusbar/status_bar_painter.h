#pragma once
// The painters of the status bar: TvnStatusBar_Painter gives the plain look and the metrics; the bar always uses
// TvnStatusBar_Office11Painter (a vertical gradient from a light to a dark colour, 1-pixel panel frames, a dotted
// size grip). Painters hold no state: the bar uses one shared instance (F_Office11_Painter).

#include "controls/vcl_colors.h"
#include "windows/statusbar/status_bar_types.h"

#include <QMargins>
#include <QRect>
#include <QSize>

class QPainter;
class TvnCustom_StatusBar;
class TvnStatusBar_Panel;
class TvnStatusBar_Container_Panel_Style;

class TvnStatusBar_Painter
{
public:
    virtual ~TvnStatusBar_Painter() = default;

    // Paints the bar's background into the style's container control (onto the container's painter).
    virtual void DrawContainerBackground(const TvnStatusBar_Container_Panel_Style* xcStyle,
                                         QPainter& xvCanvas) const;
    // True: panels are drawn over their full rectangles and the grip is protected by the clip region.
    virtual bool DrawPanelsUnderSizeGrip(const TvnCustom_StatusBar* xcStatusBar) const;
    virtual void AdjustTextColor(const TvnCustom_StatusBar* xcStatusBar, TColor& xvColor, bool xcActive) const;

    // Metrics.
    virtual QMargins ContentExtents(const TvnCustom_StatusBar* xcStatusBar) const;
    virtual bool DrawSizeGripFirst() const { return true; }
    virtual QSize GripAreaSize() const { return QSize(16, 16); }
    virtual QSize GripSize() const { return QSize(12, 12); }
    virtual bool IsNativeBackground() const { return false; }
    virtual QMargins PanelBorderSizes(TvnStatusBar_PanelBevel xcBevel) const;
    virtual QMargins PanelContentExtents(const TvnStatusBar_Panel* xcPanel, bool xcHasBorders) const;
    virtual int SeparatorSize() const { return 2; }
    virtual int SeparatorSizeEx(const TvnCustom_StatusBar* xcStatusBar) const;
    virtual int TopBorderSize() const { return 2; }

    // Paints the bar's frame into R and shrinks R to the content rectangle.
    virtual void DrawBorder(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, QRect& xvR) const;
    // The area of a bar without visible panels: one lowered empty panel.
    virtual void DrawEmptyPanel(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, const QRect& xcR) const;
    // Frame, owner drawing, then the style's content (or the background without a style).
    virtual void DrawPanel(const TvnCustom_StatusBar* xcStatusBar, TvnStatusBar_Panel* xcPanel, QPainter& xvCanvas,
                           const QRect& xcR) const;
    // Draws the frame for the bevel and shrinks R by PanelBorderSizes.
    virtual void DrawPanelBorder(const TvnCustom_StatusBar* xcStatusBar, TvnStatusBar_PanelBevel xcBevel,
                                 QPainter& xvCanvas, QRect& xvR) const;
    virtual void DrawPanelSeparator(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas,
                                    const QRect& xcR) const;
    // Draws the grip in the bottom-right corner of R and takes it out of the clip region.
    virtual void DrawSizeGrip(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, const QRect& xcR,
                              bool xcOverlapped) const;
    virtual void DrawTopBorder(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, const QRect& xcR) const;
    virtual void FillBackground(const TvnCustom_StatusBar* xcStatusBar, const TvnStatusBar_Panel* xcPanel,
                                QPainter& xvCanvas, const QRect& xcR) const;
    virtual TvnStatusBar_PanelBevel GetPanelBevel(const TvnStatusBar_Panel* xcPanel) const;
    virtual TColor GetPanelColor(const TvnCustom_StatusBar* xcStatusBar, const TvnStatusBar_Panel* xcPanel) const;
    virtual QRect ValidatePanelTextRect(const TvnCustom_StatusBar* xcStatusBar, const TvnStatusBar_Panel* xcPanel,
                                        const QRect& xcR) const;
};

class TvnStatusBar_Office11Painter : public TvnStatusBar_Painter
{
public:
    QMargins ContentExtents(const TvnCustom_StatusBar* xcStatusBar) const override;
    QMargins PanelBorderSizes(TvnStatusBar_PanelBevel xcBevel) const override;
    void DrawBorder(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, QRect& xvR) const override;
    void DrawPanelBorder(const TvnCustom_StatusBar* xcStatusBar, TvnStatusBar_PanelBevel xcBevel,
                         QPainter& xvCanvas, QRect& xvR) const override;
    void DrawSizeGrip(const TvnCustom_StatusBar* xcStatusBar, QPainter& xvCanvas, const QRect& xcR,
                      bool xcOverlapped) const override;
};

// The shared Office 11 painter.
const TvnStatusBar_Painter* F_Office11_Painter();

// The Office 11 colours: light (top of the gradient), dark (bottom) and the panel frame colour.
QColor F_Office11_Light_Color();
QColor F_Office11_Dark_Color();
QColor F_Office11_Panel_Frame_Color();
