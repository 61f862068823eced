#include "windows/message_page.h"

#include "controls/button.h"
#include "controls/control_align.h"
#include "controls/control_layout.h"
#include "controls/edit.h"
#include "controls/group_box.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/configuration_records.h"
#include "core/message_symbols.h"
#include "core/words.h"
#include "windows/message_geometry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTextOption>

namespace {

constexpr int cSymbol_Size = 42;
constexpr int cMessage_Button_Width = 93;
constexpr int cMessage_Button_Height = 21;

QWidget* F_New_Sheet(TvnPageControl* xcPage_Control, const QString& xcName)
{
    auto* sheet = new QWidget();
    sheet->setObjectName(xcName);
    sheet->setAutoFillBackground(true);
    xcPage_Control->addTab(sheet, QString());
    return sheet;
}

TvnMemo* F_New_Memo(QWidget* xcParent, const QString& xcName, TAlign xcAlign)
{
    auto* memo = new TvnMemo(xcParent);
    memo->setObjectName(xcName);
    P_Set_Align(memo, xcAlign);
    memo->setReadOnly(true);
    // The message's text, read out under its word.
    memo->setAccessibleName(F_Word(QStringLiteral("WD0938")));
    return memo;
}

QString F_Title_Of(TEnum_Message_Type xcMessage_Type)
{
    switch (xcMessage_Type) {
    case TEnum_Message_Type::mt_Warning: return F_Word("WD0207");
    case TEnum_Message_Type::mt_Stop: return F_Word("WD0691");
    case TEnum_Message_Type::mt_Help: return F_Word("WD0015");
    default: return F_Word("WD0206");
    }
}

}  // namespace

TFrame_For_Message::TFrame_For_Message(QWidget* xcForm, QWidget* xcTab_Sheet)
    : QWidget(xcTab_Sheet), fForm(xcForm), fTabSheet(xcTab_Sheet)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    vnPanel_Bottom = new TvnPanel(this);
    vnPanel_Bottom->setObjectName("vnPanel_Bottom");
    vnPanel_Bottom->resize(width(), 30);
    P_Set_Align(vnPanel_Bottom, TAlign::alBottom);
    vnButton_OK = F_New_Button("vnButton_OK", mrOk);
    vnButton_No = F_New_Button("vnButton_No", mrNo);
    vnButton_Cancel = F_New_Button("vnButton_Cancel", mrCancel);

    auto* symbol_panel = new TvnPanel(this);
    symbol_panel->setObjectName("vnPanel_Symbol");
    symbol_panel->resize(50, height());
    P_Set_Align(symbol_panel, TAlign::alLeft);
    vnImage_Symbol = new QLabel(symbol_panel);
    vnImage_Symbol->setObjectName("vnImage_Symbol");
    vnImage_Symbol->setGeometry(2, 10, cSymbol_Size, cSymbol_Size);

    auto* main_panel = new TvnPanel(this);
    main_panel->setObjectName("vnPanel_Main");
    P_Set_Align(main_panel, TAlign::alClient);
    vnPageControl_Main = new TvnPageControl(main_panel);
    vnPageControl_Main->setObjectName("vnPageControl_Main");
    vnPageControl_Main->tabBar()->hide();
    P_Set_Align(vnPageControl_Main, TAlign::alClient);
    fSheet_Input = F_New_Sheet(vnPageControl_Main, "TabSheet_Input");
    fSheet_ListView = F_New_Sheet(vnPageControl_Main, "TabSheet_ListView");
    fSheet_TreeView = F_New_Sheet(vnPageControl_Main, "TabSheet_TreeView");
    fSheet_Normal = F_New_Sheet(vnPageControl_Main, "TabSheet_Normal");
    fvnMemo_ListView = F_New_Memo(fSheet_ListView, "vnMemo_ListView", TAlign::alTop);
    fvnMemo_ListView->resize(fvnMemo_ListView->width(), 60);
    fvnMemo_TreeView = F_New_Memo(fSheet_TreeView, "vnMemo_TreeView", TAlign::alTop);
    fvnMemo_Normal = F_New_Memo(fSheet_Normal, "vnMemo_Normal", TAlign::alClient);
}

TvnButton* TFrame_For_Message::F_New_Button(const QString& xcName, int xcModal_Result)
{
    auto* button = new TvnButton(vnPanel_Bottom);
    button->setObjectName(xcName);
    button->resize(cMessage_Button_Width, cMessage_Button_Height);
    button->P_Set_ModalResult(xcModal_Result);
    return button;
}

