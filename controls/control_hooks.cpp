/*
 * Passes calls from the controls on to services that the program installs at run time, so the
 * controls need no link to the layers above them. Each service has one global pointer, set by its
 * install function and tested on each call; with none installed a call does nothing or gives a
 * neutral answer such as false or 0. The file also prepares dialog records, takes a form off the
 * top for the life of a scope object, and supplies a fallback blink animator.
 */
#include "controls/control_hooks.h"

#include <QCoreApplication>

namespace {
// These pointers own nothing, so an installed object must stay alive until it is replaced or
// removed with nullptr.
IBalloon_Hint* gInstalled_Balloon_Hint = nullptr;
IStay_On_Top* gInstalled_Stay_On_Top = nullptr;
IFile_Dialogs* gInstalled_File_Dialogs = nullptr;
IFolder_Dialog* gInstalled_Folder_Dialog = nullptr;
IFile_Inserter* gInstalled_File_Inserter = nullptr;
IDateTime_Picker* gInstalled_DateTime_Picker = nullptr;
IBlink_Animator_Maker* gInstalled_Blink_Animator_Maker = nullptr;

// The animator in use while the window framework has installed none.
class TStill_Blink_Animator : public IBlink_Animator
{
public:
    TEnum_Blink_Type aBlink_Type() const override { return fBlink_Type; }
    void P_Set_Blink_Type(TEnum_Blink_Type xcBlink_Type) override { fBlink_Type = xcBlink_Type; }
    bool aIs_Enable_Blink() const override { return fIs_Enable_Blink; }
    // Only the flag changes, so a control reads back what it set although nothing moves.
    void P_Set_Is_Enable_Blink(bool xcIs_Enable) override { fIs_Enable_Blink = xcIs_Enable; }

private:
    TEnum_Blink_Type fBlink_Type = TEnum_Blink_Type::blogt_None;
    bool fIs_Enable_Blink = false;
};
}  // namespace

void P_Install_Balloon_Hint(IBalloon_Hint* xcBalloon_Hint)
{
    gInstalled_Balloon_Hint = xcBalloon_Hint;
}

void P_Show_Balloon_Hint_For_Edit(QWidget* xcEdit, const QString& xcText, int xcMilliseconds)
{
    if (gInstalled_Balloon_Hint) {
        gInstalled_Balloon_Hint->P_Show_Balloon_Hint_For_Edit(xcEdit, xcText, xcMilliseconds);
    }
}

void P_Hide_Balloon_Hint()
{
    if (gInstalled_Balloon_Hint) {
        gInstalled_Balloon_Hint->P_Hide_Balloon_Hint();
    }
}

void P_Install_Stay_On_Top(IStay_On_Top* xcStay_On_Top)
{
    gInstalled_Stay_On_Top = xcStay_On_Top;
}

bool F_Is_Stay_on_The_Top(QWidget* xcForm)
{
    // No installed band and a form outside the band give the same answer, false.
    return gInstalled_Stay_On_Top && gInstalled_Stay_On_Top->F_Is_Stay_on_The_Top(xcForm);
}

void P_Set_Stay_on_The_Top(QWidget* xcForm, bool xcIs_On_Top)
{
    if (gInstalled_Stay_On_Top) {
        gInstalled_Stay_On_Top->P_Set_Stay_on_The_Top(xcForm, xcIs_On_Top);
    }
}

TRecord_File_Dialog F_File_Dialog_Record(QWidget* xcOwner, const QString& xcFilter,
                                         const QString& xcDefault_Extension)
{
    TRecord_File_Dialog dialog;
    dialog._Owner = xcOwner;
    dialog._Filter = xcFilter;
    dialog._Default_Extension = xcDefault_Extension;
    dialog._Is_Overwrite_Prompt = true;
    dialog._Is_Hide_ReadOnly = true;
    dialog._Is_Path_Must_Exist = true;
    dialog._Is_Sizable = true;
    return dialog;
}

