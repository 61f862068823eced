/*
 * Keeps the settings requested for a panel apart from the values the layout uses: setters write
 * the fields, while Width, MinWidth and Fixed consult the style object before answering. Changes
 * pass through PanelChanged to the owning collection, which asks the bar for a new layout once no
 * update bracket is open. The panel owns its style and reaches the bar through the collection, so
 * without a collection StatusBarControl gives nullptr and change notifications do nothing.
 */
#include "windows/statusbar/status_bar_panel.h"

#include "core/errors.h"
#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel_style_registry.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

TBiDiMode F_BiDiMode_Of(const QWidget* xcControl)
{
    return xcControl && xcControl->layoutDirection() == Qt::RightToLeft ? TBiDiMode::bdRightToLeft
                                                                         : TBiDiMode::bdLeftToRight;
}

bool F_Is_System_Right_To_Left()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

} // namespace

// CreatePanelStyle runs before Add puts the panel in the list, so Index still gives -1 while the
// style is being made.
TvnStatusBar_Panel::TvnStatusBar_Panel(TvnStatusBar_Panels* xcCollection)
    : fCollection(xcCollection), fID(xcCollection ? xcCollection->F_Next_ID() : 0)
{
    fBiDiMode = F_BiDiMode_Of(StatusBarControl());
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    fPanel_Style_Class = lBar ? lBar->DefaultPanelStyleClass() : TvnStatusBar_Text_Panel_Style::ClassRef();
    CreatePanelStyle();
}

TvnStatusBar_Panel::~TvnStatusBar_Panel()
{
    // The style goes while the panel's other members still exist, because it keeps a pointer back
    // to this panel.
    fPanel_Style.reset();
}

TvnCustom_StatusBar* TvnStatusBar_Panel::StatusBarControl() const
{
    return fCollection ? fCollection->StatusBarControl() : nullptr;
}

int TvnStatusBar_Panel::Index() const
{
    return fCollection ? fCollection->IndexOf(this) : -1;
}

void TvnStatusBar_Panel::setBevel(TvnStatusBar_PanelBevel xcValue)
{
    if (fBevel == xcValue)
        return;
    fBevel = xcValue;
    PanelChanged();
}

void TvnStatusBar_Panel::setBiDiMode(TBiDiMode xcValue)
{
    if (fBiDiMode == xcValue)
        return;
    fBiDiMode = xcValue;
    fParentBiDiMode = false;
    PanelChanged();
}

void TvnStatusBar_Panel::setParentBiDiMode(bool xcValue)
{
    fParentBiDiMode = xcValue;
    if (xcValue)
        fBiDiMode = F_BiDiMode_Of(StatusBarControl());
    PanelChanged();
}

bool TvnStatusBar_Panel::Fixed() const
{
    return !fPanel_Style || fPanel_Style->IsSizable() ? fFixed : true;
}

void TvnStatusBar_Panel::setFixed(bool xcValue)
{
    if (fFixed == xcValue)
        return;
    fFixed = xcValue;
    PanelChanged();
}

int TvnStatusBar_Panel::MinWidth() const
{
    return fIsMinWidthAssigned && (!fPanel_Style || fPanel_Style->IsSizable()) ? fMinWidth : DefaultMinWidth();
}

void TvnStatusBar_Panel::setMinWidth(int xcValue)
{
    fMinWidth = std::max(xcValue, 0);
    fIsMinWidthAssigned = true;
    // On a sizable panel still at the default width of 50, a minimum of 80 also stores 80 as the
    // width and marks the width as assigned.
    if (Width() < MinWidth())
        setWidth(MinWidth());
    PanelChanged();
}

void TvnStatusBar_Panel::setText(const QString& xcValue)
{
    if (fText == xcValue)
        return;
    fText = xcValue;
    PanelChanged();
}

void TvnStatusBar_Panel::setVisible(bool xcValue)
{
    if (fVisible == xcValue)
        return;
    fVisible = xcValue;
    if (fPanel_Style)
        fPanel_Style->VisibleChanged();
    PanelChanged();
}

int TvnStatusBar_Panel::Width() const
{
    return fIsWidthAssigned && (!fPanel_Style || fPanel_Style->IsSizable()) ? fWidth : DefaultWidth();
}

void TvnStatusBar_Panel::setWidth(int xcValue)
{
    // The bound is the stored field, which is 20 even before a minimum is assigned, so setWidth(5)
    // stores 20.
    fWidth = std::max(xcValue, fMinWidth);
    fIsWidthAssigned = true;
    PanelChanged();
}

void TvnStatusBar_Panel::setPanel_Style(const TvnStatusBar_Panel_Style* xcValue)
{
    if (fPanel_Style && xcValue)
        fPanel_Style->Assign(*xcValue);
}

void TvnStatusBar_Panel::setPanel_Style_Class(TvnStatusBar_Panel_Style_ClassRef xcValue)
{
    if (fPanel_Style_Class == xcValue)
        return;
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    if (lBar && !lBar->CanAcceptPanel_Style(xcValue))
        return;
    // FreePanelStyle may throw, so the class field changes only after it; a refused class or an
    // undeletable style leaves the panel as it was.
    FreePanelStyle();
    fPanel_Style_Class = xcValue;
    CreatePanelStyle();
}

QString TvnStatusBar_Panel::Panel_Style_ClassName() const
{
    return fPanel_Style ? fPanel_Style->StyleClass()->_Class_Name : QString();
}

