#include "controls/path_editor.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/component_identity.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "core/file_functions.h"
#include "core/globals.h"
#include "core/path_functions.h"
#include "core/registry_functions.h"
#include "core/shell_functions.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace {

constexpr int cPath_Editor_Default_Width = 174;
constexpr int cButton_Size = 21;
constexpr int cButton_Gap = 5;
// The automatic tab order leaves the button out.
constexpr int cButton_Tag = 99;
constexpr int cImageIndex_Select_File = 13;
constexpr int cImageIndex_Select_Folder = 15;

// What a filter type gives the file dialog.
struct TRecord_Filter_Setting
{
    QString _Filter;
    QString _Default_Extension;
    bool _Is_Sound_Folder = false;
};

// "Label (masks)|masks|All Files (*.*)|*.*"; the label is given with its opening parenthesis.
QString F_Built_Filter(const QString& xcLabel, const QString& xcMasks)
{
    return xcLabel + xcMasks + QStringLiteral(")|") + xcMasks + QStringLiteral("|All Files (*.*)|*.*");
}

TRecord_Filter_Setting F_Filter_Setting(TEnum_Filter_Type xcFilter_Type)
{
    using enum TEnum_Filter_Type;
    switch (xcFilter_Type) {
    case ft_Text:
        return {F_Built_Filter(QStringLiteral("Text files ("),
                               QStringLiteral("*.txt;*.doc;*.docx;*.smi;*.srt;*.ppt;*.rtf;*.rtf")),
                QStringLiteral("txt")};
    case ft_Sound:
        return {F_Built_Filter(QStringLiteral("Audion files ("), QStringLiteral("*.mp3;*.wav;*.wma")),
                QStringLiteral("mp3"), true};
    case ft_MP3_Converter:
        return {QStringLiteral("MP3 file|*.mp3|WavPack files|*.wv|Monkey Audio files|*.ape|FLAC files|*.flac|"
                               "Wave files|*.wav|All Files (*.*)|*.*"),
                QStringLiteral("mp3"), true};
    case ft_Image: return {QStringLiteral("Image files (*.jpg)|*.jpg|All Files (*.*)|*.*"), QStringLiteral("jpg")};
    case ft_All: return {cAll_Files_Filter, QStringLiteral("*")};
    case ft_Zip: return {QStringLiteral("zip files (*.zip)|*.zip|All Files (*.*)|*.*"), QStringLiteral("zip")};
    case ft_XML: return {QStringLiteral("xml files (*.xml)|*.xml|All Files (*.*)|*.*"), QStringLiteral("xml")};
    case ft_Excel:
        return {F_Built_Filter(QStringLiteral("Excel files ("), QStringLiteral("*.xls;*.xlsx")), QStringLiteral("xls")};
    case ft_Web_File:
        return {F_Built_Filter(QStringLiteral("Web files ("), QStringLiteral("*.php;*.html;*.htm;*.jsp;*.asp")),
                QStringLiteral("*")};
    }
    return {};
}

// The root of the family's core folder as the registry names it; empty when it names none.
QString F_Core_Folder_Root()
{
    const QString core_Folder = F_Read_Velnor_Folder();
    return !core_Folder.isEmpty() && QFileInfo(core_Folder).isAbsolute() ? QDir::rootPath() : QString();
}
}  // namespace

TvnBrowse::TvnBrowse(QWidget* xcParent)
    : TvnEdit(xcParent), fInitialDir(F_Core_Folder_Root())
{
    resize(cPath_Editor_Default_Width, height());
    P_Create_Button();
}

TvnBrowse::~TvnBrowse()
{
    delete fvnButton.data();
}

void TvnBrowse::P_Create_Button()
{
    fvnButton = new TvnButton(parentWidget());
    fvnButton->setObjectName(QStringLiteral("vnButton"));
    fvnButton->resize(cButton_Size, cButton_Size);
    fvnButton->setText(QStringLiteral("..."));
    P_Set_Tag(fvnButton, cButton_Tag);
    fvnButton->setFocusPolicy(Qt::TabFocus);
    fvnButton->setOnClick([this](QObject* xcSender) { P_on_Click_Browse(xcSender); });
    fvnButton->P_Set_Images(F_vnImageList_Mother());
    fvnButton->P_Set_On_Popup([this](QObject* xcSender) { P_on_Popup_For_Open(xcSender); });
    Action_Open = new TvnBasic_Action(this);
    Action_Open->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Open(xcSender); });
    P_Follow_Editor();
}

bool TvnBrowse::event(QEvent* xcEvent)
{
    const bool result = TvnEdit::event(xcEvent);
    switch (xcEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize: P_Place_Button(); break;
    case QEvent::ParentChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange: P_Follow_Editor(); break;
    default: break;
    }
    return result;
}

void TvnBrowse::P_Follow_Editor()
{
    if (!fvnButton) {
        return;
    }
    P_Follow_Editor_With(fvnButton, !testAttribute(Qt::WA_ForceDisabled));
    P_Place_Button();
}

void TvnBrowse::P_Follow_Editor_With(QWidget* xcButton, bool xcIs_Enabled) const
{
    if (xcButton->parentWidget() != parentWidget()) {
        xcButton->setParent(parentWidget());
    }
    // A button without parent would be a window of its own: it stays hidden until the editor has a parent.
    xcButton->setVisible(parentWidget() && !isHidden());
    xcButton->setEnabled(xcIs_Enabled);
}

