#pragma once
// TvnToolBar: the row of tool-bar controls at the top of a window. Its factories make the framework's own
// buttons and combo boxes, owned by the tool bar, and add them as tool-bar controls.

#include <QPointer>
#include <QToolBar>

class TvnBasic_Action;
class TvnButton;
class TvnComboBox;
class TvnImageList;
class TvnToolbarOfficeStyler;

class TvnToolBar : public QToolBar
{
    Q_OBJECT

public:
    // 1 x 21, neither movable (no handle) nor floating, no option menu.
    explicit TvnToolBar(QWidget* xcParent = nullptr);

    // The images of the buttons the tool bar makes.
    TvnImageList* aImages() const;
    void P_Set_Images(TvnImageList* xcImages) { fImages = xcImages; }

    // The styler whose Color gradient fills the tool bar's background (the platform's look without one).
    TvnToolbarOfficeStyler* aToolBarStyler() const;
    void P_Set_ToolBarStyler(TvnToolbarOfficeStyler* xcStyler);

    // A button with the tool bar's images, bound to the action when one is given, xcWidth x 24, its caption
    // cleared unless xcIs_Caption.
    TvnButton* F_Create_vnButton(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption);
    // The same as a check button (bs_Check set before the action is bound).
    TvnButton* F_Create_vnButton_CheckBox(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption);
    TvnComboBox* F_Create_vnComboBox(int xcWidth);

    // Takes every control out of the row of tool-bar controls; the controls stay children of the tool bar
    // (hidden) and are freed with it.
    void P_Clear();

private:
    TvnButton* F_New_Button(bool xcIs_Check, TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption);

    void P_Apply_Styler();

    QPointer<TvnImageList> fImages;
    QPointer<TvnToolbarOfficeStyler> fStyler;
};