void TvnStatusBar_Panel::setPanel_Style_ClassName(const QString& xcValue)
{
    setPanel_Style_Class(F_Find_Panel_Style_Class(xcValue));
}

void TvnStatusBar_Panel::Assign(const TvnStatusBar_Panel& xcSource)
{
    if (fCollection)
        fCollection->BeginUpdate();
    RestoreDefaults();
    // The class comes before the contents, since setPanel_Style copies into whatever style object
    // exists by then.
    setPanel_Style_ClassName(xcSource.Panel_Style_ClassName());
    setPanel_Style(xcSource.Panel_Style());
    setVisible(xcSource.fVisible);
    setBevel(xcSource.fBevel);
    // A differing mode clears fParentBiDiMode here, so the source's flag has to be set later; True
    // then takes the direction of this panel's own bar.
    setBiDiMode(xcSource.fBiDiMode);
    setFixed(xcSource.fFixed);
    // The minimum goes before the width because setWidth clamps to fMinWidth: a source with
    // minimum 10 and width 15 would end at 20 if the default minimum were still in place.
    if (xcSource.fIsMinWidthAssigned)
        setMinWidth(xcSource.fMinWidth);
    setParentBiDiMode(xcSource.fParentBiDiMode);
    setText(xcSource.fText);
    if (xcSource.fIsWidthAssigned)
        setWidth(xcSource.fWidth);
    fOnClick = xcSource.fOnClick;
    fOnDblClick = xcSource.fOnDblClick;
    fOnDrawPanel = xcSource.fOnDrawPanel;
    if (fCollection)
        fCollection->EndUpdate();
}

QString TvnStatusBar_Panel::GetDisplayName() const
{
    return fText.isEmpty() ? QString::fromLatin1(metaObject()->className()) : fText;
}

void TvnStatusBar_Panel::RestoreDefaults()
{
    fBevel = TvnStatusBar_PanelBevel::dxpbLowered;
    fBiDiMode = F_BiDiMode_Of(StatusBarControl());
    fFixed = true;
    fIsMinWidthAssigned = false;
    fIsWidthAssigned = false;
    // Reset along with its flag, because setWidth clamps to this field even when no minimum is
    // assigned.
    fMinWidth = 20;
    fParentBiDiMode = true;
    fText.clear();
    fVisible = true;
    fWidth = 50;
    if (fCollection)
        fCollection->Changed();
}

void TvnStatusBar_Panel::DoClick()
{
    if (fOnClick)
        fOnClick(this);
}

void TvnStatusBar_Panel::DoDblClick()
{
    if (fOnDblClick)
        fOnDblClick(this);
}

int TvnStatusBar_Panel::LayoutMinWidth() const
{
    return AdjustLayoutWidth(MinWidth());
}

int TvnStatusBar_Panel::LayoutWidth() const
{
    return AdjustLayoutWidth(Width());
}

// Any mode but bdLeftToRight counts for reading, while alignment needs exactly bdRightToLeft; both
// also need a right-to-left application.
bool TvnStatusBar_Panel::UseRightToLeftReading() const
{
    return F_Is_System_Right_To_Left() && fBiDiMode != TBiDiMode::bdLeftToRight;
}

bool TvnStatusBar_Panel::UseRightToLeftAlignment() const
{
    return F_Is_System_Right_To_Left() && fBiDiMode == TBiDiMode::bdRightToLeft;
}

void TvnStatusBar_Panel::PanelChanged()
{
    if (fCollection)
        fCollection->Changed();
}

// A null class makes nothing and leaves fPanel_Style untouched, so a replacement must call
// FreePanelStyle first. The layout request goes straight to the bar and is not held back by the
// collection's update bracket.
void TvnStatusBar_Panel::CreatePanelStyle()
{
    if (fPanel_Style_Class && fPanel_Style_Class->_Create)
        fPanel_Style.reset(fPanel_Style_Class->_Create(this));
    if (TvnCustom_StatusBar* lBar = StatusBarControl())
        lBar->UpdateLayout();
}

int TvnStatusBar_Panel::DefaultMinWidth() const
{
    return fPanel_Style ? fPanel_Style->DefaultMinWidth() : 20;
}

int TvnStatusBar_Panel::DefaultWidth() const
{
    return !fPanel_Style || fPanel_Style->IsSizable() ? 50 : DefaultMinWidth();
}

void TvnStatusBar_Panel::FreePanelStyle()
{
    if (fPanel_Style && !fPanel_Style->IsDeletable())
        throw EvnError(QStringLiteral("Selection contains a component introduced in an ancestor form which cannot be "
                                      "deleted"));
    fPanel_Style.reset();
}

// Adds the room needed beyond the panel's own width: 2 pixels when the style does not draw its
// borders, and the grip width for the collection's last panel. With a width of 50 and a grip of,
// say, 16, such a last panel takes 50 + 2 + 16 = 68.
int TvnStatusBar_Panel::AdjustLayoutWidth(int xcWidth) const
{
    if (!fPanel_Style)
        return xcWidth;
    int lWidth = xcWidth;
    if (!fPanel_Style->DrawsOwnBorders())
        lWidth += 2;
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    // A bar is found only through fCollection, so a non-null lBar means fCollection can be used
    // here.
    if (lBar && fCollection->Count() > 0 && fCollection->Items(fCollection->Count() - 1) == this &&
        lBar->IsSizeGripVisible())
        lWidth += lBar->Painter()->GripAreaSize().width();
    return lWidth;
}
