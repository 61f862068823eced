#pragma once
// TvnStatusBar_Panel: one panel of a status bar, an item of the bar's TvnStatusBar_Panels. It holds the requested
// width and minimum width, whether it is fixed or shares the free width, its frame, its text and its style object
// (a text style unless another style class is given). Every setter ends in the bar's layout update.
//
// Effective values: MinWidth and Width answer the values set when they were set and the style is sizable (or there
// is no style), else the style's defaults; Fixed answers the value set for a sizable style, else True.

#include "controls/control_events.h"
#include "windows/statusbar/status_bar_panel_style.h"
#include "windows/statusbar/status_bar_types.h"

#include <QObject>
#include <QString>
#include <memory>

class TvnCustom_StatusBar;
class TvnStatusBar_Panels;

class TvnStatusBar_Panel : public QObject
{
    Q_OBJECT

public:
    // The defaults and the bar's default style class (a text style); the collection adds the panel itself.
    explicit TvnStatusBar_Panel(TvnStatusBar_Panels* xcCollection);
    ~TvnStatusBar_Panel() override;

    // The owning bar (nullptr when the collection has none).
    TvnCustom_StatusBar* StatusBarControl() const;
    TvnStatusBar_Panels* Collection() const { return fCollection; }
    // The place in the collection.
    int Index() const;
    // The panel's unique number within its collection (counts up from 0 as panels are made).
    int ID() const { return fID; }

    TvnStatusBar_PanelBevel Bevel() const { return fBevel; }
    void setBevel(TvnStatusBar_PanelBevel xcValue);
    TBiDiMode BiDiMode() const { return fBiDiMode; }
    // Stores a different mode and stops following the bar's.
    void setBiDiMode(TBiDiMode xcValue);
    bool ParentBiDiMode() const { return fParentBiDiMode; }
    // True takes the bar's mode.
    void setParentBiDiMode(bool xcValue);
    bool Fixed() const;
    void setFixed(bool xcValue);
    int MinWidth() const;
    // At least 0; raises Width to it when the effective width is below.
    void setMinWidth(int xcValue);
    bool IsMinWidthAssigned() const { return fIsMinWidthAssigned; }
    const QString& Text() const { return fText; }
    void setText(const QString& xcValue);
    bool Visible() const { return fVisible; }
    // Tells the style (VisibleChanged).
    void setVisible(bool xcValue);
    int Width() const;
    // Stores the larger of the value and the minimum width set.
    void setWidth(int xcValue);
    bool IsWidthAssigned() const { return fIsWidthAssigned; }

    // The style object; nullptr when the panel has no style.
    TvnStatusBar_Panel_Style* Panel_Style() const { return fPanel_Style.get(); }
    // The style copies the value (when both exist).
    void setPanel_Style(const TvnStatusBar_Panel_Style* xcValue);
    TvnStatusBar_Panel_Style_ClassRef Panel_Style_Class() const { return fPanel_Style_Class; }
    // A different class the bar accepts: the old style is freed and one of the new class made; nullptr leaves the
    // panel without a style.
    void setPanel_Style_Class(TvnStatusBar_Panel_Style_ClassRef xcValue);
    // The class name of the style object, or empty.
    QString Panel_Style_ClassName() const;
    // The registered class of that name; an unknown name leaves the panel without a style.
    void setPanel_Style_ClassName(const QString& xcValue);

    // A published event holder; nothing raises it.
    const TNotifyEvent& Panel_StyleEvents() const { return fPanel_StyleEvents; }
    void setPanel_StyleEvents(TNotifyEvent xcEvent) { fPanel_StyleEvents = std::move(xcEvent); }
    // A left-button release over the panel.
    const TNotifyEvent& OnClick() const { return fOnClick; }
    void setOnClick(TNotifyEvent xcEvent) { fOnClick = std::move(xcEvent); }
    // A left-button double click over the panel.
    const TNotifyEvent& OnDblClick() const { return fOnDblClick; }
    void setOnDblClick(TNotifyEvent xcEvent) { fOnDblClick = std::move(xcEvent); }
    const TvnStatusBar_DrawPanelEvent& OnDrawPanel() const { return fOnDrawPanel; }
    void setOnDrawPanel(TvnStatusBar_DrawPanelEvent xcEvent) { fOnDrawPanel = std::move(xcEvent); }

    // Copies another panel: style class and contents, Visible, Bevel, BiDiMode, Fixed, MinWidth and Width (when set
    // in the source), ParentBiDiMode, Text and the three events.
    void Assign(const TvnStatusBar_Panel& xcSource);
    // The Text, or the default item name when the text is empty.
    QString GetDisplayName() const;
    // The defaults of a new panel; nothing assigned.
    virtual void RestoreDefaults();

    virtual void DoClick();
    virtual void DoDblClick();
    // The effective widths with the style's allowances (used by the layout).
    virtual int LayoutMinWidth() const;
    virtual int LayoutWidth() const;

    bool UseRightToLeftReading() const;
    bool UseRightToLeftAlignment() const;

    // The change notification of the item: the bar relays out.
    virtual void PanelChanged();

protected:
    virtual void CreatePanelStyle();
    virtual int DefaultMinWidth() const;
    virtual int DefaultWidth() const;
    virtual void FreePanelStyle();
    virtual int AdjustLayoutWidth(int xcWidth) const;

private:
    TvnStatusBar_Panels* fCollection;
    int fID;
    TvnStatusBar_PanelBevel fBevel = TvnStatusBar_PanelBevel::dxpbLowered;
    TBiDiMode fBiDiMode = TBiDiMode::bdLeftToRight;
    bool fFixed = true;
    bool fIsMinWidthAssigned = false;
    bool fIsWidthAssigned = false;
    int fMinWidth = 20;
    std::unique_ptr<TvnStatusBar_Panel_Style> fPanel_Style;
    TvnStatusBar_Panel_Style_ClassRef fPanel_Style_Class = nullptr;
    TNotifyEvent fPanel_StyleEvents;
    bool fParentBiDiMode = true;
    QString fText;
    bool fVisible = true;
    int fWidth = 50;
    TNotifyEvent fOnClick;
    TNotifyEvent fOnDblClick;
    TvnStatusBar_DrawPanelEvent fOnDrawPanel;
};
