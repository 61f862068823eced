#pragma once
// TvnEdit: the single-line text field of every form. It carries a caption label above itself (the labelled-control
// pattern), filters keys by its edit type while the user types and normalises or checks the text when the user
// leaves it, shows a grey comment text while it is empty, forwards Enter and Ctrl+S to a bound button, and copies
// or pastes on a Ctrl+click.
//
// Edit types (what is accepted while typing; what happens on leaving):
//   et_Number                       digits and Backspace
//   et_Number_n_Point               digits, "." and Backspace; a second "." is refused
//   et_Number_n_Hyphone, et_Korean_SSN   digits, "-" and Backspace
//   et_English_n_Number_n_UnderBar  digits, A to Z, a to z, "_" and Backspace
//   et_Email, et_SIP                an address that fails the e-mail check shows a balloon hint
//   et_Homepage, et_FTP_n_FTPS      normalised to http(s):// or ftp(s):// (the secure scheme kept)
//   et_FTP, et_FTPS, et_HTTP, et_HTTPS   normalised to that scheme
//   et_Normal, et_Password          nothing (the password shows "*")
// A refused character is dropped; every other character, control characters included (Ctrl+V, Enter, ...), is
// refused by the filtering types. Keys that give no character (arrows, Delete, Home, ...) always pass.
// The key lists (asList_For_UnPermit_Key, asList_For_Permit_Key) act while the edit has the focus.

#include "controls/control_events.h"
#include "controls/labelled_control.h"
#include "controls/text_input.h"
#include "core/enums.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

VN_ENUM(TEnum_Browse_Type, bt_None, bt_File_Open, bt_File_Save, bt_Folder_Open, bt_Folder_Save)
VN_ENUM(TEnum_Label_Align, la_Top, la_Left)

// A list whose selection the arrow keys of an edit move (the list view): Up and Page Up go to the row before,
// Down and Page Down to the next.
class IRow_Mover
{
public:
    virtual ~IRow_Mover() = default;
    virtual void P_Before() = 0;
    virtual void P_Next() = 0;
};

class TvnEdit : public TvnLabelled<QLineEdit>, public TvnText_Input
{
    Q_OBJECT

public:
    // 200 wide; runs P_Init.
    explicit TvnEdit(QWidget* xcParent = nullptr);
    ~TvnEdit() override;

    // Creates the caption label when there is none yet and applies the style (P_Set_Style). Calling it again
    // re-applies the style and sets the edit type field back to et_Normal and the input mode to ime_None without
    // the edit type's setter.
    void P_Init();
    // The look of P_Set_Normal_Colors, the parent's font (copied once, not followed afterwards), et_Normal, ime_None.
    void P_Set_Style();
    // White in every state with the borders of editor_styles.h.
    void P_Set_Normal_Colors();

    // The form the edit sits on: the one set with P_Set_Form, else the window it is in (see form_access.h).
    QWidget* aForm() const;
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    TEnum_Edit_Type aEdit_Type() const { return fEdit_Type; }
    // Nothing when the value is the current one. Otherwise the echo becomes "*" for et_Password and normal for the
    // other types, and the key filter is on exactly for the filtering types (a later switch undoes the former).
    void P_Set_Edit_Type(TEnum_Edit_Type xcEdit_Type);

    // Stored only: the comment text works whenever it is not empty.
    void P_Set_Is_Use_Comment_Text(bool xcValue) { fIs_Use_Comment_Text = xcValue; }
    // Shows the comment text in grey in place of any text, as the hint too; OnChange is not raised for it.
    void P_Set_Comment_Text(const QString& xcComment_Text);

    // Raised last when the user leaves the edit.
    const TEvent_For_None& aOn_Exit() const { return fOn_Exit; }
    void P_Set_On_Exit(TEvent_For_None xcEvent) { fOn_Exit = std::move(xcEvent); }

    TEnum_Browse_Type aBrowse_Type() const { return fBrowse_Type; }
    void P_Set_Browse_Type(TEnum_Browse_Type xcBrowse_Type) { fBrowse_Type = xcBrowse_Type; }

    // Stored only: the label is always placed above.
    TEnum_Label_Align aLabel_Align() const { return fLabel_Align; }
    void P_Set_Label_Align(TEnum_Label_Align xcLabel_Align) { fLabel_Align = xcLabel_Align; }

    bool aIs_Not_Affect_Enable() const { return fIs_Not_Affect_Enable; }
    // Stores the value and enables the edit when it is false, disables it when true.
    void P_Set_Is_Not_Affect_Enable(bool xcValue);

    // Sets the Enter target (aWinControl_For_Enter_Event). Enter clicks the target (an IEnter_Target, the typed
    // button) and goes no further; with aIs_Use_Control_Save_Key, Ctrl+S clicks it too. The hint becomes the word
    // "WD1025".
    void P_Assign_Enter_Event(QWidget* xcControl);

    // Stored only.
    bool aIs_Permit_Space() const { return fIs_Permit_Space; }
    void P_Set_Is_Permit_Space(bool xcValue) { fIs_Permit_Space = xcValue; }

