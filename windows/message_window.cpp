#include "windows/message_window.h"

#include "controls/button.h"
#include "controls/image_list.h"
#include "controls/page_control.h"
#include "controls/progress_bar.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/words.h"
#include "windows/form_frame.h"
#include "windows/message_geometry.h"
#include "windows/message_page.h"
#include "windows/window_globals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int cDefault_Auto_Terminate_Seconds = 5;

// The record as the window shows it: no type is information, a warning asks Yes/No with No first, and the
// normal position is centred over the mother.
TRecord_Message F_Normalised(TRecord_Message xcRecord)
{
    if (xcRecord._Message_Type == TEnum_Message_Type::mt_None) {
        xcRecord._Message_Type = TEnum_Message_Type::mt_Information;
    } else if (xcRecord._Message_Type == TEnum_Message_Type::mt_Warning) {
        if (xcRecord._Button_Type == TEnum_Message_Button_Type::bt_OK) {
            xcRecord._Button_Type = TEnum_Message_Button_Type::bt_YesNo;
        }
        xcRecord._Default_vnButton = TEnum_Default_vnButton::db_No;
    }
    if (xcRecord._Form_Position_Style == TEnum_Form_Position_Style::fps_Normal) {
        xcRecord._Form_Position_Style = TEnum_Form_Position_Style::fps_Child_Center_over_Mother;
    }
    return xcRecord;
}

}  // namespace

TForm_Message::TForm_Message(QWidget* xcParent)
    : TForm_Mother_PageControl(xcParent)
{
    setObjectName("Form_Message");
    mIs_No_Need_vnForm_Button_n_StatusBar = true;
    resize(446, 404);
    P_Set_Close_Button_Only();
    P_Set_Form_Title(F_Word("WD0938"));
    vnPageControl_Main->removeTab(vnPageControl_Main->indexOf(TabSheet_Default));
    delete TabSheet_Default;
    TabSheet_Default = nullptr;

    const QScreen* primary = QGuiApplication::primaryScreen();
    fScreen_Height = primary ? primary->geometry().height() : 768;
    for (const QScreen* screen : QGuiApplication::screens()) {
        fScreen_Width += screen->geometry().width();
    }
    fWindow_Height_Limit = fScreen_Height / 2;
    fvnTimer_for_Delay_Assign_Height = std::make_unique<TvnTimer>(300, [](TvnTimer* xcTimer) {
        xcTimer->setEnabled(false);
    });
    setMinimumWidth(450);
    setMinimumHeight(fHeight);
    setMaximumHeight(fHeight);
    connect(vnPageControl_Main, &QTabWidget::currentChanged, this, [this](int xcIndex) {
        const QList<TFrame_For_Message*> pages = F_Pages();
        if (xcIndex >= 0 && xcIndex < pages.size()) {
            pages[xcIndex]->P_Prepare();
        }
    });
}

TForm_Message::~TForm_Message()
{
    if (gForm_Message == this) {
        gForm_Message = nullptr;
    }
}

int TForm_Message::F_ShowModal(TRecord_Message xcRecord_Message)
{
    if (gOn_Send_Text_To_Speech) {
        gOn_Send_Text_To_Speech(xcRecord_Message._Text);
    }
    const TRecord_Message record = F_Normalised(std::move(xcRecord_Message));
    if (gForm_Message) {
        gForm_Message->PP_Pause_Auto_Terminate();
        gForm_Message->vnForm_Main->P_Hide_vnProgressBar();
        gForm_Message->F_Add_Message_Page(record);
        return mrNone;
    }
    auto form = std::make_unique<TForm_Message>();
    gForm_Message = form.get();
    form->P_Set_Mother_Form(record._Mother_Form ? record._Mother_Form : gForm_Mother_Main.data());
    form->FormCreate();
    form->F_Add_Message_Page(record);
    if (record._Width != 0) {
        form->resize(record._Width, form->height());
    }
    // Placed once its page has set its height, so that centring uses the size it is shown with.
    form->PP_Set_Position(record._Form_Position_Style, TEnum_Form_Do_Position_Mode::fdpm_First);
    if (record._Is_Auto_Terminate) {
        form->PP_Set_Auto_Terminate(record._Auto_Terminate_Second == 0 ? cDefault_Auto_Terminate_Seconds
                                                                      : record._Auto_Terminate_Second);
    }
    const int result = form->F_ShowModal();
    gForm_Message = nullptr;
    return result;
}