QString F_Dialog_Default_Extension(const QString& xcDefault_Extension)
{
    // One "*" anywhere is enough: "*" and "*.jpg" both become empty, while "jpg" stays.
    return xcDefault_Extension.contains(QLatin1Char('*')) ? QString() : xcDefault_Extension;
}

void P_Install_File_Dialogs(IFile_Dialogs* xcFile_Dialogs)
{
    gInstalled_File_Dialogs = xcFile_Dialogs;
}

bool F_Execute_Open_Dialog(TRecord_File_Dialog& xvDialog)
{
    // Changes the caller's own record, even when no dialog is installed. Passing the record again
    // does no harm, since an emptied extension stays empty.
    xvDialog._Default_Extension = F_Dialog_Default_Extension(xvDialog._Default_Extension);
    return gInstalled_File_Dialogs && gInstalled_File_Dialogs->F_Execute_Open_Dialog(xvDialog);
}

bool F_Execute_Save_Dialog(TRecord_File_Dialog& xvDialog)
{
    xvDialog._Default_Extension = F_Dialog_Default_Extension(xvDialog._Default_Extension);
    return gInstalled_File_Dialogs && gInstalled_File_Dialogs->F_Execute_Save_Dialog(xvDialog);
}

void P_Install_Folder_Dialog(IFolder_Dialog* xcFolder_Dialog)
{
    gInstalled_Folder_Dialog = xcFolder_Dialog;
}

bool F_Execute_Folder_Dialog(TRecord_Folder_Dialog& xvDialog)
{
    return gInstalled_Folder_Dialog && gInstalled_Folder_Dialog->F_Execute_Folder_Dialog(xvDialog);
}

void P_Install_File_Inserter(IFile_Inserter* xcFile_Inserter)
{
    gInstalled_File_Inserter = xcFile_Inserter;
}

int F_Insert_Files_With_Report(const TRecord_Insert_Files& xcRecord)
{
    return gInstalled_File_Inserter ? gInstalled_File_Inserter->F_Insert_Files_With_Report(xcRecord) : 0;
}

// The state is read in the initializer list, before the body takes the form off the top; read
// later it would be false and the destructor could not restore it.
TStay_On_Top_Suspension::TStay_On_Top_Suspension(QWidget* xcForm)
    : fForm(xcForm), fIs_On_Top(xcForm && F_Is_Stay_on_The_Top(xcForm))
{
    if (fForm) {
        P_Set_Stay_on_The_Top(fForm, false);
        // Pending events are handled before the constructor returns, so other handlers may run at
        // this point.
        QCoreApplication::processEvents();
    }
}

TStay_On_Top_Suspension::~TStay_On_Top_Suspension()
{
    // Restores the noted state, so a form that was not on top stays off it. The form must outlive
    // this object, which holds a plain pointer.
    if (fForm) {
        P_Set_Stay_on_The_Top(fForm, fIs_On_Top);
    }
}

void P_Install_DateTime_Picker(IDateTime_Picker* xcPicker)
{
    gInstalled_DateTime_Picker = xcPicker;
}

bool F_Show_Select_DateTime(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                            TEnum_Type_of_Select_DateTime xcType_of_Select_DateTime, qint64 xcLimit_UnixTime)
{
    // False means either that the user cancelled or that no picker is installed; the caller cannot
    // tell which.
    return gInstalled_DateTime_Picker
           && gInstalled_DateTime_Picker->F_ShowModal(xcMother_Form, xcTitle, xcvnButton, xcType_of_Select_DateTime,
                                                      xcLimit_UnixTime);
}

void P_Install_Blink_Animator_Maker(IBlink_Animator_Maker* xcMaker)
{
    gInstalled_Blink_Animator_Maker = xcMaker;
}

std::unique_ptr<IBlink_Animator> F_New_Blink_Animator(QWidget* xcControl)
{
    // The choice is made once for each animator: one handed out before a maker is installed stays
    // still afterwards.
    if (gInstalled_Blink_Animator_Maker) {
        return gInstalled_Blink_Animator_Maker->F_New_Blink_Animator(xcControl);
    }
    // The fallback gives callers an object to hold their settings even without a maker.
    return std::make_unique<TStill_Blink_Animator>();
}
