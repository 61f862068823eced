#pragma once
// TvnStatusBar_Container_Panel_Style: a panel that hosts a control. The style makes a container control on the
// bar that covers the panel inside its frame (1 pixel in on every side, whatever the bevel, and clear of the size
// grip); with AlignControl every control put into the container fills it. The panel's Text is never drawn.
//
// TvnStatusBar_Container_Control: that container. Freeing the style frees the container and every control in it;
// a container freed from elsewhere leaves its panel without a style (the panel keeps its place and its frame).

#include "windows/statusbar/status_bar_panel_style.h"

#include <QPointer>
#include <QWidget>

class TvnStatusBar_Container_Panel_Style;

class TvnStatusBar_Container_Control : public QWidget
{
    Q_OBJECT

public:
    explicit TvnStatusBar_Container_Control(QWidget* xcParent = nullptr);
    ~TvnStatusBar_Container_Control() override;

    TvnStatusBar_Container_Panel_Style* Panel_Style() const { return fPanel_Style; }

    // With IsAligningControls: every child control gets no alignment and the container's whole client area.
    virtual void AlignChildControls();
    // Linked to a style whose AlignControl is True.
    virtual bool IsAligningControls() const;

protected:
    void paintEvent(QPaintEvent* xcEvent) override;
    void resizeEvent(QResizeEvent* xcEvent) override;
    void childEvent(QChildEvent* xcEvent) override;
    // Keeps an aligned child on the whole client area when it is moved or resized.
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    friend class TvnStatusBar_Container_Panel_Style;
    TvnStatusBar_Container_Panel_Style* fPanel_Style = nullptr;
    bool fIs_Aligning = false;
};

class TvnStatusBar_Container_Panel_Style : public TvnStatusBar_Panel_Style
{
public:
    // Makes the container on the bar and links the two.
    explicit TvnStatusBar_Container_Panel_Style(TvnStatusBar_Panel* xcOwner);
    // Frees the container (and the controls in it).
    ~TvnStatusBar_Container_Panel_Style() override;

    static TvnStatusBar_Panel_Style_ClassRef ClassRef();
    TvnStatusBar_Panel_Style_ClassRef StyleClass() const override { return ClassRef(); }

    bool AlignControl() const { return fAlignControl; }
    void setAlignControl(bool xcValue);
    TvnStatusBar_Container_Control* Container() const { return fContainer; }
    // Links the control both ways; nullptr unlinks the current control and frees it. The same control does nothing.
    void setContainer(TvnStatusBar_Container_Control* xcValue);

    void PanelBoundsChanged(const QRect& xcBounds) override;
    bool IsDeletable() const override;
    // Also AlignControl, and links the bar's container of the same name (any case) as the source's container.
    void CopyFrom(const TvnStatusBar_Panel_Style& xcStyle) override;
    void VisibleChanged() override;
    void RestoreDefaults() override;

private:
    friend class TvnStatusBar_Container_Control;
    bool fAlignControl = true;
    TvnStatusBar_Container_Control* fContainer = nullptr;
};
