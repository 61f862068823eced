#include "services/toast_popup.h"

#include "controls/popup_menu.h"
#include "core/globals.h"
#include "core/timer.h"
#include "services/toast_window.h"

#include <QWidget>

namespace {
constexpr quint32 cToast_Timer_Interval = 1000;
}  // namespace

TvnToast_Popup::TvnToast_Popup(QWidget* xcOwner)
    : fvnAlertWindow(std::make_unique<TvnToast_Window>()),
      fOwner(xcOwner),
      fvnTimer(std::make_unique<TvnTimer>(cToast_Timer_Interval, [this](TvnTimer*) { P_on_Timer(); }))
{
    fvnAlertWindow->aOn_Message_Click = [this] { P_on_Message_Click(); };
    P_Set_Position(TEnum_Toast_Popup_Position::tpp_Right_Top);
    fvnTimer->setEnabled(true);
}

TvnToast_Popup::~TvnToast_Popup()
{
    fvnTimer->setEnabled(false);
    delete fvnPopUpMenu.data();
}

void TvnToast_Popup::P_Add(const TRecord_Alert& xcRecord_Alert)
{
    P_Post(xcRecord_Alert, false);
}

void TvnToast_Popup::P_Insert(const TRecord_Alert& xcRecord_Alert)
{
    P_Post(xcRecord_Alert, true);
}

void TvnToast_Popup::P_Post(const TRecord_Alert& xcRecord_Alert, bool xcIs_First)
{
    const TToast_Message message{xcRecord_Alert._Title + QStringLiteral("<br><br>") + xcRecord_Alert._Text,
                                 xcRecord_Alert._Unique_ID.toInt(), xcRecord_Alert._ImageIndex};
    if (xcIs_First) {
        fvnAlertWindow->P_Insert_First(message);
    } else {
        fvnAlertWindow->P_Append(message);
    }
    TData_Alert data;
    data._Index = xcIs_First ? 0 : fvnAlertWindow->F_Count() - 1;
    data._Unique_ID = xcRecord_Alert._Unique_ID;
    data._Auto_Termiate_Time = xcRecord_Alert._Auto_Termiate_Time;
    data._Registerd_Time = gNow_UnixTime;
    foList_For_Data.push_back(data);
    if (fvnAlertWindow->isHidden()) {
        fvnAlertWindow->P_Show();
    }
}

void TvnToast_Popup::P_Delete(const QString& xcUnique_ID)
{
    const int tag = xcUnique_ID.toInt();
    for (int index = fvnAlertWindow->F_Count() - 1; index >= 0; --index) {
        if (fvnAlertWindow->F_Tag_At(index) == tag) {
            fvnAlertWindow->P_Remove_At(index);
            break;
        }
    }
    P_Forget(xcUnique_ID);
}

void TvnToast_Popup::P_Forget(const QString& xcUnique_ID)
{
    for (auto entry = foList_For_Data.rbegin(); entry != foList_For_Data.rend(); ++entry) {
        if (entry->_Unique_ID == xcUnique_ID) {
            foList_For_Data.erase(std::next(entry).base());
            break;
        }
    }
    if (foList_For_Data.empty()) {
        fvnAlertWindow->close();
    }
}

bool TvnToast_Popup::F_Is_Exist_Unique_ID(const QString& xcUnique_ID) const
{
    const int tag = xcUnique_ID.toInt();
    for (int index = 0; index < fvnAlertWindow->F_Count(); ++index) {
        if (fvnAlertWindow->F_Tag_At(index) == tag) {
            return true;
        }
    }
    return false;
}

void TvnToast_Popup::P_Close_Current_Alarm_Message()
{
    const int current = fvnAlertWindow->aCurrent();
    if (current < 0) {
        return;
    }
    const QString id = F_Current_sIndex();
    fvnAlertWindow->P_Remove_At(current);
    P_Forget(id);
}

int TvnToast_Popup::F_Current_Index() const
{
    return fvnAlertWindow->aCurrent() + 1;
}

QString TvnToast_Popup::F_Current_sIndex() const
{
    return QString::number(F_Current_Unique_ID());
}

int TvnToast_Popup::F_Current_Unique_ID() const
{
    return fvnAlertWindow->F_Tag_At(fvnAlertWindow->aCurrent());
}

void TvnToast_Popup::P_Set_Position(TEnum_Toast_Popup_Position xcPosition)
{
    fPosition = xcPosition;
    fvnAlertWindow->P_Place(xcPosition);
}

void TvnToast_Popup::P_Set_vnImageList(TvnImageList* xcImageList)
{
    fImageList = xcImageList;
    fvnAlertWindow->P_Set_Images(xcImageList);
}

void TvnToast_Popup::P_Set_On_Popup(const TNotifyEvent& xcOn_Popup)
{
    delete fvnPopUpMenu.data();
    fvnPopUpMenu = new TvnPopUpMenu(fOwner);
    fvnPopUpMenu->P_Set_On_Popup(xcOn_Popup);
    fvnAlertWindow->P_Set_Popup_Menu(fvnPopUpMenu);
    fvnAlertWindow->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(fvnAlertWindow.get(), &QWidget::customContextMenuRequested, fvnPopUpMenu,
                     [this](const QPoint& xcPoint) { fvnPopUpMenu->popup(fvnAlertWindow->mapToGlobal(xcPoint)); });
}

void TvnToast_Popup::P_on_Message_Click()
{
    const int id = F_Current_Unique_ID();
    if (aOnClick) {
        aOnClick(id);
    }
    // The last message closes the window with it.
    P_Close_Current_Alarm_Message();
}

void TvnToast_Popup::P_on_Timer()
{
    for (auto entry = foList_For_Data.rbegin(); entry != foList_For_Data.rend(); ++entry) {
        if (entry->_Auto_Termiate_Time >= 1 && gNow_UnixTime - entry->_Registerd_Time > entry->_Auto_Termiate_Time) {
            const QString id = entry->_Unique_ID;
            P_Delete(id);
            return;
        }
    }
}
