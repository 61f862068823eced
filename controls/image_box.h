#pragma once
// The picture control: shows one picture at its top-left corner and knows where it came from. It loads a
// picture from a file, a dropped file list or an image-list entry, saves it in its own format or as JPEG, and
// offers a context menu of open, load, copy, save-as and clear actions. Each action is offered only when it has
// a handler: P_Assing_All_Action gives all five theirs.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class TvnBasic_Action;
class TvnImageList;
class TvnPopUpMenu;
struct TRecord_File_Dialog;

class TvnImage : public QWidget
{
    Q_OBJECT

public:
    explicit TvnImage(QWidget* xcOwner = nullptr);
    ~TvnImage() override;

    // The five actions, owned by the image.
    TvnBasic_Action* Action_Clear = nullptr;
    TvnBasic_Action* Action_Load = nullptr;
    TvnBasic_Action* Action_Open_o_Select = nullptr;
    TvnBasic_Action* Action_Copy = nullptr;
    TvnBasic_Action* Action_Save_As = nullptr;

    QString aName() const;
    void P_Set_Name(const QString& xcName);

    // The form the image sits on, unless one is set.
    QWidget* aForm() const;
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    // The images of the context menu.
    TvnImageList* avnsImageList_Origin() const { return fImageList; }
    void P_Set_vnsImageList_Origin(TvnImageList* xcImageList) { fImageList = xcImageList; }
    // Read-only: the menu offers neither load nor clear.
    bool aIs_ReadOnly() const { return fIs_ReadOnly; }
    void P_Set_Is_ReadOnly(bool xcIs_ReadOnly) { fIs_ReadOnly = xcIs_ReadOnly; }
    bool aIs_Stay_on_The_Top_on_Mother() const { return fIs_Stay_on_The_Top_on_Mother; }
    void P_Set_Is_Stay_on_The_Top_on_Mother(bool xcValue) { fIs_Stay_on_The_Top_on_Mother = xcValue; }
    // A double click loads a picture (Action_Load), or else copies it (Action_Copy).
    bool aIs_Use_Double_Click_Load() const { return fIs_Use_Double_Click_Load; }
    void P_Set_Is_Use_Double_Click_Load(bool xcValue);
    bool aIs_Use_Double_Copy() const { return fIs_Use_Double_Copy; }
    void P_Set_Is_Use_Double_Copy(bool xcValue);

    // The picture's file.
    const QString& ad_File() const { return fd_File; }
    void P_Set_d_File(const QString& xcd_File) { fd_File = xcd_File; }
    // The extension of the loaded file, lower case with its dot.
    const QString& aExtension() const { return fExtension; }
    void P_Set_Extension(const QString& xcExtension) { fExtension = xcExtension; }
    bool aIs_Changed() const { return fIs_Changed; }
    void P_Set_Is_Changed(bool xcIs_Changed) { fIs_Changed = xcIs_Changed; }
    // The path and base name under which the picture is saved when no name is given.
    const QString& ad_File_Without_Extension() const { return fd_File_Without_Extension; }
    void P_Set_d_File_Without_Extension(const QString& xcPath) { fd_File_Without_Extension = xcPath; }
    // How the picture was obtained.
    TEnum_Fill_Type aFill_Type() const { return fFill_Type; }
    void P_Set_Fill_Type(TEnum_Fill_Type xcFill_Type) { fFill_Type = xcFill_Type; }
    // Stored; nothing raises it.
    const TEvent_For_None& aOn_Change() const { return fOn_Change; }
    void P_Set_On_Change(TEvent_For_None xcOn_Change) { fOn_Change = std::move(xcOn_Change); }
    TEnum_Image_Size aImage_Size() const { return fImage_Size; }
    // is_Photo_200x150 also places the image at top 25 with 200 x 150.
    void P_Set_Image_Size(TEnum_Image_Size xcImage_Size);
    // Installs a new context menu whose aOn_Popup is the handler (the former menu is freed).
    void P_Set_On_Popup(const TNotifyEvent& xcOn_Popup);

    // The picture and the format it is written in ("png", "jpeg", "bmp", "gif"; empty without a picture).
    const QImage& aPicture() const { return fPicture; }
    const QByteArray& aPicture_Format() const { return fPicture_Format; }
    // The picture becomes a bitmap copy of the image.
    void P_Set_Picture(const QImage& xcImage);

    // The image's own context menu and the shared image list for it.
    void P_Set_Popup();
    // Creates the five actions with caption, hint and image.
    void P_Create_Action();
    // Gives each action its handler.
    void P_Assing_All_Action();

    // Loads the file; false (nothing changed) when it does not exist. A file that holds no readable picture
    // raises EFile_Error.
    bool F_Load_Image(const QString& xcd_File);
    // F_Load_Image of the first entry; false for an empty list.
    bool F_Load_Image_By_sList(const QStringList& xcsList);
    // The same; a loaded picture counts as dropped (ft_Drag).
    bool F_Load_Image_By_Drag(const QStringList& xcsList);
    // Writes the picture under the name, or under ad_File_Without_Extension when no name is given; a picture from
    // a BMP file becomes JPEG when saved without a name or under a ".jpg" name. A picture that cannot be written
    // raises EFile_Error.
    void P_Save_To_File(const QString& xd_File = QString());
    void P_Save_To_File_JPG(const QString& xd_File = QString());
    // Deletes the non-empty files in the folder of ad_File_Without_Extension whose names begin with its base name.
    void P_Delete_Former_File();
    void P_Clear();
    bool F_Is_Exist() const { return !fPicture.isNull(); }
    // The action's menu caption, with the double click named when it runs the action.
    QString F_Hotkey(const TvnBasic_Action* xcAction) const;

    void P_on_Action_Open_o_Select(QObject* xcSender);
    void P_on_Action_Clear(QObject* xcSender);
    void P_on_Action_Load(QObject* xcSender);
    void P_on_Action_Save_As(QObject* xcSender);
    void P_on_Action_Copy(QObject* xcSender);

    // The picture becomes the image-list entry drawn on black, at the list's size.
    void P_Assign_ImageIndex_on_vnImageList(const TvnImageList* xcImageList, int xcImageIndex);
    // The picture becomes a bitmap copy of the image-list entry.
    void P_Load_From_ImageList(const TvnImageList* xImageList, int xIndex);

protected:
    void paintEvent(QPaintEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;

private:
    void P_on_Popup(QObject* xcSender);
    void P_Write_Picture(const QString& xcd_File, const QByteArray& xcFormat) const;
    // The open and save dialogs' settings.
    TRecord_File_Dialog F_Dialog_Record();
    void P_Install_Double_Click(const QString& xcHint);

    bool fIs_Double_Click_Installed = false;

    TvnPopUpMenu* fvnPopUpMenu = nullptr;
    QPointer<TvnImageList> fImageList;
    bool fIs_ReadOnly = false;
    QPointer<QWidget> fForm;
    bool fIs_Stay_on_The_Top_on_Mother = false;
    bool fIs_Use_Double_Click_Load = false;
    bool fIs_Use_Double_Copy = false;
    QString fd_File;
    QString fExtension;
    bool fIs_Changed = false;
    QString fd_File_Without_Extension;
    QString fFilter_For_Normal;
    TEnum_Fill_Type fFill_Type = TEnum_Fill_Type::ft_Null;
    TEvent_For_None fOn_Change;
    TEnum_Image_Size fImage_Size = TEnum_Image_Size::is_Photo_48x48;
    QImage fPicture;
    QByteArray fPicture_Format;
};
