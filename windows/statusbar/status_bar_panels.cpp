/*
 * Owns the panels in display order and gathers their change notifications. Changed goes to the
 * bar's UpdateLayout at once, or is remembered while an update bracket is open and sent when the
 * outermost one closes. BeginUpdate and EndUpdate must therefore be paired.
 */
#include "windows/statusbar/status_bar_panels.h"

#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_panel.h"

#include <algorithm>

TvnStatusBar_Panels::TvnStatusBar_Panels(TvnCustom_StatusBar* xcStatusBarControl)
    : fStatusBarControl(xcStatusBarControl)
{
}

TvnStatusBar_Panels::~TvnStatusBar_Panels()
{
    // Panels go last to first, each after it has left the list.
    while (!fItems.empty()) {
        std::unique_ptr<TvnStatusBar_Panel> lPanel = std::move(fItems.back());
        fItems.pop_back();
    }
}

TvnStatusBar_Panel* TvnStatusBar_Panels::Add()
{
    // The bar may supply a panel of its own class; the pointer is owned from here on and enters
    // the list only once fully built.
    auto lPanel = std::unique_ptr<TvnStatusBar_Panel>(
        fStatusBarControl ? fStatusBarControl->PanelClass(this) : new TvnStatusBar_Panel(this));
    TvnStatusBar_Panel* lResult = lPanel.get();
    fItems.push_back(std::move(lPanel));
    Changed();
    return lResult;
}

TvnStatusBar_Panel* TvnStatusBar_Panels::Insert(int xcIndex)
{
    BeginUpdate();
    // Clamped before Add raises the count, so the largest index means the end. With three panels,
    // Insert(1) appends at 3 and then moves that panel to 1.
    const int lIndex = std::clamp(xcIndex, 0, Count());
    TvnStatusBar_Panel* lPanel = Add();
    Move(Count() - 1, lIndex);
    EndUpdate();
    return lPanel;
}

TvnStatusBar_Panel* TvnStatusBar_Panels::Items(int xcIndex) const
{
    return xcIndex >= 0 && xcIndex < Count() ? fItems[static_cast<size_t>(xcIndex)].get() : nullptr;
}

void TvnStatusBar_Panels::setItems(int xcIndex, const TvnStatusBar_Panel& xcValue)
{
    if (TvnStatusBar_Panel* lPanel = Items(xcIndex))
        lPanel->Assign(xcValue);
}

void TvnStatusBar_Panels::Delete(int xcIndex)
{
    if (xcIndex < 0 || xcIndex >= Count())
        return;
    // The panel leaves the list before it is destroyed, so code run by its destructor no longer
    // finds it there.
    std::unique_ptr<TvnStatusBar_Panel> lPanel = std::move(fItems[static_cast<size_t>(xcIndex)]);
    fItems.erase(fItems.begin() + xcIndex);
    lPanel.reset();
    Changed();
}

void TvnStatusBar_Panels::Clear()
{
    BeginUpdate();
    while (Count() > 0)
        Delete(Count() - 1);
    EndUpdate();
}

void TvnStatusBar_Panels::Assign(const TvnStatusBar_Panels& xcSource)
{
    // Clear would empty the source too if both were the same collection.
    if (&xcSource == this)
        return;
    BeginUpdate();
    Clear();
    for (int i = 0; i < xcSource.Count(); ++i)
        Add()->Assign(*xcSource.Items(i));
    EndUpdate();
}

int TvnStatusBar_Panels::IndexOf(const TvnStatusBar_Panel* xcPanel) const
{
    for (int i = 0; i < Count(); ++i) {
        if (fItems[static_cast<size_t>(i)].get() == xcPanel)
            return i;
    }
    return -1;
}

void TvnStatusBar_Panels::Move(int xcFrom_Index, int xcTo_Index)
{
    if (Count() == 0)
        return;
    const int lFrom = std::clamp(xcFrom_Index, 0, Count() - 1);
    const int lTo = std::clamp(xcTo_Index, 0, Count() - 1);
    if (lFrom == lTo)
        return;
    std::unique_ptr<TvnStatusBar_Panel> lPanel = std::move(fItems[static_cast<size_t>(lFrom)]);
    fItems.erase(fItems.begin() + lFrom);
    // lTo is the final position, counted after the removal: moving 0 to 2 in A B C D gives B C D,
    // then B C A D.
    fItems.insert(fItems.begin() + lTo, std::move(lPanel));
    Changed();
}

void TvnStatusBar_Panels::BeginUpdate()
{
    ++fUpdate_Count;
}

void TvnStatusBar_Panels::EndUpdate()
{
    // An unmatched call is ignored, which keeps the count from going below zero.
    if (fUpdate_Count == 0)
        return;
    if (--fUpdate_Count == 0 && fIs_Changed_While_Updating) {
        // Cleared before the notification, so a bracket opened during the layout starts with no
        // pending change.
        fIs_Changed_While_Updating = false;
        Changed();
    }
}

void TvnStatusBar_Panels::Changed()
{
    if (fUpdate_Count > 0) {
        fIs_Changed_While_Updating = true;
        return;
    }
    if (fStatusBarControl)
        fStatusBarControl->UpdateLayout();
}
