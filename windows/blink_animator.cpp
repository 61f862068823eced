/*
 * Runs one timer that shows the next image, state or caption on the object the animator was given.
 * A caller sets the object, then the type or the lists, then enables; enabling works out the
 * interval, shows the first image and state at once and leaves the following steps to the timer
 * handler. The colour type takes a separate path that uses no list and flips the widget's palette
 * instead. Enabling and the handler share the list positions and the step counter.
 */
#include "windows/blink_animator.h"

#include "controls/button.h"
#include "controls/image_list.h"
#include "controls/tab_sheets.h"
#include "controls/views/tree_node.h"
#include "core/timer.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

namespace {
struct TBlink_Type_Setting
{
    QStringList _Image_Indexes;
    int _Interval;
};

// The image indexes and the interval (ms) of the typed animations, by TEnum_Blink_Type.
TBlink_Type_Setting F_Blink_Type_Setting(TEnum_Blink_Type xcBlink_Type)
{
    using enum TEnum_Blink_Type;
    switch (xcBlink_Type) {
    case blt_Color_White_n_Black:
        return {{}, 700};
    case blt_Waiting:
        return {{"88", "89", "90"}, 70};
    case blt_Recording:
        return {{"162", "163"}, 300};
    case blt_Calling:
        return {{"165", "164"}, 400};
    case blt_OnPlaying:
        return {{"171", "172", "173", "174"}, 50};
    case blt_OnRunning_Network:
        return {{"78", "161"}, 500};
    case blogt_None:
        break;
    }
    return {{}, -1};
}

// The image a stopped animation leaves on the control; -1 for none.
int F_Rest_ImageIndex(TEnum_Blink_Type xcBlink_Type)
{
    // The playing animation rests on its own first image, while the network one rests on 79, which
    // its cycle of 78 and 161 does not contain.
    switch (xcBlink_Type) {
    case TEnum_Blink_Type::blt_OnPlaying:
        return 171;
    case TEnum_Blink_Type::blt_OnRunning_Network:
        return 79;
    default:
        return -1;
    }
}

// Spreads one second over the steps: 3 entries give 333 ms, 4 give 250. The count must be above 0,
// so P_Switch_Lists tests each list's size before it gets here.
int F_Derived_Interval(int xcCount)
{
    return qRound(1000.0 / xcCount);
}

void P_Set_Palette_Color(QWidget* xcShape, QPalette::ColorRole xcRole, const QColor& xcColor)
{
    QPalette palette = xcShape->palette();
    palette.setColor(xcRole, xcColor);
    xcShape->setPalette(palette);
    xcShape->update();
}

class TvnBlink_Maker : public IBlink_Animator_Maker
{
public:
    std::unique_ptr<IBlink_Animator> F_New_Blink_Animator(QWidget* xcControl) override
    {
        auto blink = std::make_unique<TvnBlink>();
        blink->P_Set_Control(xcControl);
        return blink;
    }
};
}  // namespace

TvnBlink::TvnBlink() : fTimer_For_Blink(std::make_unique<TvnTimer>())
{
    fTimer_For_Blink->setOnTimer([this](TvnTimer*) { P_on_Timer(); });
}

TvnBlink::~TvnBlink()
{
    P_Free_Timer();
}

// The colour type paints the control at once, so the control has to be set first; the list types
// show nothing until the animation is enabled.
void TvnBlink::P_Set_Blink_Type(TEnum_Blink_Type xcBlink_Type)
{
    fBlink_Type = xcBlink_Type;
    if (xcBlink_Type == TEnum_Blink_Type::blogt_None) {
        return;
    }
    const TBlink_Type_Setting setting = F_Blink_Type_Setting(xcBlink_Type);
    fInterval = setting._Interval;
    if (xcBlink_Type == TEnum_Blink_Type::blt_Color_White_n_Black) {
        P_Set_Fill_Black();
    } else {
        fsList_For_Blink_ImageIndex = setting._Image_Indexes;
    }
}

