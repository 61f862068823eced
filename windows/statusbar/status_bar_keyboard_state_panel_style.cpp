/*
 * Shows the state of up to four keys in one panel, a cell for each key. A notifier polls the keys
 * and, when one has changed, makes the bar redo its layout and repaint; painting then reads the
 * key states afresh instead of taking them from the notifier. DefaultMinWidth and PaintContent
 * work out cell widths and gaps by the same sum, so a change to one must be made in the other too.
 */
#include "windows/statusbar/status_bar_keyboard_state_panel_style.h"

#include "windows/statusbar/keyboard_key_state.h"
#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"

#include <QBasicTimer>
#include <QFontMetrics>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

namespace {

// This order is also that of fKeyInfos, and F_Caption uses the enum value as an index into it, so
// the values must run from 0 to 3 in this order.
const std::array<TvnStatusBar_KeyboardState, 4> cKeys{
    TvnStatusBar_KeyboardState::dxksCapsLock, TvnStatusBar_KeyboardState::dxksNumLock,
    TvnStatusBar_KeyboardState::dxksScrollLock, TvnStatusBar_KeyboardState::dxksInsert};

// Must stay below cKeys, since objects in one source file are initialised from top to bottom.
const TvnStatusBar_KeyboardStates cAll_Keys{cKeys.begin(), cKeys.end()};

} // namespace

// The look of one key.

TvnStatusBar_KeyStateAppearance::TvnStatusBar_KeyStateAppearance(TvnStatusBar_KeyboardState xcId, int xcCode,
                                                                 TColor xcActiveFontColor,
                                                                 const QString& xcActiveCaption,
                                                                 const QString& xcInactiveCaption)
    : fId(xcId), fCode(xcCode), fActiveFontColor(xcActiveFontColor), fActiveCaption(xcActiveCaption),
      fInactiveCaption(xcInactiveCaption)
{
}

// As in the other setters of this class, the value is not compared first, so setting the same one
// again also notifies.
void TvnStatusBar_KeyStateAppearance::setActiveFontColor(TColor xcValue)
{
    fActiveFontColor = xcValue;
    AppearanceChanged();
}

void TvnStatusBar_KeyStateAppearance::setInactiveFontColor(TColor xcValue)
{
    fInactiveFontColor = xcValue;
    AppearanceChanged();
}

void TvnStatusBar_KeyStateAppearance::setActiveCaption(const QString& xcValue)
{
    fActiveCaption = xcValue;
    AppearanceChanged();
}

void TvnStatusBar_KeyStateAppearance::setInactiveCaption(const QString& xcValue)
{
    fInactiveCaption = xcValue;
    AppearanceChanged();
}

// Copies the look alone: the target keeps its key, its code and its callback. The four fields are
// written directly, so the owner hears of one change instead of four.
void TvnStatusBar_KeyStateAppearance::Assign(const TvnStatusBar_KeyStateAppearance& xcSource)
{
    fActiveFontColor = xcSource.fActiveFontColor;
    fInactiveFontColor = xcSource.fInactiveFontColor;
    fActiveCaption = xcSource.fActiveCaption;
    fInactiveCaption = xcSource.fInactiveCaption;
    AppearanceChanged();
}

// Takes the wider caption, so a cell keeps its width when the key toggles. With captions of 24 and
// 20 pixels the result is 24 + 4 = 28 in both states.
int TvnStatusBar_KeyStateAppearance::GetRectWidth(const QFontMetrics& xcMetrics) const
{
    return std::max(xcMetrics.horizontalAdvance(fActiveCaption), xcMetrics.horizontalAdvance(fInactiveCaption)) + 4;
}

void TvnStatusBar_KeyStateAppearance::AppearanceChanged()
{
    // The callback is empty until the style sets it.
    if (fOnChange)
        fOnChange();
}

// The notifier.

TvnStatusBar_KeyboardStateNotifier::TvnStatusBar_KeyboardStateNotifier(std::function<void()> xcOn_Change)
    : fOn_Change(std::move(xcOn_Change)), fTimer(std::make_unique<QBasicTimer>())
{
    // Key states are polled every 100 milliseconds, so a change is noticed at the next tick and
    // one undone between two ticks goes unseen.
    fTimer->start(100, Qt::PreciseTimer, this);
}

TvnStatusBar_KeyboardStateNotifier::~TvnStatusBar_KeyboardStateNotifier() = default;

void TvnStatusBar_KeyboardStateNotifier::SubScribeKey(int xcKey_Code)
{
    // Removing an earlier entry first keeps each key in the list once.
    UnSubScribeKey(xcKey_Code);
    // The present state is stored as the starting point, so the first tick reports no change for a
    // key nobody has touched.
    fKeys.push_back({xcKey_Code, static_cast<quint8>(F_Key_State(xcKey_Code) & 0xFF)});
}