void TvnBrowse::P_Place_Button()
{
    if (fvnButton) {
        fvnButton->move(x() + width() + cButton_Gap, y());
    }
}

TvnButton* TvnBrowse::avnButton() const
{
    return fvnButton;
}

QString TvnBrowse::avnButton_Caption() const
{
    return fvnButton ? fvnButton->text() : QString();
}

void TvnBrowse::P_Set_Filter_Type(TEnum_Filter_Type xcFilter_Type)
{
    fFilter_Type = xcFilter_Type;
    const TRecord_Filter_Setting setting = F_Filter_Setting(xcFilter_Type);
    fFilter = setting._Filter;
    fDefault_Extension = setting._Default_Extension;
    if (setting._Is_Sound_Folder) {
        fInitialDir = gd_Core_Folder + QStringLiteral("Sound");
    }
}

QString TvnBrowse::aText() const
{
    return TvnEdit::aText().remove(QLatin1Char('"'));
}

void TvnBrowse::P_Set_Text(const QString& xcValue)
{
    TvnEdit::P_Set_Text(xcValue);
    setToolTip(text());
}

QString TvnBrowse::aPath() const
{
    const QString path = aText();
    return path.isEmpty() ? path : F_Arrange_Last_Backslash(path, true);
}

void TvnBrowse::P_Set_Path(const QString& xcPath)
{
    P_Set_Text(F_Arrange_Last_Backslash(xcPath, true));
}

void TvnBrowse::P_Set_Is_Visible(bool xcValue)
{
    TvnEdit::P_Set_Is_Visible(xcValue);
    if (xcValue && fvnButton) {
        fvnButton->P_Set_Style();
    }
}

void TvnBrowse::P_Set_Label(const QString& xcValue)
{
    TvnEdit::P_Set_Label(xcValue);
    fOpenDialog._Title = aLabel();
}

void TvnBrowse::P_Set_Focus()
{
    setFocus();
}

void TvnBrowse::P_on_Click_Browse(QObject*)
{
    // The dialog must not open behind the main window.
    const TStay_On_Top_Suspension suspension(gForm_Mother_Main);
    switch (aBrowse_Type()) {
    case TEnum_Browse_Type::bt_File_Open: P_Browse_File(); break;
    case TEnum_Browse_Type::bt_Folder_Open: P_Browse_Folder(); break;
    default: break;
    }
}

void TvnBrowse::P_Browse_File()
{
    TRecord_File_Dialog dialog = F_File_Dialog_Record(this, fFilter, fDefault_Extension);
    const QString current = aText();
    dialog._Initial_Folder = F_Is_Existing_File(current) ? QFileInfo(current).absolutePath() + QLatin1Char('/')
                                                         : F_Arrange_Last_Backslash(fInitialDir, true);
    if (!F_Execute_Open_Dialog(dialog)) {
        return;
    }
    fFile_Name = dialog._File_Name;
    setToolTip(fFile_Name);
    P_Fill(fFile_Name);
    fInitialDir = QFileInfo(fFile_Name).absolutePath() + QLatin1Char('/');
    if (fOn_After_Fill) {
        fOn_After_Fill(fFile_Name);
    }
}

void TvnBrowse::P_Browse_Folder()
{
    const QString current = aText();
    fOpenDialog._Owner = this;
    fOpenDialog._Folder = F_Arrange_Last_Backslash(F_Is_Existing_Folder(current) ? current : fInitialDir, true);
    if (!F_Execute_Folder_Dialog(fOpenDialog)) {
        return;
    }
    const QString chosen = fOpenDialog._Folder;
    setToolTip(chosen);
    if (!F_Is_Existing_Folder(chosen)) {
        return;
    }
    P_Fill(chosen);
    fInitialDir = chosen;
    if (fOn_After_Fill) {
        fOn_After_Fill(chosen);
    }
}

void TvnBrowse::P_Fill(const QString& xcPath)
{
    const QFileInfo path(xcPath);
    if (fIs_Just_Program_Name) {
        P_Set_Text(path.fileName());
    } else if (fIs_Just_Extension) {
        P_Set_Text(path.suffix().isEmpty() ? QString() : QLatin1Char('.') + path.suffix());
    } else {
        P_Set_Text(xcPath);
    }
}

void TvnBrowse::P_on_Popup_For_Open(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender);
    const QString current = aText();
    if (aBrowse_Type() == TEnum_Browse_Type::bt_File_Open && F_Is_Existing_File(current)) {
        Action_Open->P_Set_Caption(QStringLiteral("파일 선택"));
        Action_Open->P_Set_ImageIndex(cImageIndex_Select_File);
        menu->F_Add_Action(Action_Open);
    } else if (aBrowse_Type() == TEnum_Browse_Type::bt_Folder_Open && F_Is_Existing_Folder(current)) {
        Action_Open->P_Set_Caption(QStringLiteral("폴더 선택"));
        Action_Open->P_Set_ImageIndex(cImageIndex_Select_Folder);
        menu->F_Add_Action(Action_Open);
    }
    menu->EndUpdate();
}

void TvnBrowse::P_on_Action_Open(QObject*)
{
    P_Open_Explorer_n_Select(aText());
}