    // The maximum text length; 0 means no limit.
    int aMax_Length() const { return fMax_Length; }
    void P_Set_Max_Length(int xcMax_Length);

    // Moved by the arrow keys while the edit has the focus (with an Enter target and the Ctrl+S key in use).
    IRow_Mover* avnListView_For_Move() const { return fvnListView_For_Move; }
    void P_Set_vnListView_For_Move(IRow_Mover* xcListView) { fvnListView_For_Move = xcListView; }

    // The trimmed text; empty while the comment text shows. For et_Number, et_Number_n_Hyphone and et_Korean_SSN
    // every "--" reads as "-" (one pass) and one leading and one trailing "-" are dropped.
    QString aText() const;
    // Sets the trimmed value as the text.
    virtual void P_Set_Text(const QString& xcValue);

    // The trimmed text as a web address with http:// (https:// kept); writing sets the text unchanged.
    QString aHomepage() const;
    void P_Set_Homepage(const QString& xcValue) { setText(xcValue); }

    // The edit's own visibility; shown or hidden with its label.
    bool aIs_Visible() const { return !isHidden(); }
    virtual void P_Set_Is_Visible(bool xcValue);
    // Enabled or disabled with its label.
    virtual void P_Set_Enabled(bool xcValue);

    // Whether the text differs from the comment text.
    bool aIs_Modified() const { return text() != fComment_Text; }
    // The file name of the text without folder and extension.
    QString aPure_File_Name() const;

    // Raised with the edit whenever its text changes.
    const TNotifyEvent& OnChange() const { return fOnChange; }
    void setOnChange(TNotifyEvent xcEvent) { fOnChange = std::move(xcEvent); }

    // Shows the comment text in grey (unless it already shows), or clears the text when there is none.
    void P_Clear();
    // Whether the text names an existing file (bt_File_Open, bt_File_Save) or folder (bt_Folder_Open,
    // bt_Folder_Save); false for bt_None.
    bool F_Verify_Value() const;
    // Trims the text in place (the password echo kept) and returns it.
    QString F_Verify_Text();
    bool F_Is_Valid_Email() const;
    // The text without "-" and blanks.
    QString F_Phone() const;
    // Selects the whole text and takes the focus.
    void P_Select_All_n_Focus();

    // The edit's handlers, run by its focus, key and mouse events.
    void P_on_Enter();
    void P_on_Exit();
    // The filter of the edit type: a refused character becomes the null character.
    void P_on_KeyPress_For_Edit_Type(QChar& xvKey);
    // Enter clicks the Enter target; otherwise the key lists, then the edit type's filter.
    void P_on_KeyPress_For_Enter(QChar& xvKey);
    // Ctrl+S clicks the Enter target; without Ctrl the arrow and page keys move avnListView_For_Move.
    void P_on_KeyDown_For_Save_Key(int xcKey, Qt::KeyboardModifiers xcModifiers);
    void P_on_MouseDown_For_Clipboard(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers);

protected:
    // A new name clears the text, then becomes aLabel.
    void P_Apply_Name(const QString& xcName) override;
    void focusInEvent(QFocusEvent* xcEvent) override;
    void focusOutEvent(QFocusEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void changeEvent(QEvent* xcEvent) override;

private:
    using TKey_Press_Handler = void (TvnEdit::*)(QChar& xvKey);

    bool F_Is_Showing_Comment() const;
    void P_Show_Comment_Text();
    // Grey while the comment text shows, black otherwise.
    void P_Update_Font_Color();
    void P_Apply_Style_Sheet();
    // The rule of the edit type on leaving.
    void P_Apply_Edit_Type_On_Exit();
    // Replaces the user's text by its normalised form; the comment text is left alone.
    void P_Normalize_Text(const QString& xcNormalized);

    QPointer<QWidget> fForm;
    TEnum_Edit_Type fEdit_Type = TEnum_Edit_Type::et_Normal;
    TEvent_For_None fOn_Exit;
    TEnum_Browse_Type fBrowse_Type = TEnum_Browse_Type::bt_None;
    TEnum_Label_Align fLabel_Align = TEnum_Label_Align::la_Top;
    bool fIs_Not_Affect_Enable = false;
    bool fIs_Permit_Space = false;
    int fMax_Length = 0;
    IRow_Mover* fvnListView_For_Move = nullptr;
    TNotifyEvent fOnChange;

    // The handlers in use, switched as the original swapped its event handlers.
    TKey_Press_Handler fKey_Press_Handler = nullptr;
    bool fIs_Save_Key_Handler_On = false;
    bool fIs_Key_Preview_Switched_Off = false;
    bool fIs_Change_Parked = false;
    bool fIs_Grey = false;
    // Between entering and leaving (the focus may go to another window or a popup meanwhile).
    bool fIs_Entered = false;
};

// The edit's text without leading and trailing blanks.
QString F_Get_Trimmed_Text(const QLineEdit* xcEdit);
