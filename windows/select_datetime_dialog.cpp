#include "windows/select_datetime_dialog.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/control_hooks.h"
#include "controls/control_layout.h"
#include "controls/enumeration_chooser.h"
#include "controls/panel.h"
#include "controls/smooth_spinner.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/select_datetime_values.h"
#include "windows/statusbar/framework_status_bar.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

#include <QDebug>
#include <QEvent>
#include <memory>

namespace {

constexpr int cForm_Width = 294;
constexpr int cMin_Width = 250;
constexpr int cHeight = 245;
// The lunar kinds carry the solar/lunar chooser under the spinner.
constexpr int cLunar_Height = 270;
constexpr int cLunar_Chooser_Top = 160;
constexpr int cLunar_Chooser_Height = 21;
constexpr int cSolar = 0;
constexpr int cLunar = 1;
constexpr int cImageIndex_Solar = 189;
constexpr int cImageIndex_Lunar = 190;
constexpr int cHeader_Top = 5;
constexpr int cSpinner_Top = 30;
constexpr int cSpinner_Height = 125;
constexpr int cToday_Width = 21;
constexpr int cImageIndex_Today = 168;
constexpr int cImageIndex_Sign = 24;
constexpr quint16 cQuestion_Seconds = 5;

class TSelect_DateTime_Picker : public IDateTime_Picker
{
public:
    bool F_ShowModal(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                     TEnum_Type_of_Select_DateTime xcType_of_Select_DateTime, qint64 xcLimit_UnixTime) override
    {
        return TForm_Select_DateTime::F_ShowModal(xcMother_Form, xcTitle, xcvnButton, xcType_of_Select_DateTime,
                                                  xcLimit_UnixTime);
    }
};

}  // namespace

TForm_Select_DateTime::TForm_Select_DateTime(QWidget* xcParent)
    : TForm_Mother(xcParent)
{
    setObjectName("Form_Select_DateTime");
    P_Set_Form_Title(QStringLiteral("-"));
    mIs_No_Delay_Execute = true;
    vnPanel_Main_Over->installEventFilter(this);
}

TForm_Select_DateTime::~TForm_Select_DateTime()
{
    if (gForm_Select_DateTime == this) {
        gForm_Select_DateTime = nullptr;
    }
}

void TForm_Select_DateTime::FormCreate()
{
    P_Prepare_Size(cMin_Width, cHeight, 0, cHeight);
    TForm_Mother::FormCreate();
    Action_Today = std::make_unique<TvnBasic_Action>();
    Action_Today->P_Set_Hint(F_Word(QStringLiteral("WD1130")));
    Action_Today->P_Set_ImageIndex(cImageIndex_Today);
    Action_Today->P_Set_On_Execute([this](QObject*) {
        if (fvnSmoothSpinner) {
            fvnSmoothSpinner->P_Set_UnixTime(gNow_UnixTime);
        }
    });
    resize(cForm_Width, cHeight);
}

bool TForm_Select_DateTime::F_ShowModal(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                                        TEnum_Type_of_Select_DateTime xcType_of_Select_DateTime,
                                        qint64 xcLImit_UnixTime)
{
    if (!F_Select_DateTime_Layout(xcType_of_Select_DateTime)) {
        qWarning().noquote() << "The date/time picker has no kind" << static_cast<int>(xcType_of_Select_DateTime);
        return false;
    }
    if (!xcvnButton) {
        return false;
    }
    auto dialog = std::make_unique<TForm_Select_DateTime>();
    gForm_Select_DateTime = dialog.get();
    dialog->FormCreate();
    dialog->P_Set_Mother_Form(xcMother_Form);
    dialog->PP_Set_Position(TEnum_Form_Position_Style::fps_Child_Center_over_Mother,
                            TEnum_Form_Do_Position_Mode::fdpm_First);
    dialog->P_Build(xcType_of_Select_DateTime, xcLImit_UnixTime);
    dialog->P_Set_Form_Title(xcTitle);
    dialog->P_Set_Bottom_Type(TEnum_Body_Type::bt_Auto);
    const TRecord_Picked_DateTime start =
        F_Start_Value(xcType_of_Select_DateTime, F_Button_Value(*xcvnButton), gNow_UnixTime);
    P_Set_Spinner_Value(xcType_of_Select_DateTime, start, *dialog->fvnSmoothSpinner);
    if (dialog->fvnButton_Solar_o_Lunar) {
        dialog->fvnButton_Solar_o_Lunar->avnEnum()->P_Set_Type(start._Is_Lunar ? cLunar : cSolar);
    }
    dialog->P_on_Value_Change();

    const bool is_Saved = dialog->TForm_Mother::F_ShowModal() == mrOk;
    if (is_Saved) {
        P_Write_Back(xcType_of_Select_DateTime, dialog->F_Value(), *xcvnButton);
    }
    return is_Saved;
}