// Stops the timer before anything else, so enabling twice restarts the image and state cycles. The
// caption position is kept, and captions carry on where they stopped.
void TvnBlink::P_Set_Is_Enable_Blink(bool xcIs_Enable)
{
    fIs_Enable_Blink = xcIs_Enable;
    fCount_Blink = 0;
    fMaximum_Blink = 0;
    // P_Switch_Lists and P_Set_List_Interval use the timer without testing it, so this return
    // protects them once P_Free_Timer has run.
    if (!fTimer_For_Blink) {
        return;
    }
    fTimer_For_Blink->setEnabled(false);
    if (fBlink_Type != TEnum_Blink_Type::blt_Color_White_n_Black) {
        P_Switch_Lists(xcIs_Enable);
        return;
    }
    if (fInterval > 0) {
        fTimer_For_Blink->setInterval(static_cast<quint32>(fInterval));
    }
    fTimer_For_Blink->setEnabled(xcIs_Enable);
    if (!xcIs_Enable) {
        P_Set_Fill_Black();
    }
}

void TvnBlink::P_Set_List_Interval(int xcLongest_Count)
{
    if (fInterval == -1) {
        fMaximum_Blink = xcLongest_Count;
        fTimer_For_Blink->setInterval(static_cast<quint32>(F_Derived_Interval(xcLongest_Count)));
    } else {
        // Keeps a negative interval from turning into a huge unsigned one.
        fTimer_For_Blink->setInterval(static_cast<quint32>(qMax(0, fInterval)));
    }
}

void TvnBlink::P_Switch_Lists(bool xcIs_Enable)
{
    const int image_Count = static_cast<int>(fsList_For_Blink_ImageIndex.size());
    const int state_Count = static_cast<int>(fsList_For_Blink_StateIndex.size());
    if (image_Count > 0) {
        P_Set_List_Interval(image_Count);
        fTimer_For_Blink->setEnabled(xcIs_Enable);
        if (xcIs_Enable) {
            // The first entry is shown here and the position moves to 1, so with 88, 89, 90 the
            // first tick shows 89.
            fIndex_For_ImageIndex = 0;
            P_Set_ImageIndex(F_Next_Number(fsList_For_Blink_ImageIndex, fIndex_For_ImageIndex));
        } else if (const int rest = F_Rest_ImageIndex(fBlink_Type); rest >= 0) {
            P_Set_ImageIndex(rest);
        }
    }
    // Replaces the interval the image list just set: 2 images and 4 states first give 500 ms, then
    // 250. Both lists step on each tick, so the images go round twice per round of states.
    if (state_Count > 0) {
        P_Set_List_Interval(qMax(image_Count, state_Count));
        fTimer_For_Blink->setEnabled(xcIs_Enable);
        if (xcIs_Enable) {
            fIndex_For_StateIndex = 0;
            P_Set_StateIndex(F_Next_Number(fsList_For_Blink_StateIndex, fIndex_For_StateIndex));
        }
    }
    if (!fsList_For_Blink_Text.isEmpty()) {
        fTimer_For_Blink->setEnabled(xcIs_Enable);
    }
}

void TvnBlink::P_on_Timer()
{
    if (fBlink_Type != TEnum_Blink_Type::blt_Color_White_n_Black) {
        if (!fsList_For_Blink_ImageIndex.isEmpty()) {
            P_Set_ImageIndex(F_Next_Number(fsList_For_Blink_ImageIndex, fIndex_For_ImageIndex));
        }
        if (!fsList_For_Blink_StateIndex.isEmpty()) {
            P_Set_StateIndex(F_Next_Number(fsList_For_Blink_StateIndex, fIndex_For_StateIndex));
        }
        if (fCount_Blink == 0 && !fsList_For_Blink_Text.isEmpty()) {
            if (fIndex_For_Text >= fsList_For_Blink_Text.size()) {
                fIndex_For_Text = 0;
            }
            P_Set_Caption(QLatin1Char(' ') + fsList_For_Blink_Text.at(fIndex_For_Text) + QLatin1Char(' '));
            ++fIndex_For_Text;
        }
    } else if (auto* shape = qobject_cast<QWidget*>(fControl)) {
        // The palette itself holds the flash state; a colour other than white turns white first.
        const bool is_White = shape->palette().color(QPalette::WindowText) == QColor(Qt::white);
        P_Set_Palette_Color(shape, QPalette::WindowText, is_White ? QColor(Qt::black) : QColor(Qt::white));
    }
    // Counts only when the interval was derived, and slows the captions down. A longest list of 4
    // makes the counter run from 0 to 7, so a caption stays for 8 ticks of 250 ms, two seconds.
    // With a fixed interval the counter stays 0 and the caption changes on each tick.
    if (fMaximum_Blink > 0) {
        ++fCount_Blink;
        if (fCount_Blink >= 2 * fMaximum_Blink) {
            fCount_Blink = 0;
        }
    }
    QCoreApplication::processEvents();
}

