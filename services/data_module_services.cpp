#include "services/data_module_services.h"

#include "core/event_sounds.h"
#include "core/globals.h"
#include "services/messenger.h"
#include "services/sibling_programs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
// The hint window's style sheet for the look.
QString F_Style_Sheet(TEnum_Balloon_Hint_Style xcStyle)
{
    return xcStyle == TEnum_Balloon_Hint_Style::bhs_Balloon
               ? QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #767676; border-radius: 6px; "
                                "padding: 4px; }")
               : QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #767676; padding: 3px; }");
}
}  // namespace

bool F_Send_Text_To_Speech_Program(const QString& xcText)
{
    TvnCommunicate_Application* messenger = gvnCommunicate_Application;
    if (!messenger) {
        return false;
    }
    messenger->P_Init();
    messenger->P_Set_Target_Type(TEnum_Application_Target::at_Target_Application);
    messenger->P_Set_Application_Event(TEnum_Application_Event::ae_TTS);
    messenger->P_Set_To(cVelnor_TTS);
    messenger->P_Set_Json(F_TTS_Payload(xcText));
    return messenger->F_Send();
}

void P_Play_Sound_Work_Done()
{
    P_Play_Event_Sound(TEnum_Sound_Type::st_Work_Done);
}

int F_Check_ImageIndex(bool xcIs_Checked)
{
    return xcIs_Checked ? 5 : -1;
}

bool F_Is_Window_Stay_on_The_Top(QWidget* xcWindow)
{
    return F_Is_Stay_on_The_Top(xcWindow ? xcWindow : gForm_Mother_Main.data());
}

TvnBalloon_Hint::TvnBalloon_Hint() : fHide_Timer(std::make_unique<QTimer>())
{
    fHide_Timer->setSingleShot(true);
    QObject::connect(fHide_Timer.get(), &QTimer::timeout, [this] { P_Hide_Hint(); });
}

TvnBalloon_Hint::~TvnBalloon_Hint() = default;

bool TvnBalloon_Hint::aIs_Showing() const
{
    return fWindow && !fWindow->isHidden();
}

void TvnBalloon_Hint::P_Show_Hint(const QPoint& xcScreen_Point)
{
    if (!fWindow) {
        fWindow = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        fWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    fWindow->setStyleSheet(F_Style_Sheet(fStyle));
    fWindow->setText(fDescription);
    fWindow->adjustSize();
    fWindow->move(xcScreen_Point);
    fWindow->show();
    fHide_Timer->start(fHide_After);
}

void TvnBalloon_Hint::P_Hide_Hint()
{
    fHide_Timer->stop();
    if (fWindow) {
        fWindow->hide();
    }
}

void TvnBalloon_Hint::P_Show_Balloon_Hint_For_Edit(QWidget* xcEdit, const QString& xcText, int xcMilliseconds)
{
    if (xcText.isEmpty()) {
        fDescription.clear();
        P_Hide_Hint();
        fHide_After = 1000;
        return;
    }
    if (!xcEdit) {
        return;
    }
    fHide_After = xcMilliseconds;
    fStyle = TEnum_Balloon_Hint_Style::bhs_Balloon;
    fDescription = xcText;
    P_Show_Hint(xcEdit->mapToGlobal(QPoint(xcEdit->width(), 0)));
}

void TvnBalloon_Hint::P_Hide_Balloon_Hint()
{
    P_Hide_Hint();
}

void TvnBalloon_Hint::P_Show_MenuItem_Hint(QAction* xcMenuItem)
{
    if (!xcMenuItem) {
        return;
    }
    fStyle = TEnum_Balloon_Hint_Style::bhs_Standard;
    fHide_After = 2000;
    fDescription = xcMenuItem->statusTip();
    QPoint popup_Point;
    const QObjectList shown_In = xcMenuItem->associatedObjects();
    for (QObject* object : shown_In) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            popup_Point = menu->pos();
            break;
        }
    }
    P_Show_Hint(popup_Point - QPoint(0, 20));
}

bool TvnStay_On_Top::F_Is_Stay_on_The_Top(QWidget* xcForm)
{
    return xcForm && xcForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TvnStay_On_Top::P_Set_Stay_on_The_Top(QWidget* xcForm, bool xcIs_On_Top)
{
    if (!xcForm || F_Is_Stay_on_The_Top(xcForm) == xcIs_On_Top) {
        return;
    }
    const bool is_Visible = !xcForm->isHidden();
    const bool was_Without_Activating = xcForm->testAttribute(Qt::WA_ShowWithoutActivating);
    xcForm->setWindowFlag(Qt::WindowStaysOnTopHint, xcIs_On_Top);
    if (is_Visible) {
        xcForm->setAttribute(Qt::WA_ShowWithoutActivating);
        xcForm->show();
        xcForm->setAttribute(Qt::WA_ShowWithoutActivating, was_Without_Activating);
    }
}
