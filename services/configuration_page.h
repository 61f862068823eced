#pragma once
// TFrame_Mother_For_Conf: the base of every page of the configuration dialog. A page is a white panel with a group
// box filling it, put on a tab sheet of the dialog. P_Prepare gives the sheet the page's title and image, lists it
// in the dialog's menu tree under its root or group, and fills the controls from the configuration records
// (PP_Prepare_Controls); after OK the dialog has every page copy its controls back into the records.

#include "core/enums.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class TvnGroupBox;
class TvnPanel;

class TFrame_Mother_For_Conf : public QWidget
{
    Q_OBJECT

public:
    // The panel (inner margin 5 on all sides) and the group box (caption centred, top border, inner top margin 5).
    explicit TFrame_Mother_For_Conf(QWidget* xcParent = nullptr);

    TvnPanel* vnPanel_Main = nullptr;
    TvnGroupBox* vnGroupBox_Main = nullptr;

    // The dialog that hosts the page; set by the dialog before P_Prepare.
    QPointer<QWidget> fForm;
    // The caption and image of the page's tab sheet and tree item.
    QString fTitle;
    qint32 fImageIndex = 0;
    // The tree root the page is listed under.
    QString fGroup_Title;
    qint32 fGroup_ImageIndex = 0;
    // The tree group the page is listed under when it has no root.
    QString fSub_Title;
    qint32 fSub_ImageIndex = 0;
    QString fCaption_For_GroupBox;
    // Which root the page goes under.
    TEnum_Frame_Type fFrame_Type = TEnum_Frame_Type::ft_Common;

    // Fills the parent and, on a tab sheet, gives the sheet the title and image; for the configuration also the
    // root (ft_Common: word WD0778 with image 85; ft_Download: "다운로드 (공통)" with image 41) or else the group.
    // Then the group box's caption, and for the configuration PP_Prepare_Controls. A page's own P_Prepare sets its
    // title, image and captions first and calls this last.
    virtual void P_Prepare(bool xcIs_For_Configuration);
    // After OK: the page's controls into the configuration records.
    virtual void P_on_ShowModal_for_Configuration_OK() {}
    // Whether the dialog may close now; a page that says no has shown why.
    virtual bool F_Is_Ready_To_Form_Close() { return true; }
    // Once a second while the page is the one shown.
    virtual void P_Show_Time_on_Each_Second() {}
    // Once every page of the dialog is built.
    virtual void P_on_Pages_Built() {}
    // After the dialog has closed (OK or not, and also when an error left it), before the page is freed: work of
    // the page's own beyond the configuration records.
    virtual void P_on_Configuration_Closed(bool /*xcIs_OK*/) {}

protected:
    // The controls from the configuration records; every override runs the inherited one first.
    virtual void PP_Prepare_Controls() {}
};
