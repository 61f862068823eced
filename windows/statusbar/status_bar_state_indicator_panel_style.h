#pragma once
// TvnStatusBar_State_Indicator_Panel_Style: a row of coloured state lamps, Spacing pixels apart, vertically centred.
// The panel's width follows the lamps (the style is not sizable). The lamp pictures are drawn by the program.

#include "windows/statusbar/status_bar_panel_style.h"

#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

class TvnStatusBar_StateIndicators;

// One lamp: its colour type, its picture and whether it is shown.
class TvnStatusBar_StateIndicatorItem
{
public:
    // sitOff, visible.
    explicit TvnStatusBar_StateIndicatorItem(TvnStatusBar_StateIndicators* xcCollection);

    TvnStatusBar_StateIndicatorType IndicatorType() const { return fIndicatorType; }
    // Stores the type and takes its picture.
    void setIndicatorType(TvnStatusBar_StateIndicatorType xcValue);
    bool Visible() const { return fVisible; }
    void setVisible(bool xcValue);
    const QPixmap& IndicatorBitmap() const { return fIndicatorBitmap; }

    void Assign(const TvnStatusBar_StateIndicatorItem& xcSource);

private:
    TvnStatusBar_StateIndicators* fCollection;
    QPixmap fIndicatorBitmap;
    TvnStatusBar_StateIndicatorType fIndicatorType = TvnStatusBar_StateIndicatorType::sitOff;
    bool fVisible = true;
};

// The picture of a lamp type (the resource names of the original: "DXSTATUSBAR_GRAY" for sitOff, ...).
QPixmap F_State_Indicator_Picture(TvnStatusBar_StateIndicatorType xcType);

// The lamps of a state-indicator panel; OnChange runs after every change.
class TvnStatusBar_StateIndicators
{
public:
    TvnStatusBar_StateIndicators() = default;
    TvnStatusBar_StateIndicators(const TvnStatusBar_StateIndicators&) = delete;
    TvnStatusBar_StateIndicators& operator=(const TvnStatusBar_StateIndicators&) = delete;

    int Count() const { return static_cast<int>(fItems.size()); }
    TvnStatusBar_StateIndicatorItem* Add();
    // A new lamp at the index, clamped to 0..Count.
    TvnStatusBar_StateIndicatorItem* Insert(int xcIndex);
    // The lamp at the index; nullptr outside the collection.
    TvnStatusBar_StateIndicatorItem* Items(int xcIndex) const;
    // Frees the lamp at the index (an index outside changes nothing).
    void Delete(int xcIndex);
    void Clear();
    void Assign(const TvnStatusBar_StateIndicators& xcSource);

    const std::function<void()>& OnChange() const { return fOnChange; }
    void setOnChange(std::function<void()> xcEvent) { fOnChange = std::move(xcEvent); }
    // Raises OnChange.
    void Changed();

private:
    std::vector<std::unique_ptr<TvnStatusBar_StateIndicatorItem>> fItems;
    std::function<void()> fOnChange;
};

class TvnStatusBar_State_Indicator_Panel_Style : public TvnStatusBar_Panel_Style
{
public:
    explicit TvnStatusBar_State_Indicator_Panel_Style(TvnStatusBar_Panel* xcOwner);

    static TvnStatusBar_Panel_Style_ClassRef ClassRef();
    TvnStatusBar_Panel_Style_ClassRef StyleClass() const override { return ClassRef(); }

    TvnStatusBar_StateIndicators* Indicators() const { return fIndicators.get(); }
    void setIndicators(const TvnStatusBar_StateIndicators& xcValue);
    int Spacing() const { return fSpacing; }
    void setSpacing(int xcValue);

    bool IsSizable() const override { return false; }
    void CopyFrom(const TvnStatusBar_Panel_Style& xcStyle) override;
    void PaintContent(QPainter& xvCanvas, const QRect& xcR, const TvnStatusBar_Painter* xcPainter) override;
    int DefaultMinWidth() const override;
    void RestoreDefaults() override;

private:
    int fSpacing = 4;
    std::unique_ptr<TvnStatusBar_StateIndicators> fIndicators;
};
