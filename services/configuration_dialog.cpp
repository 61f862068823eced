#include "services/configuration_dialog.h"

#include "controls/button.h"
#include "controls/image_list.h"
#include "controls/page_control.h"
#include "core/configuration_rows.h"
#include "core/globals.h"
#include "core/storage/settings_store.h"
#include "core/timer.h"
#include "core/words.h"
#include "services/configuration_page.h"
#include "windows/form_button_n_statusbar.h"

#include <QTabWidget>
#include <algorithm>

namespace {

constexpr quint32 cTick_Milliseconds = 1000;
constexpr quint16 cMin_Size = 450;
constexpr int cConfiguration_Form_Width = 1150;
constexpr int cConfiguration_Form_Height = 450;

class TConfiguration_Dialog_Service : public IConfiguration_Dialog_Service
{
public:
    void P_Load_Configuration() override { TForm_Configuration::P_Load_Configuration(); }
    bool F_Is_Configuration_Open() override { return !gForm_Configuration.isNull(); }
    void P_Show_Configuration(QWidget* xcMother_Form, const QString& xcTabSheet_Name) override
    {
        P_Show_Configuration_Dialog(xcMother_Form, xcTabSheet_Name);
    }
};

}  // namespace

TForm_Configuration::TForm_Configuration(std::vector<TConfiguration_Page_Row> xcPage_Rows, QWidget* xcParent)
    : TForm_Mother_Menu_n_PageControl(xcParent), fPage_Rows(std::move(xcPage_Rows))
{
    setObjectName(QStringLiteral("Form_Configuration"));
}

TForm_Configuration::~TForm_Configuration() = default;

void TForm_Configuration::FormCreate()
{
    P_Prepare_Size(cMin_Size, cMin_Size, 0, cMin_Size);
    fvnTimer = std::make_unique<TvnTimer>(cTick_Milliseconds, [this](TvnTimer*) { P_on_Timer_Show_Time(); });
    fvnTimer->setEnabled(true);
    P_Set_Form_Title(F_Word(QStringLiteral("WD0094")));
    TForm_Mother_Menu_n_PageControl::FormCreate();
    P_Set_Bottom_Type(TEnum_Body_Type::bt_Auto);
    resize(cConfiguration_Form_Width, cConfiguration_Form_Height);
    P_Set_Mother_Form(gForm_Mother_Main);
}

bool TForm_Configuration::F_ShowModal(QWidget* xcMother_Form, const QString& xcsTabSheet_Name,
                                      const QString& xcsComponent_Name)
{
    return F_ShowModal(std::make_unique<TForm_Configuration>(), xcMother_Form, xcsTabSheet_Name,
                       xcsComponent_Name);
}

bool TForm_Configuration::F_ShowModal(std::unique_ptr<TForm_Configuration> xcForm, QWidget* xcMother_Form,
                                      const QString& xcsTabSheet_Name, const QString& xcsComponent_Name)
{
    gForm_Configuration = xcForm.get();
    bool is_OK = false;
    // The end runs also when an error leaves the modal loop: the sound rows go and the global is cleared.
    struct TEnd
    {
        std::unique_ptr<TForm_Configuration>& _Form;
        const bool& _Is_OK;
        ~TEnd()
        {
            _Form->P_Remove_Pages(_Is_OK);
            _Form.reset();
            gForm_Configuration = nullptr;
        }
    } end{xcForm, is_OK};
    xcForm->FormCreate();
    xcForm->PP_Prepare_Configuration();
    if (xcMother_Form) {
        xcForm->P_Set_Mother_Form(xcMother_Form);
    }
    xcForm->PP_Set_Position(TEnum_Form_Position_Style::fps_Child_Center_over_Mother,
                            TEnum_Form_Do_Position_Mode::fdpm_First);
    xcForm->PP_Prepare(F_vnImageList_Mother(), xcsTabSheet_Name, xcsComponent_Name);
    is_OK = xcForm->TForm_Mother::F_ShowModal() == mrOk;
    if (is_OK) {
        xcForm->P_Apply_Pages();
    }
    return is_OK;
}

void TForm_Configuration::P_Load_Configuration()
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(TEnum_DB_Type::dt_Configuration);
}