int TvnBlink::F_Next_Number(const QStringList& xcList, int& xvIndex) const
{
    // Callers can edit the lists between ticks, so a position past the end restarts at 0. The list
    // must not be empty: at() and the modulo both need an entry.
    if (xvIndex >= xcList.size() || xvIndex < 0) {
        xvIndex = 0;
    }
    const int number = xcList.at(xvIndex).toInt();
    xvIndex = (xvIndex + 1) % static_cast<int>(xcList.size());
    return number;
}

// A button is tried before a tab sheet here, the reverse of P_Set_ImageIndex. Without a control
// both tests fail and the tree node, if set, takes the caption.
void TvnBlink::P_Set_Caption(const QString& xcCaption)
{
    auto* widget = qobject_cast<QWidget*>(fControl);
    if (auto* button = qobject_cast<TvnButton*>(widget)) {
        button->setText(xcCaption);
    } else if (QTabWidget* tab_Widget = widget ? F_Tab_Widget_Of_Sheet(widget) : nullptr) {
        tab_Widget->setTabText(tab_Widget->indexOf(widget), xcCaption);
    } else if (fTreeNode) {
        fTreeNode->setText(0, xcCaption);
    }
}

void TvnBlink::P_Set_ImageIndex(int xcImageIndex)
{
    auto* widget = qobject_cast<QWidget*>(fControl);
    if (QTabWidget* tab_Widget = widget ? F_Tab_Widget_Of_Sheet(widget) : nullptr) {
        tab_Widget->setTabIcon(tab_Widget->indexOf(widget), F_vnImageList_Mother()->F_Icon(xcImageIndex));
    } else if (auto* button = qobject_cast<TvnButton*>(widget)) {
        button->P_Set_ImageIndex(xcImageIndex);
    } else if (fStatus_Panel) {
        fStatus_Panel->setImageIndex(xcImageIndex);
    } else if (fTreeNode) {
        fTreeNode->P_Set_ImageIndex(xcImageIndex);
        P_Repaint_TreeNode();
    }
}

void TvnBlink::P_Set_StateIndex(int xcStateIndex)
{
    if (fTreeNode) {
        fTreeNode->P_Set_StateIndex(xcStateIndex);
        P_Repaint_TreeNode();
    }
}

void TvnBlink::P_Repaint_TreeNode()
{
    if (QTreeWidget* tree = fTreeNode->treeWidget()) {
        tree->viewport()->update();
    }
}

void TvnBlink::P_Set_Fill_Black()
{
    if (auto* shape = qobject_cast<QWidget*>(fControl)) {
        // Qt leaves a plain child widget's window colour unpainted unless auto-fill is on.
        shape->setAutoFillBackground(true);
        P_Set_Palette_Color(shape, QPalette::Window, Qt::black);
    }
}

// Keeps the timer, type, interval and target. A list animation therefore needs its list again, for
// instance through P_Set_Blink_Type, before it is enabled.
void TvnBlink::P_Clear()
{
    if (fTimer_For_Blink) {
        fTimer_For_Blink->setEnabled(false);
    }
    fIs_Enable_Blink = false;
    fIndex_For_ImageIndex = 0;
    fIndex_For_StateIndex = 0;
    fIndex_For_Text = 0;
    fCount_Blink = 0;
    fMaximum_Blink = 0;
    fsList_For_Blink_Text.clear();
    fsList_For_Blink_ImageIndex.clear();
    fsList_For_Blink_StateIndex.clear();
}

// Final for this object: no method creates another timer, so enabling afterwards only stores the
// flag and resets the counters.
void TvnBlink::P_Free_Timer()
{
    fTimer_For_Blink.reset();
    fsList_For_Blink_Text.clear();
    fsList_For_Blink_ImageIndex.clear();
    fsList_For_Blink_StateIndex.clear();
}

bool TvnBlink::F_Is_Timer_Running() const
{
    return fTimer_For_Blink && fTimer_For_Blink->Enabled();
}

int TvnBlink::F_Timer_Interval() const
{
    return fTimer_For_Blink ? static_cast<int>(fTimer_For_Blink->Interval()) : 0;
}

void P_Install_vnBlink()
{
    // Static because the installed pointer is used long after this function returns.
    static TvnBlink_Maker maker;
    P_Install_Blink_Animator_Maker(&maker);
}