void TForm_Select_DateTime::P_Build(TEnum_Type_of_Select_DateTime xcKind, qint64 xcLImit_UnixTime)
{
    const TRecord_Select_DateTime_Layout layout = *F_Select_DateTime_Layout(xcKind);
    fType_of_Select_DateTime = xcKind;
    fLImit_UnixTime = xcLImit_UnixTime;
    fvnSmoothSpinner = new TvnSmoothSpinner(vnPanel_Main_Over);
    fvnSmoothSpinner->P_Set_Name(QStringLiteral("SmoothSpinner"));
    fvnSmoothSpinner->P_Set_Style(layout._Spinner_Style);
    for (const QString& word_ID : layout._Header_Word_IDs) {
        auto* header = new TvnButton(vnPanel_Main_Over);
        header->setText(F_Word(word_ID));
        header->move(header->x(), cHeader_Top);
        header->show();
        fHeader_Buttons.append(header);
    }
    if (layout._Is_Lunar_Chooser) {
        P_Build_Lunar_Chooser();
    }
    P_Build_StatusBar(layout._Is_Sign_Panel);
    fvnSmoothSpinner->P_Set_On_DateTime_Change([this](const QDateTime&) { P_on_Value_Change(); });
    P_Arrange();
}

void TForm_Select_DateTime::P_Build_Lunar_Chooser()
{
    fvnButton_Solar_o_Lunar = new TvnButton(vnPanel_Main_Over);
    // Named without the labelled-control naming rule, which would show the name as a caption above it.
    fvnButton_Solar_o_Lunar->setObjectName(QStringLiteral("vnButton_Solar_o_Lunar"));
    fvnButton_Solar_o_Lunar->P_Set_Is_Use_vnEnum(true);
    fvnButton_Solar_o_Lunar->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    TvnEnum* chooser = fvnButton_Solar_o_Lunar->avnEnum();
    chooser->P_Set_Count(cLunar);
    chooser->P_Set_On_Enum_Text([](int xcValue, QString& xvText) {
        xvText = F_Word(xcValue == cLunar ? QStringLiteral("WD0090") : QStringLiteral("WD0070"));
    });
    chooser->P_Set_On_Enum_ImageIndex(
        [](int xcValue, int& xvImageIndex) { xvImageIndex = xcValue == cLunar ? cImageIndex_Lunar : cImageIndex_Solar; });
    chooser->P_Set_Type(cSolar);
    fvnButton_Solar_o_Lunar->show();
    P_Prepare_Size(cMin_Width, cLunar_Height, 0, cLunar_Height);
    resize(width(), cLunar_Height);
    // A width change there and back lays the rows out again for the new height.
    resize(width() + 1, height());
    resize(width() - 1, height());
}

TRecord_Picked_DateTime TForm_Select_DateTime::F_Value() const
{
    TRecord_Picked_DateTime value = F_Spinner_Value(*fvnSmoothSpinner);
    value._Is_Lunar = fvnButton_Solar_o_Lunar && fvnButton_Solar_o_Lunar->avnEnum()->aType() == cLunar;
    return value;
}