void TForm_Configuration::PP_Prepare_Pages()
{
    for (const TConfiguration_Page_Row& row : fPage_Rows) {
        auto* sheet = new QWidget();
        sheet->setObjectName(row._TabSheet_Name);
        vnPageControl_Main->addTab(sheet, QString());
        TFrame_Mother_For_Conf* page = row._Create();
        page->setParent(sheet);
        page->fForm = this;
        fPages.push_back({row._TabSheet_Name, row._Apply_Order, page});
        page->P_Prepare(true);
        page->show();
    }
    for (const TBuilt_Page& built : fPages) {
        if (built._Page) {
            built._Page->P_on_Pages_Built();
        }
    }
}

void TForm_Configuration::P_Add_Page_Row(TConfiguration_Page_Row xcPage_Row)
{
    fPage_Rows.push_back(std::move(xcPage_Row));
}

TFrame_Mother_For_Conf* TForm_Configuration::F_Page(const QString& xcsTabSheet_Name) const
{
    const auto found = std::find_if(fPages.begin(), fPages.end(), [&](const TBuilt_Page& xcBuilt) {
        return xcBuilt._TabSheet_Name == xcsTabSheet_Name;
    });
    return found != fPages.end() ? found->_Page.data() : nullptr;
}

std::vector<TFrame_Mother_For_Conf*> TForm_Configuration::F_Pages_In_Apply_Order() const
{
    std::vector<TBuilt_Page> ordered = fPages;
    std::stable_sort(ordered.begin(), ordered.end(), [](const TBuilt_Page& xcLeft, const TBuilt_Page& xcRight) {
        return xcLeft._Apply_Order < xcRight._Apply_Order;
    });
    std::vector<TFrame_Mother_For_Conf*> pages;
    for (const TBuilt_Page& built : ordered) {
        if (built._Page) {
            pages.push_back(built._Page);
        }
    }
    return pages;
}

void TForm_Configuration::P_on_Timer_Show_Time()
{
    for (const TBuilt_Page& built : fPages) {
        if (built._Page && F_Is_ActivePage_Of_Parent(built._Page->parentWidget())) {
            built._Page->P_Show_Time_on_Each_Second();
        }
    }
}

bool TForm_Configuration::FormCloseQuery()
{
    // Asked before the base's close query, which makes the form leave its mother's attach list: a refused close
    // keeps the dialog as it was.
    for (TFrame_Mother_For_Conf* page : F_Pages_In_Apply_Order()) {
        if (!page->F_Is_Ready_To_Form_Close()) {
            vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(page->parentWidget()->objectName());
            return false;
        }
    }
    return TForm_Mother_Menu_n_PageControl::FormCloseQuery();
}

void TForm_Configuration::PP_on_Click_Save()
{
    TForm_Mother_Menu_n_PageControl::PP_on_Click_Save();
    TvnButton* save = mvnForm_Button_n_StatusBar ? mvnForm_Button_n_StatusBar->avnButton_Save() : nullptr;
    if (save && aIs_Modal() && aModalResult() == mrNone) {
        save->setEnabled(true);
    }
}

void TForm_Configuration::P_Apply_Pages()
{
    for (TFrame_Mother_For_Conf* page : F_Pages_In_Apply_Order()) {
        page->P_on_ShowModal_for_Configuration_OK();
    }
    PP_Write_Configuration();
}

void TForm_Configuration::PP_Write_Configuration()
{
    P_Save_Configuration_Records();
    P_Load_Configuration();
}

void TForm_Configuration::P_Remove_Pages(bool xcIs_OK)
{
    for (const TBuilt_Page& built : fPages) {
        if (built._Page) {
            built._Page->P_on_Configuration_Closed(xcIs_OK);
        }
    }
    fvnTimer.reset();
}

void P_Show_Configuration_Dialog(QWidget* xcMother_Form, const QString& xcTabSheet_Name)
{
    TForm_Configuration::F_ShowModal(xcMother_Form, xcTabSheet_Name);
    // The mother shows what the new settings change (the language of its texts among them).
    if (xcMother_Form) {
        xcMother_Form->update();
    }
}

IConfiguration_Dialog_Service* F_Configuration_Dialog_Service()
{
    static TConfiguration_Dialog_Service service;
    return &service;
}
