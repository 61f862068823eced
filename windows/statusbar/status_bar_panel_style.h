#pragma once
// TvnStatusBar_Panel_Style: what a status-bar panel shows and how wide it must be. Every panel owns one style
// object; its class is chosen through the panel's Panel_Style_Class (or by registered name through
// Panel_Style_ClassName). Any change of a style's value notifies the owner panel, which relays out the bar.

#include "controls/vcl_colors.h"
#include "windows/statusbar/status_bar_types.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class TvnCustom_StatusBar;
class TvnStatusBar_Painter;
class TvnStatusBar_Panel;
class TvnStatusBar_Panel_Style;

// A style class: its name, how to make an instance for a panel, and its class-level blocking query (0 accepts).
struct TvnStatusBar_Panel_Style_Class
{
    QString _Class_Name;
    TvnStatusBar_Panel_Style* (*_Create)(TvnStatusBar_Panel* xcOwner) = nullptr;
    int (*_Is_Blocked_Style)() = nullptr;

    int IsBlockedStyle() const { return _Is_Blocked_Style ? _Is_Blocked_Style() : 0; }
};
using TvnStatusBar_Panel_Style_ClassRef = const TvnStatusBar_Panel_Style_Class*;

class TvnStatusBar_Panel_Style
{
public:
    // Owner, a font of its own, ParentFont True.
    explicit TvnStatusBar_Panel_Style(TvnStatusBar_Panel* xcOwner);
    virtual ~TvnStatusBar_Panel_Style() = default;
    TvnStatusBar_Panel_Style(const TvnStatusBar_Panel_Style&) = delete;
    TvnStatusBar_Panel_Style& operator=(const TvnStatusBar_Panel_Style&) = delete;

    // The class of this object.
    virtual TvnStatusBar_Panel_Style_ClassRef StyleClass() const = 0;
    static int IsBlockedStyle() { return 0; }

    TvnStatusBar_Panel* Owner() const { return fOwner; }
    // The owner panel's bar (nullptr without one).
    TvnCustom_StatusBar* StatusBarControl() const;

    TAlignment Alignment() const { return fAlignment; }
    void setAlignment(TAlignment xcValue);
    // The colour given, else DefaultStyleColor.
    TColor Color() const;
    void setColor(TColor xcValue);
    bool IsColorAssigned() const { return fIsColorAssigned; }
    const QFont& Font() const { return fFont; }
    // Copies the font; ParentFont becomes False.
    void setFont(const QFont& xcFont);
    // The colour of the style's font (the class library's Font.Color); setting it also ends ParentFont.
    TColor FontColor() const { return fFontColor; }
    void setFontColor(TColor xcValue);
    bool ParentFont() const { return fParentFont; }
    void setParentFont(bool xcValue);

    // From another style: CopyFrom inside the owner collection's update bracket.
    virtual void Assign(const TvnStatusBar_Panel_Style& xcSource);
    // Hands clDefault to the bar's AdjustPanelTextColor.
    virtual void CheckTextColor(TColor& xvColor, bool xcActive) const;
    virtual void PanelBoundsChanged(const QRect& xcBounds);
    virtual bool IsDeletable() const { return true; }
    // A panel with a non-sizable style ignores its own Width, MinWidth and Fixed.
    virtual bool IsSizable() const { return true; }
    virtual void StyleChanged();
    // Takes the grip area off the right of R when the grip is visible and the owner is the last visible panel.
    virtual void ExcludeSizeGripArea(QRect& xvR) const;
    virtual TColor DefaultStyleColor() const;
    virtual void CopyFrom(const TvnStatusBar_Panel_Style& xcStyle);
    virtual void PaintContent(QPainter& xvCanvas, const QRect& xcR, const TvnStatusBar_Painter* xcPainter);
    virtual int DefaultMinWidth() const { return 20; }
    // False: the panel gets the painter's frame and 2 extra pixels of width.
    virtual bool DrawsOwnBorders() const { return false; }
    virtual void StyleLoaded() {}
    virtual void VisibleChanged() {}
    // With ParentFont: the bar's font.
    virtual void UpdateParentFont();
    // Alignment left, colour not assigned, ParentFont True; the owner is notified.
    virtual void RestoreDefaults();

    // The owner collection's update bracket.
    void BeginUpdate();
    void EndUpdate();

protected:
    TvnStatusBar_Painter const* Painter() const;

private:
    TAlignment fAlignment = TAlignment::taLeftJustify;
    TColor fColor = clBtnFace;
    QFont fFont;
    TColor fFontColor = clWindowText;
    bool fIsColorAssigned = false;
    TvnStatusBar_Panel* fOwner;
    bool fParentFont = true;
};

// The style class record of a style type T (T has a constructor taking the owner panel).
template <class T>
TvnStatusBar_Panel_Style_ClassRef F_Panel_Style_Class_Of(const char* xcClass_Name)
{
    static const TvnStatusBar_Panel_Style_Class sClass{
        QString::fromLatin1(xcClass_Name),
        [](TvnStatusBar_Panel* xcOwner) -> TvnStatusBar_Panel_Style* { return new T(xcOwner); },
        &T::IsBlockedStyle};
    return &sClass;
}
