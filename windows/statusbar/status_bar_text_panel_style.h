#pragma once
// TvnStatusBar_Text_Panel_Style: the default panel style, the panel's Text on one line (vertically centred, aligned
// by Alignment, shortened by EllipsisType) after an optional image of the bar's Images.

#include "windows/statusbar/status_bar_panel_style.h"

class TvnStatusBar_Text_Panel_Style : public TvnStatusBar_Panel_Style
{
public:
    explicit TvnStatusBar_Text_Panel_Style(TvnStatusBar_Panel* xcOwner);

    static TvnStatusBar_Panel_Style_ClassRef ClassRef();
    TvnStatusBar_Panel_Style_ClassRef StyleClass() const override { return ClassRef(); }

    bool AutoHint() const { return fAutoHint; }
    // A new value first clears AutoHint in the text styles of every panel of the bar: one panel carries it at most.
    void setAutoHint(bool xcValue);
    TvnStatusBar_EllipsisType EllipsisType() const { return fEllipsisType; }
    void setEllipsisType(TvnStatusBar_EllipsisType xcValue);
    // An index into the bar's Images; -1 (or any index outside the list) shows no image.
    int ImageIndex() const { return fImageIndex; }
    void setImageIndex(int xcValue);
    const TvnStatusBar_TextEvent& OnGetText() const { return fOnGetText; }
    void setOnGetText(TvnStatusBar_TextEvent xcEvent) { fOnGetText = std::move(xcEvent); }

    void CopyFrom(const TvnStatusBar_Panel_Style& xcStyle) override;
    void PaintContent(QPainter& xvCanvas, const QRect& xcR, const TvnStatusBar_Painter* xcPainter) override;
    void RestoreDefaults() override;

private:
    bool fAutoHint = false;
    TvnStatusBar_EllipsisType fEllipsisType = TvnStatusBar_EllipsisType::dxetNone;
    int fImageIndex = -1;
    TvnStatusBar_TextEvent fOnGetText;
};