void TFrame_For_Message::P_Init(TEnum_Message_Component_Type xcValue)
{
    fMessage_Component_Type = xcValue;
    fAmount = 1;
    P_Set_Align(this, TAlign::alClient);
    switch (xcValue) {
    case TEnum_Message_Component_Type::mct_ListView:
    case TEnum_Message_Component_Type::mct_TreeView: {
        const bool is_list = xcValue == TEnum_Message_Component_Type::mct_ListView;
        QWidget* sheet = is_list ? fSheet_ListView : fSheet_TreeView;
        auto* group_box = new TvnGroupBox(sheet);
        group_box->P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Top_Border);
        P_Set_Align(group_box, TAlign::alClient);
        if (is_list) {
            fvnListView = new TvnListView(group_box);
            fvnListView->P_Set_Control_For_Show_Total(group_box);
            P_Set_Align(fvnListView, TAlign::alClient);
        } else {
            fvnTreeView = new TvnTreeView(group_box);
            fvnTreeView->P_Set_Control_For_Show_Total(group_box);
            P_Set_Align(fvnTreeView, TAlign::alClient);
        }
        fvnMemo = is_list ? fvnMemo_ListView : fvnMemo_TreeView;
        vnPageControl_Main->setCurrentWidget(sheet);
        break;
    }
    case TEnum_Message_Component_Type::mct_Input: {
        // The input page shows the text above its edit; Enter in a filled edit answers OK.
        fvnMemo = F_New_Memo(fSheet_Input, "vnMemo_Input", TAlign::alTop);
        auto* edit = new TvnEdit(fSheet_Input);
        edit->setObjectName("vnEdit_Input");
        P_Set_Align(edit, TAlign::alTop);
        edit->installEventFilter(this);
        fvnEdit_Input = edit;
        vnPageControl_Main->setCurrentWidget(fSheet_Input);
        break;
    }
    case TEnum_Message_Component_Type::mct_Normal:
        fvnMemo = fvnMemo_Normal;
        vnPageControl_Main->setCurrentWidget(fSheet_Normal);
        break;
    }
    fvnMemo->clear();
    QFont memo_font = fvnMemo->font();
    memo_font.setPointSize(9);
    fvnMemo->setFont(memo_font);
    fvnMemo->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    fvnMemo->setReadOnly(true);
    fvnMemo->setFocusPolicy(Qt::NoFocus);

    vnButton_OK->setText(F_Word("WD0021"));
    vnButton_OK->setFont(QFont(gCommon_Configuration._Caption_Font));
    vnButton_No->hide();
    vnButton_Cancel->hide();
    setTabOrder(vnButton_OK, vnButton_No);
    setTabOrder(vnButton_No, vnButton_Cancel);
}

void TFrame_For_Message::P_Set_Text(const QString& xcText)
{
    fText = xcText;
    if (!fvnMemo) {
        return;
    }
    fvnMemo->setPlainText(xcText);
    const Qt::ScrollBarPolicy policy = F_Line_Count() < 3 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    fvnMemo->setVerticalScrollBarPolicy(policy);
    fvnMemo->setHorizontalScrollBarPolicy(policy);
}

int TFrame_For_Message::F_Line_Count() const
{
    return F_Message_Line_Count(fText);
}

void TFrame_For_Message::P_Set_Message_Type(TEnum_Message_Type xcMessage_Type)
{
    fMessage_Type = xcMessage_Type;
    fTitle = F_Title_Of(xcMessage_Type);
    P_Show_Tab_Caption();
    const int slice = static_cast<int>(xcMessage_Type);
    if (slice >= 1 && slice <= 4) {
        static const QImage symbols = F_Draw_Message_Symbols();
        vnImage_Symbol->setPixmap(
            QPixmap::fromImage(symbols.copy((slice - 1) * cSymbol_Size, 0, cSymbol_Size, cSymbol_Size)));
    }
}

void TFrame_For_Message::P_Set_Button_Type(TEnum_Message_Button_Type xcButton_Type)
{
    using enum TEnum_Message_Button_Type;
    fButton_Type = xcButton_Type;
    const bool is_question = xcButton_Type == bt_YesNo || xcButton_Type == bt_YesNoCancel;
    vnButton_OK->setText(is_question && !fCaption_For_Button_OK.isEmpty() ? fCaption_For_Button_OK
                                                                           : F_Word("WD0021"));
    vnButton_No->setText(fCaption_For_Button_No.isEmpty() ? F_Word("WD0203") : fCaption_For_Button_No);
    vnButton_Cancel->setText(fCaption_For_Button_Cancel.isEmpty() ? F_Word("WD0019") : fCaption_For_Button_Cancel);
    vnButton_No->setVisible(is_question);
    vnButton_Cancel->setVisible(xcButton_Type == bt_YesNoCancel);
    const QFont caption_font(gCommon_Configuration._Caption_Font);
    for (TvnButton* button : {vnButton_OK, vnButton_No, vnButton_Cancel}) {
        button->setFont(caption_font);
    }
    P_on_Resize();
}

void TFrame_For_Message::P_Prepare()
{
    TvnButton* button = vnButton_OK;
    if (fDefault_vnButton == TEnum_Default_vnButton::db_No && !vnButton_No->isHidden()) {
        button = vnButton_No;
    } else if (fDefault_vnButton == TEnum_Default_vnButton::db_Cancel && !vnButton_Cancel->isHidden()) {
        button = vnButton_Cancel;
    }
    button->setFocus();
}

void TFrame_For_Message::P_on_Resize()
{
    P_Arrange_Buttons_Evenly(vnButton_OK, vnButton_No, vnButton_Cancel, nullptr);
}

void TFrame_For_Message::resizeEvent(QResizeEvent* xcEvent)
{
    QWidget::resizeEvent(xcEvent);
    P_on_Resize();
}

bool TFrame_For_Message::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == fvnEdit_Input && xcEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(xcEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!fvnEdit_Input->aText().isEmpty()) {
                vnButton_OK->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(xcWatched, xcEvent);
}

void TFrame_For_Message::P_Increase()
{
    ++fAmount;
    P_Show_Tab_Caption();
}

void TFrame_For_Message::P_Show_Tab_Caption()
{
    if (!fTabSheet || !fTabSheet->parentWidget()) {
        return;
    }
    auto* page_control = qobject_cast<QTabWidget*>(fTabSheet->parentWidget()->parentWidget());
    if (!page_control) {
        return;
    }
    const QString caption = fAmount > 1 ? fTitle + "(" + QString::number(fAmount) + ") " : fTitle;
    page_control->setTabText(page_control->indexOf(fTabSheet), caption);
}

void TFrame_For_Message::P_Remove()
{
    if (fvnListView) {
        fvnListView->P_Free_Data_with_No_Warning();
    }
    if (fvnTreeView) {
        fvnTreeView->clear();
    }
}