void TvnStatusBar_KeyboardStateNotifier::UnSubScribeKey(int xcKey_Code)
{
    const auto lAt = std::find_if(fKeys.begin(), fKeys.end(), [xcKey_Code](const auto& xcKey) {
        return xcKey.FKeyCode == xcKey_Code;
    });
    if (lAt != fKeys.end())
        fKeys.erase(lAt);
}

// Goes through all the keys before it reports, so two keys changed within one tick cause a single
// layout. The new state is stored at once; otherwise the same change would be reported at each
// tick.
void TvnStatusBar_KeyboardStateNotifier::P_Check_Keys()
{
    bool lIs_Changed = false;
    for (TvnStatusBar_KeyboardStateWatchedKey& lKey : fKeys) {
        const auto lState = static_cast<quint8>(F_Key_State(lKey.FKeyCode) & 0xFF);
        if (lState != lKey.FKeyState) {
            lKey.FKeyState = lState;
            lIs_Changed = true;
        }
    }
    if (lIs_Changed && fOn_Change)
        fOn_Change();
}

void TvnStatusBar_KeyboardStateNotifier::timerEvent(QTimerEvent* xcEvent)
{
    // Other timers on this object are left to the base class.
    if (xcEvent->timerId() == fTimer->timerId())
        P_Check_Keys();
    else
        QObject::timerEvent(xcEvent);
}

// The style.

TvnStatusBar_Keyboard_State_Panel_Style::TvnStatusBar_Keyboard_State_Panel_Style(TvnStatusBar_Panel* xcOwner)
    : TvnStatusBar_Panel_Style(xcOwner), fKeyboardStates(cAll_Keys)
{
    // Read once here and copied into each key as its active colour. The first three keys have the
    // same caption in both states and differ by colour, while the last also switches between OVR
    // and INS.
    const TColor lActive = FontColor();
    fKeyInfos[0] = std::make_unique<TvnStatusBar_KeyStateAppearance>(cKeys[0], VK_CAPITAL, lActive, "CAPS", "CAPS");
    fKeyInfos[1] = std::make_unique<TvnStatusBar_KeyStateAppearance>(cKeys[1], VK_NUMLOCK, lActive, "NUM", "NUM");
    fKeyInfos[2] = std::make_unique<TvnStatusBar_KeyStateAppearance>(cKeys[2], VK_SCROLL, lActive, "SCRL", "SCRL");
    fKeyInfos[3] = std::make_unique<TvnStatusBar_KeyStateAppearance>(cKeys[3], VK_INSERT, lActive, "OVR", "INS");
    for (auto& lInfo : fKeyInfos)
        lInfo->setOnChange([this] { StyleChanged(); });
    // The notifier belongs to the style, so the captured pointer lives as long as the callback. A
    // style without a bar ignores the change.
    fNotifier = std::make_unique<TvnStatusBar_KeyboardStateNotifier>([this] {
        if (TvnCustom_StatusBar* lBar = StatusBarControl())
            lBar->UpdateLayout();
    });
    // Subscribing needs the finished key looks for their codes, and the notifier made just above.
    for (const auto& lInfo : fKeyInfos)
        fNotifier->SubScribeKey(lInfo->Code());
}

// The keys are withdrawn in the destructor's body, while both the key looks and the notifier still
// exist.
TvnStatusBar_Keyboard_State_Panel_Style::~TvnStatusBar_Keyboard_State_Panel_Style()
{
    for (const auto& lInfo : fKeyInfos)
        fNotifier->UnSubScribeKey(lInfo->Code());
}

TvnStatusBar_Panel_Style_ClassRef TvnStatusBar_Keyboard_State_Panel_Style::ClassRef()
{
    return F_Panel_Style_Class_Of<TvnStatusBar_Keyboard_State_Panel_Style>(
        "TvnStatusBar_Keyboard_State_Panel_Style");
}

void TvnStatusBar_Keyboard_State_Panel_Style::setFullRect(bool xcValue)
{
    if (fFullRect == xcValue)
        return;
    // The setting decides whether each cell gets a border and which extents are used, so the
    // panel's width can change as well.
    fFullRect = xcValue;
    StyleChanged();
}

void TvnStatusBar_Keyboard_State_Panel_Style::setKeyboardStates(const TvnStatusBar_KeyboardStates& xcValue)
{
    if (fKeyboardStates == xcValue)
        return;
    fKeyboardStates = xcValue;
    StyleChanged();
}

