#pragma once
// The upper layers that the controls call: each is an abstract class that the program installs at start-up (the
// data module, the window framework) and the tests replace by fakes. Until one is installed, its free functions
// do nothing.

#include "core/enums.h"

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class TvnButton;

// The data module's balloon hint.
class IBalloon_Hint
{
public:
    virtual ~IBalloon_Hint() = default;
    // Shows the text beside the edit's right edge and hides it after the given time; an empty text hides the hint.
    virtual void P_Show_Balloon_Hint_For_Edit(QWidget* xcEdit, const QString& xcText, int xcMilliseconds) = 0;
    virtual void P_Hide_Balloon_Hint() = 0;
};

// Installs the balloon hint (not owned); nullptr removes it.
void P_Install_Balloon_Hint(IBalloon_Hint* xcBalloon_Hint);
void P_Show_Balloon_Hint_For_Edit(QWidget* xcEdit, const QString& xcText, int xcMilliseconds);
void P_Hide_Balloon_Hint();

// The window framework's stay-on-top band of forms (a form in it stays above the others).
class IStay_On_Top
{
public:
    virtual ~IStay_On_Top() = default;
    virtual bool F_Is_Stay_on_The_Top(QWidget* xcForm) = 0;
    // Puts the form into the band or takes it out, without activating, moving or sizing it.
    virtual void P_Set_Stay_on_The_Top(QWidget* xcForm, bool xcIs_On_Top) = 0;
};

// Installs the stay-on-top band (not owned); nullptr removes it. Without one no form is on top.
void P_Install_Stay_On_Top(IStay_On_Top* xcStay_On_Top);
bool F_Is_Stay_on_The_Top(QWidget* xcForm);
void P_Set_Stay_on_The_Top(QWidget* xcForm, bool xcIs_On_Top);

// What a file dialog shows and, after OK, the chosen file.
struct TRecord_File_Dialog
{
    QWidget* _Owner = nullptr;
    QString _Title;
    // Pairs of description and masks, each part followed by "|": "jpg (*.jpg)|*.jpg|All Files (*.*)|*.*".
    QString _Filter;
    // Appended (with a dot) to a chosen name that has no extension; empty appends nothing. The free functions
    // below hand no "*" to the dialogs: a default extension holding "*" (the "any file" of the forms) is emptied.
    QString _Default_Extension;
    QString _Initial_Folder;
    // The proposed file name; after OK the chosen file's full path.
    QString _File_Name;
    bool _Is_Overwrite_Prompt = false;
    bool _Is_Hide_ReadOnly = false;
    bool _Is_Path_Must_Exist = false;
    bool _Is_Sizable = false;
};

// A file dialog of the owner with the filter and default extension and the options the forms always give it:
// overwrite prompt, read-only box hidden, path must exist, sizable.
TRecord_File_Dialog F_File_Dialog_Record(QWidget* xcOwner, const QString& xcFilter,
                                         const QString& xcDefault_Extension);

// The default extension that a dialog gets for the one a form asks for: none for "*" (any extension), which a
// dialog would otherwise append to a name typed without one.
QString F_Dialog_Default_Extension(const QString& xcDefault_Extension);

// The filter of a dialog that offers any file.
inline const QString cAll_Files_Filter = QStringLiteral("All files (*.*)|*.*|All Files (*.*)|*.*");

// The window framework's file dialogs.
class IFile_Dialogs
{
public:
    virtual ~IFile_Dialogs() = default;
    // Each shows its dialog and answers whether the user chose a file (then in _File_Name).
    virtual bool F_Execute_Open_Dialog(TRecord_File_Dialog& xvDialog) = 0;
    virtual bool F_Execute_Save_Dialog(TRecord_File_Dialog& xvDialog) = 0;
};

// Installs the file dialogs (not owned); nullptr removes them. Without them every dialog counts as cancelled.
void P_Install_File_Dialogs(IFile_Dialogs* xcFile_Dialogs);
bool F_Execute_Open_Dialog(TRecord_File_Dialog& xvDialog);
bool F_Execute_Save_Dialog(TRecord_File_Dialog& xvDialog);

