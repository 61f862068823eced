/*
 * Holds one picture in memory together with its file path, extension, write format and the way it
 * was obtained, and drives loading, saving, copying and clearing from those fields. Context-menu
 * entries and double clicks run action objects, whose handlers lead back to the public load, save
 * and clear methods. The constructor builds the menu and the actions but connects no handlers;
 * P_Assing_All_Action must run before the menu offers an entry. Each time the menu pops up, its
 * entries are chosen afresh from the current fields. Unreadable or unwritable pictures surface as
 * EFile_Error from the load and save methods.
 */
#include "controls/image_box.h"

#include "controls/basic_action.h"
#include "controls/component_identity.h"
#include "controls/control_hooks.h"
#include "controls/form_access.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "core/configuration_records.h"
#include "core/error_boundary.h"
#include "core/errors.h"
#include "core/event_sounds.h"
#include "core/file_functions.h"
#include "core/program_functions.h"
#include "core/shell_functions.h"
#include "core/words.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {
// Caption and pattern alternate, separated by "|", so each file type takes two fields.
const QString cFilter_For_Normal = QStringLiteral(
    "jpg (*.jpg)|*.jpg|png (*.png)|*.png|gif (*.gif)|*.gif|bmp (*.bmp)|*.bmp|All Files (*.*)|*.*");
const QString cDefault_Extension = QStringLiteral("jpg");
const QString cBMP_Extension = QStringLiteral(".bmp");
const QString cJPG_Extension = QStringLiteral(".jpg");
// Format names as QImageReader and QImageWriter use them, without a dot; they are not
// interchangeable with the extensions above (".jpg" against "jpeg").
const QByteArray cBMP_Format = QByteArrayLiteral("bmp");
const QByteArray cJPEG_Format = QByteArrayLiteral("jpeg");
constexpr int cImage_Box_Default_Width = 200;

// The extension of the path, lower case with its dot; empty when it has none.
QString F_Lower_Extension(const QString& xcPath)
{
    // Only the part after the last dot counts: "/a/Photo.JPG" gives ".jpg" and "x.tar.gz" gives
    // ".gz". Lower case lets the save methods compare the result directly with cBMP_Extension and
    // cJPG_Extension.
    const QString suffix = QFileInfo(xcPath).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

// The folder of the path with its trailing "/".
QString F_Folder_Of(const QString& xcPath)
{
    // "/a/b.png" gives "/a/", and a bare "b.png" gives "./", so the result can be used as a folder
    // in either case.
    return QFileInfo(xcPath).path() + QLatin1Char('/');
}

// Builds an action without a parent or a handler; the caller owns it. The hint is read back from
// the caption, so both show the same word.
TvnBasic_Action* F_New_Action(const QString& xcWord_ID, int xcImageIndex)
{
    auto* action = new TvnBasic_Action();
    action->P_Set_Caption(F_Word(xcWord_ID));
    action->P_Set_Hint(action->aCaption());
    action->P_Set_ImageIndex(xcImageIndex);
    return action;
}
}  // namespace

// The menu may be installed before the actions exist because P_on_Popup touches them only when the
// menu opens, after construction has finished.
TvnImage::TvnImage(QWidget* xcOwner) : QWidget(xcOwner), fFilter_For_Normal(cFilter_For_Normal)
{
    resize(cImage_Box_Default_Width, height());
    setAttribute(Qt::WA_TranslucentBackground);
    P_Set_Popup();
    P_Create_Action();
}

// The actions have no parent, so they must be freed here. The image list is shared and belongs to
// the application, so it is left alone.
TvnImage::~TvnImage()
{
    delete Action_Clear;
    delete Action_Load;
    delete Action_Open_o_Select;
    delete Action_Copy;
    delete Action_Save_As;
    delete fvnPopUpMenu;
}

QString TvnImage::aName() const
{
    return F_Component_Name(this);
}

void TvnImage::P_Set_Name(const QString& xcName)
{
    F_Set_Component_Name(this, xcName);
}

// fForm is a QPointer: once a form that was set is destroyed it reads as null, and the look-up by
// F_Form_Of takes over again.
QWidget* TvnImage::aForm() const
{
    return fForm ? fForm.data() : F_Form_Of(this);
}

