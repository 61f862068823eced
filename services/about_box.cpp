/*
 * Builds the about box, runs it as a modal window and composes its text. The static F_ShowModal is
 * the way in: it looks up the program's catalog entry, creates and sets up the form, stores the
 * text lines in fsList_For_Message and enters the base class's modal call. PP_Delay_Execute moves
 * those lines into the memo, so they have to be stored before that call. gForm_About points at the
 * form only while F_ShowModal runs.
 */
#include "services/about_box.h"

#include "services/program_info.h"
#include "controls/button.h"
#include "controls/component_identity.h"
#include "controls/control_align.h"
#include "controls/memo.h"
#include "core/configuration_records.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/number_functions.h"
#include "core/program_version.h"
#include "core/words.h"
#include "services/program_catalog.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/logo_banner.h"

#include <memory>

namespace {

constexpr int cAbout_Form_Width = 388;
constexpr int cAbout_Form_Height = 313;
const QString cSeparator = QStringLiteral(" : ");

QString F_Line(const char* xcWord_ID, const QString& xcValue)
{
    return F_Word(QLatin1String(xcWord_ID)) + cSeparator + xcValue;
}

// The catalog as it can be read now; an unreadable catalog counts as an empty one.
std::unique_ptr<TvnVelnor_Programs> F_Read_Catalog()
{
    try {
        return std::make_unique<TvnVelnor_Programs>();
    } catch (const EvnError&) {
        // Null takes the same path as a catalog without the entry: F_ShowModal passes a null entry
        // on, and the box still opens with its version and notice lines.
        return nullptr;
    }
}

}  // namespace

TForm_About::TForm_About(QWidget* xcParent) : TForm_Mother(xcParent)
{
    setObjectName(QStringLiteral("Form_About"));
    setWindowFlag(Qt::Tool);
    mIs_Stay_on_The_Top = true;
    vnLogo_Banner_Main = new TvnLogo_Banner(vnPanel_Main_Over);
    vnLogo_Banner_Main->setObjectName(QStringLiteral("vnLogo_Banner_Main"));
    vnMemo_Main = new TvnMemo(vnPanel_Main_Over);
    F_Set_Component_Name(vnMemo_Main, QStringLiteral("Main"));
    vnMemo_Main->setAccessibleName(F_Word(QStringLiteral("WD0106")));
    P_Set_Align(vnMemo_Main, TAlign::alClient);
}

void TForm_About::FormCreate()
{
    P_Prepare_Size(330, 240, 0, 240);
    TForm_Mother::FormCreate();
    vnMemo_Main->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vnMemo_Main->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(cAbout_Form_Width, cAbout_Form_Height);
}

QStringList TForm_About::F_Lines_For_Message(const TData_Velnor* xcEntry)
{
    QStringList lines;
    lines << (xcEntry ? F_Line("WD0022", xcEntry->_Program_Name) : QString());
    lines << F_Line("WD0023", F_Program_Version());
    lines << (xcEntry ? F_Line("WD0063", xcEntry->_Code_Name) : QString());
    // A null entry still adds an empty line here, which keeps the later lines in their places. An
    // entry whose license type is neither of the two below adds no line at all, so its text is one
    // line shorter.
    if (!xcEntry) {
        lines << QString();
    } else if (xcEntry->_License_Type == TEnum_License_Type::lt_All_Free) {
        lines << F_Line("WD0064", F_Word(QStringLiteral("WD0065")));
    } else if (xcEntry->_License_Type == TEnum_License_Type::lt_Non_Commercial_Free) {
        lines << F_Line("WD0064", F_Word(QStringLiteral("WD0066")));
    }
    // mid(4) drops the four characters of the "vpt_" prefix from the enumerator's name, so a name
    // like vpt_Abc would show as Abc.
    lines << (xcEntry ? F_Line("WD0067", F_Enum_Name(xcEntry->_Program_Category).mid(4)) : QString());
    lines << QStringLiteral("Copyright (C) 2013 Velnor. All rights reserved.")
          << QStringLiteral("This program is given as it is, without any warranty.");
    return lines;
}

bool TForm_About::F_ShowModal(QWidget* xcMother_Form)
{
    // The entry is a plain pointer obtained from the catalog, so the catalog is held in this scope
    // until the lines have been made from it.
    const std::unique_ptr<TvnVelnor_Programs> catalog = F_Read_Catalog();
    const TData_Velnor* entry =
        catalog ? catalog->F_Data_Velnor_From_Program_Name(QStringLiteral("Velnor Host Manager")) : nullptr;
    auto form = std::make_unique<TForm_About>();
    gForm_About = form.get();
    // Declared after the form, this guard is destroyed before it: the global pointer is emptied
    // first and the form deleted second, on a normal return and on an exception alike.
    struct TClear_Global
    {
        ~TClear_Global() { gForm_About = nullptr; }
    } clear_Global;
    form->FormCreate();
    form->P_Set_Mother_Form(xcMother_Form);
    form->PP_Set_Position(TEnum_Form_Position_Style::fps_Child_Center_over_Mother,
                          TEnum_Form_Do_Position_Mode::fdpm_First);
    form->P_Set_Bottom_Type(TEnum_Body_Type::bt_Button);
    form->P_Set_Form_Title(F_Word(QStringLiteral("WD0106")));
    form->P_Prepare_Buttons();
    form->fsList_For_Message = F_Lines_For_Message(entry);
    // The base's F_ShowModal needs its class name here, because the static function of the same
    // name in this class hides it.
    return form->TForm_Mother::F_ShowModal() == mrOk;
}

void TForm_About::P_Prepare_Buttons()
{
    // The row is looked up rather than assumed: without one the box simply has no buttons.
    // F_ShowModal sets the bottom type to bt_Button before it calls this method.
    TvnForm_Button_n_StatusBar* row = mvnForm_Button_n_StatusBar.get();
    if (!row) {
        return;
    }
    const QString web_Site = gvnProgram_Info ? gvnProgram_Info->aVelnor_Site() : QString();
    const QString email = gvnProgram_Info ? gvnProgram_Info->aVelnor_Email() : QString();
    if (TvnButton* homepage = row->avnButton_Save()) {
        // With mrNone a click gives the dialog no result, so the box stays open. The Save button
        // is reused as the home-page button and carries the address as its value.
        homepage->P_Set_ModalResult(mrNone);
        homepage->P_Set_Value(web_Site);
        homepage->setText(F_Word(QStringLiteral("WD0722")));
        homepage->P_Set_Button_Type(TEnum_Button_Type::bt_Homepage);
    }
    row->P_Create_vnButton_Cancel(mrNone);
    if (TvnButton* mail = row->avnButton_Cancel()) {
        if (!gCommon_Configuration._Caption_Font.isEmpty()) {
            QFont caption_Font = mail->font();
            caption_Font.setFamily(gCommon_Configuration._Caption_Font);
            mail->setFont(caption_Font);
        }
        mail->P_Set_Value(email);
        mail->setText(F_Word(QStringLiteral("WD0020")));
        mail->P_Set_Button_Type(TEnum_Button_Type::bt_Email);
    }
}

void TForm_About::PP_Delay_Execute()
{
    // Joining with line feeds gives each list item its own line in the memo, and empty items
    // remain as blank lines.
    vnMemo_Main->P_Set_Text(fsList_For_Message.join(QLatin1Char('\n')));
    PP_Set_Auto_Terminate(cAuto_Close_Seconds);
}
