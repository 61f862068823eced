/*
 * Turns the bar's visible panels into rectangles. Calculate collects their width wishes, lets
 * F_Calculate_StatusBar_Layout share out the space and stores the results in one entry per panel,
 * which the lookups then serve.
 */
#include "windows/statusbar/status_bar_view_info.h"

#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_layout.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"

void TvnStatusBar_PanelViewInfo::setBounds(const QRect& xcBounds)
{
    fBounds = xcBounds;
    if (TvnStatusBar_Panel_Style* lStyle = fPanel->Panel_Style())
        lStyle->PanelBoundsChanged(xcBounds);
}

void TvnStatusBar_ViewInfo::Calculate(const QRect& xcBounds)
{
    // Frees the old entries, so a pointer from PanelViewInfo or FindPanelViewInfo does not outlive
    // the next Calculate.
    fPanelsViewInfos.clear();
    const TvnStatusBar_Panels* lPanels = fStatusBar->Panels();
    QVector<TRecord_StatusBar_Layout_Panel> lLayout_Panels;
    for (int i = 0; i < lPanels->Count(); ++i) {
        TvnStatusBar_Panel* lPanel = lPanels->Items(i);
        if (!lPanel->Visible())
            continue;
        fPanelsViewInfos.push_back(std::make_unique<TvnStatusBar_PanelViewInfo>(lPanel));
        // Appended together with the entry above, so both lists share one index. It is not the
        // collection index: with the second of three panels hidden, the third is entry 1.
        lLayout_Panels.append({lPanel->LayoutMinWidth(), lPanel->LayoutWidth(), lPanel->Fixed()});
    }
    if (lLayout_Panels.isEmpty())
        return;

    const TvnStatusBar_Painter* lPainter = fStatusBar->Painter();
    const QMargins lExtents = lPainter->ContentExtents(fStatusBar);
    const TRecord_StatusBar_Layout lLayout =
        F_Calculate_StatusBar_Layout(lLayout_Panels, xcBounds, xcBounds.width() + lExtents.left() + lExtents.right(),
                                     lPainter->SeparatorSizeEx(fStatusBar));
    fSizeGripOvelapped = lLayout._Is_Size_Grip_Overlapped;
    for (int i = 0; i < PanelCount(); ++i) {
        // The separator goes in first because setBounds calls the panel's style, which then finds
        // the entry complete.
        fPanelsViewInfos[static_cast<size_t>(i)]->setSeparatorRect(lLayout._Separator_Bounds[i]);
        fPanelsViewInfos[static_cast<size_t>(i)]->setBounds(lLayout._Panel_Bounds[i]);
    }
}

TvnStatusBar_PanelViewInfo* TvnStatusBar_ViewInfo::PanelViewInfo(int xcIndex) const
{
    return xcIndex >= 0 && xcIndex < PanelCount() ? fPanelsViewInfos[static_cast<size_t>(xcIndex)].get() : nullptr;
}

TvnStatusBar_PanelViewInfo* TvnStatusBar_ViewInfo::FindPanelViewInfo(const TvnStatusBar_Panel* xcPanel) const
{
    for (const auto& lInfo : fPanelsViewInfos) {
        if (lInfo->Panel() == xcPanel)
            return lInfo.get();
    }
    return nullptr;
}