// Both double-click settings share the one tool tip, so the setting called last decides the hint.
// Until this has run, mouseDoubleClickEvent starts no action.
void TvnImage::P_Install_Double_Click(const QString& xcHint)
{
    setToolTip(xcHint);
    fIs_Double_Click_Installed = true;
}

void TvnImage::P_Set_Is_Use_Double_Click_Load(bool xcValue)
{
    fIs_Use_Double_Click_Load = xcValue;
    P_Install_Double_Click(F_Word(QStringLiteral("WD1036")));
}

void TvnImage::P_Set_Is_Use_Double_Copy(bool xcValue)
{
    fIs_Use_Double_Copy = xcValue;
    P_Install_Double_Click(F_Word(QStringLiteral("WD1037")));
}

void TvnImage::P_Set_Image_Size(TEnum_Image_Size xcImage_Size)
{
    fImage_Size = xcImage_Size;
    if (xcImage_Size == TEnum_Image_Size::is_Photo_200x150) {
        setGeometry(x(), 25, 200, 150);
    }
}

// The handler belongs to the menu object, so a new handler means a new menu, which is then
// registered as the control's context menu. On the first call there is no former menu, and
// deleting null does nothing.
void TvnImage::P_Set_On_Popup(const TNotifyEvent& xcOn_Popup)
{
    delete fvnPopUpMenu;
    fvnPopUpMenu = new TvnPopUpMenu(this);
    fvnPopUpMenu->F_Init_MenuItem();
    fvnPopUpMenu->P_Set_On_Popup(xcOn_Popup);
    P_Set_Control_PopupMenu(this, fvnPopUpMenu);
}

// A picture that comes from memory has no file format of its own, so it is given BMP; a null image
// empties the format too. The path, extension and fill type stay as they were.
void TvnImage::P_Set_Picture(const QImage& xcImage)
{
    fPicture = xcImage;
    fPicture_Format = xcImage.isNull() ? QByteArray() : cBMP_Format;
    update();
}

void TvnImage::P_Set_Popup()
{
    P_Set_On_Popup([this](QObject* xcSender) { P_on_Popup(xcSender); });
    fImageList = F_vnImageList_Mother();
}

// The numbers are indexes into the shared image list: 13 is "system-file-manager", 67
// "edit-clear", 80 "document-open", 17 "document-save" and 58 "edit-copy".
void TvnImage::P_Create_Action()
{
    Action_Open_o_Select = F_New_Action(QStringLiteral("WD0708"), 13);
    Action_Clear = F_New_Action(QStringLiteral("WD0069"), 67);
    Action_Load = F_New_Action(QStringLiteral("WD0528"), 80);
    Action_Save_As = F_New_Action(QStringLiteral("WD0529"), 17);
    Action_Copy = F_New_Action(QStringLiteral("WD0600"), 58);
}

// The handlers capture this, which stays valid because the actions are deleted in the destructor.
void TvnImage::P_Assing_All_Action()
{
    Action_Open_o_Select->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Open_o_Select(xcSender); });
    Action_Clear->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Clear(xcSender); });
    Action_Load->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Load(xcSender); });
    Action_Save_As->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Save_As(xcSender); });
    Action_Copy->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Copy(xcSender); });
}

// The picture is read into a local first, so a failed read keeps the former picture and its
// format. The format comes from the reader, and P_Save_To_File later writes with it.
bool TvnImage::F_Load_Image(const QString& xcd_File)
{
    if (!QFileInfo(xcd_File).isFile()) {
        return false;
    }
    fExtension = F_Lower_Extension(xcd_File);
    QImageReader reader(xcd_File);
    // The reader tells the format only before it reads.
    const QByteArray format = reader.format();
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw EFile_Error(QStringLiteral("The picture \"%1\" could not be read: %2").arg(xcd_File, reader.errorString()));
    }
    fPicture = picture;
    fPicture_Format = format;
    update();
    fd_File = xcd_File;
    fFill_Type = TEnum_Fill_Type::ft_Load;
    return true;
}

bool TvnImage::F_Load_Image_By_sList(const QStringList& xcsList)
{
    return !xcsList.isEmpty() && F_Load_Image(xcsList.first());
}