QList<TFrame_For_Message*> TForm_Message::F_Pages() const
{
    QList<TFrame_For_Message*> pages;
    for (int i = 0; i < vnPageControl_Main->count(); ++i) {
        if (auto* frame = vnPageControl_Main->widget(i)->findChild<TFrame_For_Message*>(
                QString(), Qt::FindDirectChildrenOnly)) {
            pages << frame;
        }
    }
    return pages;
}

QString TForm_Message::F_Unique_Frame_Name() const
{
    QStringList names;
    for (const TFrame_For_Message* page : F_Pages()) {
        names << page->objectName();
    }
    qint64 number = gNow_UnixTime;
    while (names.contains("Frame_For_Message" + QString::number(number))) {
        ++number;
    }
    return "Frame_For_Message" + QString::number(number);
}

TFrame_For_Message* TForm_Message::F_Add_Message_Page(const TRecord_Message& xcRecord_Message)
{
    for (TFrame_For_Message* page : F_Pages()) {
        if (page->aText() == xcRecord_Message._Text) {
            page->P_Increase();
            return page;
        }
    }
    auto* sheet = new QWidget();
    vnPageControl_Main->addTab(sheet, QString());
    auto* frame = new TFrame_For_Message(this, sheet);
    frame->setObjectName(F_Unique_Frame_Name());
    frame->P_Init(xcRecord_Message._Message_Component_Type);
    frame->P_Set_Text(xcRecord_Message._Text);
    frame->P_Set_Message_Type(xcRecord_Message._Message_Type);
    if (!xcRecord_Message._Caption_For_Button_OK.isEmpty()) {
        frame->P_Set_Caption_For_Button_OK(xcRecord_Message._Caption_For_Button_OK);
    }
    if (!xcRecord_Message._Caption_For_Button_No.isEmpty()) {
        frame->P_Set_Caption_For_Button_No(xcRecord_Message._Caption_For_Button_No);
    }
    if (!xcRecord_Message._Caption_For_Button_Cancel.isEmpty()) {
        frame->P_Set_Caption_For_Button_Cancel(xcRecord_Message._Caption_For_Button_Cancel);
    }
    frame->P_Set_Button_Type(xcRecord_Message._Button_Type);
    frame->P_Set_Default_vnButton(xcRecord_Message._Default_vnButton);
    frame->resize(sheet->size());
    frame->show();

    int height = F_Message_Base_Height(frame->F_Line_Count());
    switch (xcRecord_Message._Message_Component_Type) {
    case TEnum_Message_Component_Type::mct_ListView: P_Fill_List_Page(frame, xcRecord_Message, height); break;
    case TEnum_Message_Component_Type::mct_TreeView: P_Fill_Tree_Page(frame, xcRecord_Message, height); break;
    default: break;
    }
    P_Set_Message_Height(height);
    return frame;
}