// What the folder dialog shows and, after OK, the chosen folder.
struct TRecord_Folder_Dialog
{
    QWidget* _Owner = nullptr;
    QString _Title;
    // The folder the dialog starts in; after OK the chosen folder.
    QString _Folder;
};

// The window framework's folder dialog.
class IFolder_Dialog
{
public:
    virtual ~IFolder_Dialog() = default;
    // Shows the dialog and answers whether the user chose a folder (then in _Folder).
    virtual bool F_Execute_Folder_Dialog(TRecord_Folder_Dialog& xvDialog) = 0;
};

// Installs the folder dialog (not owned); nullptr removes it. Without one every dialog counts as cancelled.
void P_Install_Folder_Dialog(IFolder_Dialog* xcFolder_Dialog);
bool F_Execute_Folder_Dialog(TRecord_Folder_Dialog& xvDialog);

// The message unit's inserter of files into a file list or a file tree: it filters the paths, fills the view and
// reports what it skipped, what already existed and what failed.
struct TRecord_Insert_Files
{
    QStringList _sList;
    bool _Is_Just_Extension = false;
    bool _Is_Clear = false;
    bool _Is_Message = false;
    // The file list or file tree to fill.
    QWidget* _View = nullptr;
};

class IFile_Inserter
{
public:
    virtual ~IFile_Inserter() = default;
    // The number of entries inserted.
    virtual int F_Insert_Files_With_Report(const TRecord_Insert_Files& xcRecord) = 0;
};

// Installs the inserter (not owned); nullptr removes it. Without one nothing is inserted.
void P_Install_File_Inserter(IFile_Inserter* xcFile_Inserter);
int F_Insert_Files_With_Report(const TRecord_Insert_Files& xcRecord);

// Takes the form out of the stay-on-top band while a dialog is open, and puts it back as it was; nothing for no
// form.
class TStay_On_Top_Suspension
{
public:
    explicit TStay_On_Top_Suspension(QWidget* xcForm);
    ~TStay_On_Top_Suspension();
    TStay_On_Top_Suspension(const TStay_On_Top_Suspension&) = delete;
    TStay_On_Top_Suspension& operator=(const TStay_On_Top_Suspension&) = delete;

private:
    QWidget* fForm;
    bool fIs_On_Top;
};

// The window framework's date/time picker dialog.
class IDateTime_Picker
{
public:
    virtual ~IDateTime_Picker() = default;
    // Shows the picker modally over the form with the title and the kind, the chosen moment not before the limit
    // (a Unix second; 0 for no limit). It reads the button's date, time or duration values and, on OK, writes the
    // chosen ones back to the button. Whether the user confirmed with OK.
    virtual bool F_ShowModal(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                             TEnum_Type_of_Select_DateTime xcType_of_Select_DateTime, qint64 xcLimit_UnixTime) = 0;
};

// Installs the picker (not owned); nullptr removes it. Without one the picker counts as cancelled.
void P_Install_DateTime_Picker(IDateTime_Picker* xcPicker);
bool F_Show_Select_DateTime(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                            TEnum_Type_of_Select_DateTime xcType_of_Select_DateTime, qint64 xcLimit_UnixTime);

// The window framework's blink animator of one control (a button, a frame, a status panel): it steps the
// control's image or caption on a timer while it is switched on.
class IBlink_Animator
{
public:
    virtual ~IBlink_Animator() = default;
    virtual TEnum_Blink_Type aBlink_Type() const = 0;
    virtual void P_Set_Blink_Type(TEnum_Blink_Type xcBlink_Type) = 0;
    virtual bool aIs_Enable_Blink() const = 0;
    // Starts or stops the animation.
    virtual void P_Set_Is_Enable_Blink(bool xcIs_Enable) = 0;
};

// Makes the animators of the window framework.
class IBlink_Animator_Maker
{
public:
    virtual ~IBlink_Animator_Maker() = default;
    virtual std::unique_ptr<IBlink_Animator> F_New_Blink_Animator(QWidget* xcControl) = 0;
};

// Installs the maker (not owned); nullptr removes it.
void P_Install_Blink_Animator_Maker(IBlink_Animator_Maker* xcMaker);
// A new animator of the control: the installed maker's, else one that keeps its settings and animates nothing.
std::unique_ptr<IBlink_Animator> F_New_Blink_Animator(QWidget* xcControl);
