#pragma once
// TvnBlink: the blink animator of the window framework. It animates one object on a timer: it steps through a list
// of image indexes (of the shared image list), of tree-node state indexes or of caption texts, or, for
// blt_Color_White_n_Black, flashes a shape's outline between black and white. A shape is a widget drawn as a plain
// box: its outline is the palette's window-text colour and its fill the window colour.
//
// The animated object is a tab sheet, a TvnButton, a status-bar text panel, or (for indexes and texts) the tree
// node in aTreeNode. Each typed button and each frame owns one (through F_New_Blink_Animator of
// controls/control_hooks.h, once P_Install_vnBlink has run); the framework status bar creates its own.

#include "controls/control_hooks.h"
#include "core/enums.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class TvnStatusBar_Text_Panel_Style;
class TvnTimer;
class TvnTreeNode;

class TvnBlink : public IBlink_Animator
{
public:
    // Interval -1 (derived from the list), indexes 0, type blogt_None, empty lists, the timer disabled.
    TvnBlink();
    ~TvnBlink() override;
    TvnBlink(const TvnBlink&) = delete;
    TvnBlink& operator=(const TvnBlink&) = delete;

    // Stored only.
    TEnum_Blink_Image_Type aImage_Type() const { return fImage_Type; }
    void P_Set_Image_Type(TEnum_Blink_Image_Type xcImage_Type) { fImage_Type = xcImage_Type; }

    // The animated widget (a tab sheet, a button or a shape); nullptr for none.
    QObject* aControl() const { return fControl; }
    void P_Set_Control(QObject* xcControl) { fControl = xcControl; }
    // The animated status-bar text panel (its image index); nullptr for none. It must outlive the animator.
    TvnStatusBar_Text_Panel_Style* aStatus_Panel() const { return fStatus_Panel; }
    void P_Set_Status_Panel(TvnStatusBar_Text_Panel_Style* xcStatus_Panel) { fStatus_Panel = xcStatus_Panel; }
    // The animated tree node, used when the control is none of the above; it must outlive the animator.
    TvnTreeNode* aTreeNode() const { return fTreeNode; }
    void P_Set_TreeNode(TvnTreeNode* xcTreeNode) { fTreeNode = xcTreeNode; }

    // The lists stepped through; numbers as decimal text.
    QStringList& asList_For_Blink_Text() { return fsList_For_Blink_Text; }
    QStringList& asList_For_Blink_ImageIndex() { return fsList_For_Blink_ImageIndex; }
    QStringList& asList_For_Blink_StateIndex() { return fsList_For_Blink_StateIndex; }

    TEnum_Blink_Type aBlink_Type() const override { return fBlink_Type; }
    // The type's image indexes replace the image list and its interval becomes aInterval; the colour type makes
    // the shape's fill black; blogt_None changes nothing but the type.
    void P_Set_Blink_Type(TEnum_Blink_Type xcBlink_Type) override;
    bool aIs_Enable_Blink() const override { return fIs_Enable_Blink; }
    // Starts or stops the animation. Without any list the timer stays off (the colour type excepted).
    void P_Set_Is_Enable_Blink(bool xcIs_Enable) override;

    // Write-only: what the animation shows on the object.
    void P_Set_Caption(const QString& xcCaption);
    void P_Set_ImageIndex(int xcImageIndex);
    void P_Set_StateIndex(int xcStateIndex);

    // -1: derived from the list when the animation starts. Writing stores the interval only.
    int aInterval() const { return fInterval; }
    void P_Set_Interval(int xcInterval) { fInterval = xcInterval; }

    // Timer off, not enabled, counters 0, the lists emptied.
    void P_Clear();
    // Frees the timer and empties the lists (also run by the destructor).
    void P_Free_Timer();

    // One step of the animation (the timer's handler).
    void P_on_Timer();

    // Whether the timer runs, and its interval in ms.
    bool F_Is_Timer_Running() const;
    int F_Timer_Interval() const;

private:
    // Starts the list animations (with v) or shows their rest images (without).
    void P_Switch_Lists(bool xcIs_Enable);
    // aInterval, or (for -1) 1000 ms shared by the steps of the longest list, which also sets fMaximum_Blink.
    void P_Set_List_Interval(int xcLongest_Count);
    void P_Set_Fill_Black();
    void P_Repaint_TreeNode();
    // The next entry of the list as a number; the position wraps to 0 at the end.
    int F_Next_Number(const QStringList& xcList, int& xvIndex) const;

    std::unique_ptr<TvnTimer> fTimer_For_Blink;
    int fIndex_For_ImageIndex = 0;
    int fIndex_For_StateIndex = 0;
    quint16 fCount_Blink = 0;
    int fMaximum_Blink = 0;
    int fIndex_For_Text = 0;
    TEnum_Blink_Image_Type fImage_Type = TEnum_Blink_Image_Type::it_Multimedia;
    int fInterval = -1;
    QStringList fsList_For_Blink_Text;
    QStringList fsList_For_Blink_ImageIndex;
    QStringList fsList_For_Blink_StateIndex;
    TEnum_Blink_Type fBlink_Type = TEnum_Blink_Type::blogt_None;
    bool fIs_Enable_Blink = false;
    QPointer<QObject> fControl;
    TvnStatusBar_Text_Panel_Style* fStatus_Panel = nullptr;
    TvnTreeNode* fTreeNode = nullptr;
};

// Installs the window framework's animators for the controls (F_New_Blink_Animator of controls/control_hooks.h).
void P_Install_vnBlink();
