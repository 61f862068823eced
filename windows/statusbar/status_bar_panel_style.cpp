/*
 * Holds the alignment, colour and font of a panel's content and falls back to the bar's values
 * where none were given. Setters store the value and call StyleChanged, which goes through the
 * owner panel to its collection and on to the bar. The fIsColorAssigned and fParentFont flags
 * decide whether a stored value or the bar's counts, so they must change together with the fields
 * they guard.
 */
#include "windows/statusbar/status_bar_panel_style.h"

#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_view_info.h"

TvnStatusBar_Panel_Style::TvnStatusBar_Panel_Style(TvnStatusBar_Panel* xcOwner) : fOwner(xcOwner)
{
    if (TvnCustom_StatusBar* lBar = StatusBarControl())
        fFont = lBar->font();
}

TvnCustom_StatusBar* TvnStatusBar_Panel_Style::StatusBarControl() const
{
    return fOwner ? fOwner->StatusBarControl() : nullptr;
}

void TvnStatusBar_Panel_Style::setAlignment(TAlignment xcValue)
{
    if (fAlignment == xcValue)
        return;
    fAlignment = xcValue;
    StyleChanged();
}

TColor TvnStatusBar_Panel_Style::Color() const
{
    return fIsColorAssigned ? fColor : DefaultStyleColor();
}

void TvnStatusBar_Panel_Style::setColor(TColor xcValue)
{
    // The flag is tested as well as the value: giving clBtnFace, which fColor already holds at the
    // start, must still count as an assignment.
    if (fIsColorAssigned && fColor == xcValue)
        return;
    fColor = xcValue;
    fIsColorAssigned = true;
    StyleChanged();
}

void TvnStatusBar_Panel_Style::setFont(const QFont& xcFont)
{
    fFont = xcFont;
    fParentFont = false;
    StyleChanged();
}

void TvnStatusBar_Panel_Style::setFontColor(TColor xcValue)
{
    // The font itself stays as last taken from the bar; only its colour becomes the panel's own.
    fFontColor = xcValue;
    fParentFont = false;
    StyleChanged();
}

void TvnStatusBar_Panel_Style::setParentFont(bool xcValue)
{
    if (fParentFont == xcValue)
        return;
    fParentFont = xcValue;
    // For False this returns at once, so the style keeps the bar's last font as its own and sends
    // no notification.
    UpdateParentFont();
}

void TvnStatusBar_Panel_Style::Assign(const TvnStatusBar_Panel_Style& xcSource)
{
    // CopyFrom notifies several times through RestoreDefaults, UpdateParentFont and StyleChanged;
    // the bracket merges these into one change of the collection.
    BeginUpdate();
    CopyFrom(xcSource);
    EndUpdate();
}

void TvnStatusBar_Panel_Style::CheckTextColor(TColor& xvColor, bool xcActive) const
{
    if (xvColor != clDefault)
        return;
    if (TvnCustom_StatusBar* lBar = StatusBarControl())
        lBar->AdjustPanelTextColor(xvColor, xcActive);
}

void TvnStatusBar_Panel_Style::PanelBoundsChanged(const QRect& /*xcBounds*/) {}

void TvnStatusBar_Panel_Style::StyleChanged()
{
    if (fOwner)
        fOwner->PanelChanged();
}

void TvnStatusBar_Panel_Style::ExcludeSizeGripArea(QRect& xvR) const
{
    TvnCustom_StatusBar* lBar = StatusBarControl();
    if (!lBar || !lBar->IsSizeGripVisible())
        return;
    const TvnStatusBar_ViewInfo* lView_Info = lBar->ViewInfo();
    const int lCount = lView_Info->PanelCount();
    // The view info's last panel decides, not the collection's. With a right edge of 199 and a
    // grip of, say, 16, the edge moves to 183.
    if (lCount > 0 && lView_Info->PanelViewInfo(lCount - 1)->Panel() == fOwner)
        xvR.setRight(xvR.right() - Painter()->GripAreaSize().width());
}

TColor TvnStatusBar_Panel_Style::DefaultStyleColor() const
{
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    return lBar ? lBar->Color() : clBtnFace;
}

void TvnStatusBar_Panel_Style::CopyFrom(const TvnStatusBar_Panel_Style& xcStyle)
{
    // Clears the colour flag first, so a source without an assigned colour leaves this style on
    // its default colour.
    RestoreDefaults();
    fAlignment = xcStyle.fAlignment;
    if (xcStyle.fIsColorAssigned) {
        fColor = xcStyle.fColor;
        fIsColorAssigned = true;
    }
    // A source that follows its bar passes on only that habit: the font and colour are taken from
    // this style's own bar, which may be a different one.
    if (xcStyle.fParentFont) {
        UpdateParentFont();
    } else {
        fFont = xcStyle.fFont;
        fFontColor = xcStyle.fFontColor;
        fParentFont = false;
    }
    StyleChanged();
}

void TvnStatusBar_Panel_Style::PaintContent(QPainter& xvCanvas, const QRect& xcR,
                                            const TvnStatusBar_Painter* xcPainter)
{
    xcPainter->FillBackground(StatusBarControl(), fOwner, xvCanvas, xcR);
}

void TvnStatusBar_Panel_Style::UpdateParentFont()
{
    if (!fParentFont)
        return;
    // Without a bar the current font and colour stay, but the owner is still notified.
    if (const TvnCustom_StatusBar* lBar = StatusBarControl()) {
        fFont = lBar->font();
        fFontColor = lBar->FontColor();
    }
    StyleChanged();
}

void TvnStatusBar_Panel_Style::RestoreDefaults()
{
    fAlignment = TAlignment::taLeftJustify;
    fIsColorAssigned = false;
    fParentFont = true;
    UpdateParentFont();
}

void TvnStatusBar_Panel_Style::BeginUpdate()
{
    if (fOwner && fOwner->Collection())
        fOwner->Collection()->BeginUpdate();
}

void TvnStatusBar_Panel_Style::EndUpdate()
{
    if (fOwner && fOwner->Collection())
        fOwner->Collection()->EndUpdate();
}

const TvnStatusBar_Painter* TvnStatusBar_Panel_Style::Painter() const
{
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    // A style without a bar still gets a painter, so callers can use the result without a null
    // check.
    return lBar ? lBar->Painter() : F_Office11_Painter();
}