void TvnStatusBar_Keyboard_State_Panel_Style::CopyFrom(const TvnStatusBar_Panel_Style& xcStyle)
{
    TvnStatusBar_Panel_Style::CopyFrom(xcStyle);
    const auto* lSource = dynamic_cast<const TvnStatusBar_Keyboard_State_Panel_Style*>(&xcStyle);
    // From a style of another kind just the part common to all styles is copied.
    if (!lSource)
        return;
    fKeyboardStates = lSource->fKeyboardStates;
    fFullRect = lSource->fFullRect;
    // Each Assign also runs this style's change callback, so StyleChanged is raised per key and
    // once more at the end, when the whole copy is in place.
    for (size_t i = 0; i < fKeyInfos.size(); ++i)
        fKeyInfos[i]->Assign(*lSource->fKeyInfos[i]);
    StyleChanged();
}

bool TvnStatusBar_Keyboard_State_Panel_Style::F_Is_Key_Active(const TvnStatusBar_KeyStateAppearance& xcKey) const
{
    // The low byte must be exactly 1: a byte of 0 counts as inactive, and so does any other value.
    return (F_Key_State(xcKey.Code()) & 0xFF) == 1;
}

QString TvnStatusBar_Keyboard_State_Panel_Style::F_Caption(TvnStatusBar_KeyboardState xcKey) const
{
    const TvnStatusBar_KeyStateAppearance& lInfo = *fKeyInfos[static_cast<size_t>(xcKey)];
    return F_Is_Key_Active(lInfo) ? lInfo.ActiveCaption() : lInfo.InactiveCaption();
}

void TvnStatusBar_Keyboard_State_Panel_Style::PaintContent(QPainter& xvCanvas, const QRect& xcR,
                                                           const TvnStatusBar_Painter* xcPainter)
{
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    const QFontMetrics lMetrics(Font());
    // The second argument tells the painter whether the cells have borders; DefaultMinWidth passes
    // the same one.
    const QMargins lExtents = xcPainter->PanelContentExtents(Owner(), !fFullRect);
    xvCanvas.save();
    xvCanvas.setFont(Font());
    int lLeft = xcR.left();
    for (const auto& lInfo : fKeyInfos) {
        // A key left out takes no space, and the next shown key moves up into its place.
        if (!fKeyboardStates.contains(lInfo->Id()))
            continue;
        const bool lIs_Active = F_Is_Key_Active(*lInfo);
        const QRect lCell(lLeft, xcR.top(), lExtents.left() + lInfo->GetRectWidth(lMetrics) + lExtents.right(),
                          xcR.height());
        // The border call gets this copy, so the caption below is centred in the whole cell
        // whatever happens to the copy.
        QRect lText_Rect = lCell;
        if (!fFullRect)
            xcPainter->DrawPanelBorder(lBar, Owner()->Bevel(), xvCanvas, lText_Rect);
        const QColor lColor = F_Color_From_BGR(lIs_Active ? lInfo->ActiveFontColor() : lInfo->InactiveFontColor());
        // A colour value that gives no valid QColor falls back to the window text colour.
        xvCanvas.setPen(lColor.isValid() ? lColor : F_Color_From_BGR(clWindowText));
        xvCanvas.drawText(lCell, Qt::AlignCenter | Qt::TextSingleLine,
                          lIs_Active ? lInfo->ActiveCaption() : lInfo->InactiveCaption());
        // Uses left plus width because QRect::right() is one pixel less. A cell at 10 with width
        // 30 and a gap of 2 puts the next one at 42.
        lLeft = lCell.left() + lCell.width() + xcPainter->SeparatorSize();
    }
    xvCanvas.restore();
}

int TvnStatusBar_Keyboard_State_Panel_Style::DefaultMinWidth() const
{
    // Without shown keys the sum at the end would count minus one gap and come out negative, so a
    // fixed width is answered instead.
    if (fKeyboardStates.isEmpty())
        return 50;
    const QFontMetrics lMetrics(Font());
    const TvnStatusBar_Painter* lPainter = Painter();
    const QMargins lExtents = lPainter->PanelContentExtents(Owner(), !fFullRect);
    int lWidth = 0;
    int lShown = 0;
    for (const auto& lInfo : fKeyInfos) {
        if (!fKeyboardStates.contains(lInfo->Id()))
            continue;
        lWidth += lInfo->GetRectWidth(lMetrics) + lExtents.left() + lExtents.right();
        ++lShown;
    }
    // Gaps lie between cells only, hence one fewer than the cells: four cells of 30 pixels with
    // gaps of 2 need 120 + 3 * 2 = 126.
    return lWidth + (lShown - 1) * lPainter->SeparatorSize();
}

void TvnStatusBar_Keyboard_State_Panel_Style::RestoreDefaults()
{
    // Set directly before the base class's reset, without the comparison and the StyleChanged call
    // of setKeyboardStates.
    fKeyboardStates = cAll_Keys;
    TvnStatusBar_Panel_Style::RestoreDefaults();
}