// F_Load_Image marks the picture ft_Load, so the mark is replaced only after it succeeds. A
// dropped picture therefore does not get the open-and-select entry in the menu.
bool TvnImage::F_Load_Image_By_Drag(const QStringList& xcsList)
{
    const bool is_Loaded = F_Load_Image_By_sList(xcsList);
    if (is_Loaded) {
        fFill_Type = TEnum_Fill_Type::ft_Drag;
    }
    return is_Loaded;
}

void TvnImage::P_Write_Picture(const QString& xcd_File, const QByteArray& xcFormat) const
{
    QImageWriter writer(xcd_File, xcFormat);
    // The null test comes first, so the writer is not run without a picture, and the message below
    // gives the matching reason.
    if (fPicture.isNull() || !writer.write(fPicture)) {
        throw EFile_Error(QStringLiteral("The picture \"%1\" could not be saved: %2")
                              .arg(xcd_File, fPicture.isNull() ? QStringLiteral("there is no picture")
                                                               : writer.errorString()));
    }
}

// With ad_File_Without_Extension "/p/x" and no name given, a picture loaded from "a.png" goes to
// "/p/x.png", while one from "a.bmp" goes to "/p/x.jpg" as JPEG. The folder is created only for
// such a derived path; a given name must lie in an existing folder.
void TvnImage::P_Save_To_File(const QString& xd_File)
{
    const bool is_From_BMP = fExtension == cBMP_Extension;
    if (!xd_File.isEmpty()) {
        fd_File = xd_File;
        if (is_From_BMP && F_Lower_Extension(xd_File) == cJPG_Extension) {
            P_Save_To_File_JPG(xd_File);
        } else {
            P_Write_Picture(xd_File, fPicture_Format);
        }
    } else if (is_From_BMP) {
        P_Save_To_File_JPG();
    } else {
        fd_File = fd_File_Without_Extension + fExtension;
        F_Check_n_Create_Folder(F_Folder_Of(fd_File));
        P_Write_Picture(fd_File, fPicture_Format);
    }
}

void TvnImage::P_Save_To_File_JPG(const QString& xd_File)
{
    if (xd_File.isEmpty()) {
        F_Check_n_Create_Folder(F_Folder_Of(fd_File_Without_Extension));
    }
    fExtension = cJPG_Extension;
    fd_File = xd_File.isEmpty() ? fd_File_Without_Extension + cJPG_Extension : xd_File;
    // JPEG is passed outright because fPicture_Format still holds the format the picture was
    // loaded in.
    P_Write_Picture(fd_File, cJPEG_Format);
}

void TvnImage::P_Delete_Former_File()
{
    // fileName() keeps inner dots, so a path ending in "12.5" searches for "12.5" and not for
    // "12".
    const QFileInfo base(fd_File_Without_Extension);
    for (const QString& file : F_sList_For_Files(F_Folder_Of(fd_File_Without_Extension), base.fileName(), QString())) {
        QFile::remove(file);
    }
}

// The path and extension survive a clear; only the picture, its format and the fill type are
// reset.
void TvnImage::P_Clear()
{
    fPicture = QImage();
    fPicture_Format.clear();
    fFill_Type = TEnum_Fill_Type::ft_Null;
    update();
}

QString TvnImage::F_Hotkey(const TvnBasic_Action* xcAction) const
{
    if (!xcAction) {
        return QString();
    }
    QString caption = xcAction->aCaption();
    if ((xcAction == Action_Load && fIs_Use_Double_Click_Load) || (xcAction == Action_Copy && fIs_Use_Double_Copy)) {
        caption += QStringLiteral(" (") + F_Word(QStringLiteral("WD0432")) + QLatin1Char(')');
    }
    return caption;
}

void TvnImage::P_on_Action_Open_o_Select(QObject*)
{
    // The file may have been moved or deleted since it was loaded, so it is looked for again
    // before the file manager is asked to show it.
    if (F_Is_Exist() && QFileInfo::exists(fd_File)) {
        P_Open_Explorer_n_Select(fd_File);
    }
}

void TvnImage::P_on_Action_Clear(QObject*)
{
    P_Clear();
}

