#pragma once
// The computed layout of a status bar: one entry per visible panel, in collection order, with the panel's
// rectangle and the separator after it.

#include <QRect>
#include <memory>
#include <vector>

class TvnCustom_StatusBar;
class TvnStatusBar_Panel;

class TvnStatusBar_PanelViewInfo
{
public:
    explicit TvnStatusBar_PanelViewInfo(TvnStatusBar_Panel* xcPanel) : fPanel(xcPanel) {}

    TvnStatusBar_Panel* Panel() const { return fPanel; }
    const QRect& Bounds() const { return fBounds; }
    // Stores the rectangle and tells the panel's style (PanelBoundsChanged).
    void setBounds(const QRect& xcBounds);
    const QRect& SeparatorRect() const { return fSeparatorRect; }
    void setSeparatorRect(const QRect& xcRect) { fSeparatorRect = xcRect; }
    bool HasSeparator() const { return !fSeparatorRect.isEmpty(); }

private:
    QRect fBounds;
    TvnStatusBar_Panel* fPanel;
    QRect fSeparatorRect;
};

class TvnStatusBar_ViewInfo
{
public:
    explicit TvnStatusBar_ViewInfo(TvnCustom_StatusBar* xcStatusBar) : fStatusBar(xcStatusBar) {}
    virtual ~TvnStatusBar_ViewInfo() = default;
    TvnStatusBar_ViewInfo(const TvnStatusBar_ViewInfo&) = delete;
    TvnStatusBar_ViewInfo& operator=(const TvnStatusBar_ViewInfo&) = delete;

    // Lays the visible panels out in the content rectangle.
    virtual void Calculate(const QRect& xcBounds);

    int PanelCount() const { return static_cast<int>(fPanelsViewInfos.size()); }
    // The entry at the index; nullptr outside the list.
    TvnStatusBar_PanelViewInfo* PanelViewInfo(int xcIndex) const;
    // The entry of the panel; nullptr when the panel is not laid out.
    TvnStatusBar_PanelViewInfo* FindPanelViewInfo(const TvnStatusBar_Panel* xcPanel) const;
    bool SizeGripOvelapped() const { return fSizeGripOvelapped; }
    TvnCustom_StatusBar* StatusBar() const { return fStatusBar; }

private:
    std::vector<std::unique_ptr<TvnStatusBar_PanelViewInfo>> fPanelsViewInfos;
    bool fSizeGripOvelapped = false;
    TvnCustom_StatusBar* fStatusBar;
};