void TForm_Message::P_Fill_List_Page(TFrame_For_Message* xcFrame, const TRecord_Message& xcRecord, int& xvHeight)
{
    TvnListView* list = xcFrame->avnListView();
    if (xcRecord._Header_Count < 1) {
        list->F_Add_Column(xcRecord._Column_Title, 100, Qt::AlignLeft, true, false);
    } else {
        const int width = qMax(1, list->viewport()->width() / xcRecord._Header_Count);
        for (int i = 0; i < xcRecord._Header_Count; ++i) {
            list->F_Add_Column(QString(), static_cast<quint16>(width), Qt::AlignLeft, true, false);
        }
    }
    list->P_Create_Column();
    list->setHeaderHidden(!xcRecord._Is_Show_Column_Headers);
    if (xcRecord._vnTreeView) {
        list->P_Set_Small_Images(xcRecord._vnTreeView->aImages());
    } else if (xcRecord._vnListView) {
        list->P_Set_Small_Images(xcRecord._vnListView->aSmall_Images());
    } else {
        list->P_Set_Small_Images(xcRecord._ImageList);
    }
    const int base = xvHeight;
    list->P_Init(TEnum_Clear_Type::ct_Clear);
    if (!xcRecord._sList.isEmpty()) {
        static const QFileIconProvider icons;
        for (const QString& line : xcRecord._sList) {
            TvnListItem* item = list->F_Add_Title(line, -1, -1);
            item->setIcon(0, icons.icon(QFileInfo(line)));
        }
        xvHeight = F_Message_Path_List_Height(base, static_cast<int>(xcRecord._sList.size()));
    } else {
        for (const TRecord_ListItem& row : xcRecord._List) {
            list->F_Add_Title_n_Value(row._CaptionText, row._SubItemText, -1, -1);
        }
        xvHeight = F_Message_Row_List_Height(base, static_cast<int>(xcRecord._List.size()));
    }
    list->P_Finish(true, TEnum_Serial_Type::st_None);
}

void TForm_Message::P_Fill_Tree_Page(TFrame_For_Message* xcFrame, const TRecord_Message& xcRecord, int& xvHeight)
{
    TvnTreeView* tree = xcFrame->avnTreeView();
    if (xcRecord._vnTreeView) {
        tree->P_Set_Images(xcRecord._vnTreeView->aImages());
    } else if (xcRecord._vnListView) {
        tree->P_Set_Images(xcRecord._vnListView->aSmall_Images());
    }
    for (const QString& line : xcRecord._sList) {
        TRecord_File_n_Folder file;
        file._File_Type = TEnum_File_o_Folder_Type::fft_Link;
        file._d_File = line;
        tree->F_Insert_File(file, false);
    }
    QCoreApplication::processEvents();
    int nodes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        ++nodes;
    }
    xvHeight = F_Message_Tree_Height(xvHeight, nodes);
    tree->P_Show_Total(TEnum_Show_Option::so_File_o_Folder, tree->aControl_For_Show_Total());
}

void TForm_Message::P_Set_Message_Height(int xcHeight)
{
    const int height = F_Message_Window_Height(xcHeight, fWindow_Height_Limit);
    fHeight = height;
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width(), height);
    fvnTimer_for_Delay_Assign_Height->setEnabled(true);
}

void TForm_Message::FormActivate()
{
    const bool is_first = !mIs_Finished_Load;
    TForm_Mother_PageControl::FormActivate();
    if (!is_first) {
        return;
    }
    const QList<TFrame_For_Message*> pages = F_Pages();
    if (!pages.isEmpty()) {
        pages.first()->P_Prepare();
        pages.first()->P_on_Resize();
    }
    raise();
}

void TForm_Message::FormClose()
{
    fvnTimer_for_Delay_Assign_Height.reset();
    for (TFrame_For_Message* page : F_Pages()) {
        page->P_Remove();
    }
    TForm_Mother_PageControl::FormClose();
}

bool TForm_Message::FormKeyPress(QKeyEvent* xcEvent)
{
    if (xcEvent->key() == Qt::Key_Return || xcEvent->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<TvnButton*>(QApplication::focusWidget()); button && button->window() == this) {
            button->click();
            return true;
        }
    }
    return TForm_Mother_PageControl::FormKeyPress(xcEvent);
}

int TvnMessage_Window_Service::F_ShowModal(const TRecord_Message& xcRecord)
{
    return TForm_Message::F_ShowModal(xcRecord);
}

void P_Install_Message_Window()
{
    static TvnMessage_Window_Service service;
    P_Install_Message_Service(&service);
}