TRecord_File_Dialog TvnImage::F_Dialog_Record()
{
    return F_File_Dialog_Record(this, fFilter_For_Normal, cDefault_Extension);
}

void TvnImage::P_on_Action_Load(QObject*)
{
    // The form leaves the stay-on-top band while the dialog is open, so the dialog is not hidden behind it.
    const TStay_On_Top_Suspension suspension(aForm());
    TRecord_File_Dialog dialog = F_Dialog_Record();
    if (F_Execute_Open_Dialog(dialog)) {
        F_Load_Image(dialog._File_Name);
    }
}

void TvnImage::P_on_Action_Save_As(QObject*)
{
    TRecord_File_Dialog dialog = F_Dialog_Record();
    // Only the name is proposed, without its folder: "/a/b/c.png" becomes "c.png".
    dialog._File_Name = QFileInfo(fd_File).fileName();
    if (F_Execute_Save_Dialog(dialog)) {
        P_Save_To_File(dialog._File_Name);
    }
}

void TvnImage::P_on_Action_Copy(QObject*)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setImage(fPicture);
    }
    P_Play_Event_Sound(TEnum_Sound_Type::st_Copy_To_Clipboard);
}

void TvnImage::P_Assign_ImageIndex_on_vnImageList(const TvnImageList* xcImageList, int xcImageIndex)
{
    // Clearing first means a null list leaves the control empty. It also leaves the fill type at
    // ft_Null, which P_Set_Picture does not change.
    P_Clear();
    if (!xcImageList) {
        return;
    }
    QImage bitmap(xcImageList->aSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before drawing. P_Draw paints
    // nothing for an index without an icon, which then yields a plain black picture.
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    xcImageList->P_Draw(painter, QPoint(0, 0), xcImageIndex);
    // Painting must end before the bitmap is handed on, since QImage shares its data and should
    // not be copied under an active painter.
    painter.end();
    P_Set_Picture(bitmap);
}

// Unlike the drawing on black, this keeps the entry's transparency. A null list or an index
// without an icon empties the picture.
void TvnImage::P_Load_From_ImageList(const TvnImageList* xImageList, int xIndex)
{
    P_Set_Picture(xImageList ? xImageList->F_Pixmap(xIndex).toImage() : QImage());
}

// The picture is drawn at its own size without scaling, so whatever exceeds the control is cut
// off.
void TvnImage::paintEvent(QPaintEvent*)
{
    if (!fPicture.isNull()) {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), fPicture);
    }
}

void TvnImage::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    QWidget::mouseDoubleClickEvent(xcEvent);
    if (!fIs_Double_Click_Installed) {
        return;
    }
    // Loading can throw EFile_Error, and Qt does not support exceptions passing through its event
    // handlers, so the action runs inside the guard. Load takes precedence when both settings are
    // on.
    P_Guard([this] {
        if (fIs_Use_Double_Click_Load) {
            Action_Load->F_Execute();
        } else if (fIs_Use_Double_Copy) {
            Action_Copy->F_Execute();
        }
    });
}

// A read-only picture loaded from a file gets open, copy and save-as; after P_Clear, a control
// that is not read-only offers load alone.
void TvnImage::P_on_Popup(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu_With_Font(xcSender, fImageList, gCommon_Configuration._Caption_Font);
    if (fFill_Type == TEnum_Fill_Type::ft_Load && Action_Open_o_Select->F_Has_Execute_Handler()) {
        menu->F_Add_Action(Action_Open_o_Select);
    }
    menu->P_Add_Separater();
    if (!fIs_ReadOnly && Action_Load->F_Has_Execute_Handler()) {
        menu->F_Add_Action(Action_Load)->P_Set_Caption(F_Hotkey(Action_Load));
    }
    if (F_Is_Exist()) {
        if (Action_Copy->F_Has_Execute_Handler()) {
            menu->F_Add_Action(Action_Copy);
        }
        if (Action_Save_As->F_Has_Execute_Handler()) {
            menu->F_Add_Action(Action_Save_As);
        }
        if (!fIs_ReadOnly) {
            menu->P_Add_Separater();
            if (Action_Clear->F_Has_Execute_Handler()) {
                menu->F_Add_Action(Action_Clear);
            }
        }
    }
}
