#pragma once
// TvnCustom_StatusBar: the base status bar of the framework, one custom-painted widget aligned to the bottom of
// its parent. It holds an ordered collection of panels (Panels), lays them out side by side (fixed panels keep
// their width, the others share the free width, the last visible panel stretches), lets each panel's style paint
// the panel, and paints the strip itself with the Office 11 painter: a vertical gradient, 1-pixel panel frames
// with 2-pixel gaps between panels, and a size grip in the bottom-right corner when the form can be sized from
// there. A left click over a panel raises its OnClick, a left double click its OnDblClick.
//
// Every change that can move a panel ends in UpdateLayout: the whole layout is recalculated and the bar repainted.
//
// A form counts as sizeable when its minimum and maximum sizes differ.

#include "controls/control_events.h"
#include "controls/image_list.h"
#include "controls/vcl_colors.h"
#include "windows/statusbar/status_bar_panel_style.h"
#include "windows/statusbar/status_bar_types.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class TvnStatusBar_Painter;
class TvnStatusBar_Panel;
class TvnStatusBar_Panels;
class TvnStatusBar_ViewInfo;

class TvnCustom_StatusBar : public QWidget
{
    Q_OBJECT

public:
    // Height 20, aligned to the bottom, colour clBtnFace, SizeGrip True, the Office 11 painter.
    explicit TvnCustom_StatusBar(QWidget* xcParent = nullptr);
    ~TvnCustom_StatusBar() override;

    TvnStatusBar_Panels* Panels() const { return fPanels.get(); }
    // Copies the given panels.
    void setPanels(const TvnStatusBar_Panels& xcValue);
    int BorderWidth() const { return fBorderWidth; }
    // A negative value is stored as 0.
    void setBorderWidth(int xcValue);
    bool SizeGrip() const { return fSizeGrip; }
    void setSizeGrip(bool xcValue);
    // The image list of the panels (not owned); its destruction sets it to nullptr.
    TvnImageList* Images() const { return fImages; }
    void setImages(TvnImageList* xcValue);
    // The bar's colour (a class-library colour value).
    TColor Color() const { return fColor; }
    void setColor(TColor xcValue);
    // The colour of the bar's font.
    TColor FontColor() const { return clWindowText; }

    // Raised by the hint action instead of showing the hint in an AutoHint panel.
    const TNotifyEvent& OnHint() const { return fOnHint; }
    void setOnHint(TNotifyEvent xcEvent) { fOnHint = std::move(xcEvent); }

    const TvnStatusBar_Painter* Painter() const { return fPainter; }
    TvnStatusBar_ViewInfo* ViewInfo() const { return fViewInfo.get(); }
    bool ThemeAvailable() const { return fThemeAvailable; }
    bool IsDestroying() const { return fIs_Destroying; }

    // Hook for a style whose text colour is clDefault; leaves the colour unchanged.
    virtual void AdjustPanelTextColor(TColor& xvColor, bool xcActive) const;
    virtual std::unique_ptr<TvnStatusBar_ViewInfo> CreateViewInfo();
    // The content rectangle, then the view info's calculation.
    virtual void CalculateLayout();
    // A new panel of PanelClass in Panels.
    virtual TvnStatusBar_Panel* NewPanel();
    virtual std::unique_ptr<TvnStatusBar_Panels> CreatePanels();
    // Raises OnHint when it is set and answers True; else False.
    virtual bool DoHint();
    virtual TvnStatusBar_Panel_Style_ClassRef DefaultPanelStyleClass() const;
    // A new panel of the bar's panel class for the collection (owned by the caller).
    virtual TvnStatusBar_Panel* PanelClass(TvnStatusBar_Panels* xcCollection) const;
    virtual void AssignPainter();
    virtual void PainterChanged();
    virtual bool IsSizeGripVisible() const;
    // Recalculates the layout (not while the bar is destroyed) and repaints.
    virtual void UpdateLayout();
    // True for nullptr and for every class whose blocking query answers 0.
    virtual bool CanAcceptPanel_Style(TvnStatusBar_Panel_Style_ClassRef xcValue) const;
    // The first visible panel whose bounds hold the point, else nullptr.
    virtual TvnStatusBar_Panel* GetPanelAt(int xcX, int xcY) const;

    // After loading: each style's StyleLoaded, then the layout.
    void Loaded();
    // The client point in the coordinates of the parent given (nullptr: the direct parent). Raises EvnError when the
    // bar has no parent or the widget given is not one of its parents.
    QPoint ClientToParent(const QPoint& xcPoint, const QWidget* xcParent = nullptr) const;
    // The application's hint action with the hint text of the control under the mouse: shown in the AutoHint text
    // panel (or passed to OnHint); answers whether it was handled.
    bool ExecuteAction(const QString& xcHint);
    // The hit test of the window's sizing: true when the grip is visible and the client point lies in its square.
    bool F_Is_Size_Grip_Hit(const QPoint& xcPoint) const;
    // The content rectangle: the client rectangle less the painter's content extents.
    QRect F_Content_Rect() const;

protected:
    // Recalculates the layout.
    void Recalculate();

    void paintEvent(QPaintEvent* xcEvent) override;
    void resizeEvent(QResizeEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void changeEvent(QEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Paint(QPainter& xvCanvas);
    // The panel under a left-button event (nothing for other buttons and for the grip, which sizes the window).
    TvnStatusBar_Panel* F_Panel_Under_Left_Button(const QMouseEvent* xcEvent) const;
    // Watches the form for status tips (the hint action) and for state changes that move the grip.
    void P_Watch_Form();

    int fBorderWidth = 0;
    TColor fColor = clBtnFace;
    QPointer<TvnImageList> fImages;
    const TvnStatusBar_Painter* fPainter = nullptr;
    std::unique_ptr<TvnStatusBar_Panels> fPanels;
    bool fSizeGrip = true;
    bool fThemeAvailable = false;
    std::unique_ptr<TvnStatusBar_ViewInfo> fViewInfo;
    TNotifyEvent fOnHint;
    bool fIs_Destroying = false;
    QPointer<QWidget> fWatched_Form;
    // Manual sizing from the grip when the window system does not size the window itself.
    bool fIs_Sizing_By_Grip = false;
    QPoint fGrip_Press_Global;
    QSize fGrip_Press_Form_Size;
};