void TForm_Select_DateTime::P_Build_StatusBar(bool xcIs_Sign_Panel)
{
    TvnForm_Button_n_StatusBar* row = mvnForm_Button_n_StatusBar.get();
    if (!row) {
        return;
    }
    row->P_Create_vnStatusBar_1();
    TvnStatusBar* bar = row->avnStatusBar_1();
    bar->P_Init_Panels();
    bar->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    TvnButton* today = bar->F_Create_vnButton_1(Action_Today.get(), cToday_Width);
    today->setToolTip(Action_Today->aHint());
    if (xcIs_Sign_Panel) {
        fPanel_For_Image = bar->F_Add_Image_Panel(cImageIndex_Sign, TAlignment::taCenter);
        fPanel_For_Image->setImageIndex(-1);
    }
    bar->F_Create_Hint();
}

TvnStatusBar* TForm_Select_DateTime::avnStatusBar() const
{
    return mvnForm_Button_n_StatusBar ? mvnForm_Button_n_StatusBar->avnStatusBar_1() : nullptr;
}

void TForm_Select_DateTime::P_Arrange()
{
    QList<QWidget*> headers(fHeader_Buttons.cbegin(), fHeader_Buttons.cend());
    P_Arrange_Controls_Evenly(headers, 5);
    if (fvnSmoothSpinner) {
        fvnSmoothSpinner->setGeometry(0, cSpinner_Top, vnPanel_Main_Over->width(), cSpinner_Height);
    }
    if (fvnButton_Solar_o_Lunar) {
        fvnButton_Solar_o_Lunar->setGeometry(0, cLunar_Chooser_Top, vnPanel_Main_Over->width(),
                                             cLunar_Chooser_Height);
    }
}

bool TForm_Select_DateTime::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == vnPanel_Main_Over && xcEvent->type() == QEvent::Resize) {
        P_Arrange();
    }
    return TForm_Mother::eventFilter(xcWatched, xcEvent);
}

void TForm_Select_DateTime::P_on_Value_Change()
{
    const TRecord_Picked_DateTime value = F_Spinner_Value(*fvnSmoothSpinner);
    if (fPanel_For_Image) {
        fPanel_For_Image->setImageIndex(F_Sign_ImageIndex(fType_of_Select_DateTime, value, fLImit_UnixTime));
    }
    const QString hint = F_Hint_Text(fType_of_Select_DateTime, value);
    if (TvnStatusBar* bar = avnStatusBar(); bar && !hint.isEmpty()) {
        bar->P_Set_Hint(hint);
    }
}

void TForm_Select_DateTime::PP_on_Click_Save()
{
    const TEnum_Picker_Save_Decision decision = F_Save_Decision(fType_of_Select_DateTime, F_Value(), fLImit_UnixTime);
    switch (decision) {
    case TEnum_Picker_Save_Decision::psd_Ask_Past:
    case TEnum_Picker_Save_Decision::psd_Ask_End_Before_Start: {
        TRecord_Message question;
        question._Mother_Form = this;
        question._Text = F_Save_Question_Text(decision);
        question._Is_Auto_Terminate = true;
        question._Auto_Terminate_Second = cQuestion_Seconds;
        question._Button_Type = TEnum_Message_Button_Type::bt_YesNo;
        question._Default_vnButton = TEnum_Default_vnButton::db_No;
        if (!F_Show_Question_Record(question)) {
            return;
        }
        break;
    }
    case TEnum_Picker_Save_Decision::psd_Refuse_Zero_Span:
    case TEnum_Picker_Save_Decision::psd_Refuse_Out_Of_Range: F_Show_Message(cInvalid_Value_Text); return;
    case TEnum_Picker_Save_Decision::psd_Save: break;
    }
    TForm_Mother::PP_on_Click_Save();
}

void P_Install_Select_DateTime()
{
    static TSelect_DateTime_Picker picker;
    P_Install_DateTime_Picker(&picker);
}
