#pragma once
// TvnBrowse: a labelled path field, a TvnEdit with a small "..." button 5 px to its right. The button opens the
// file dialog (aBrowse_Type bt_File_Open) or the folder dialog (bt_Folder_Open), fills the field with the chosen
// path (or only its file name, or only its extension) and remembers the folder for the next time. A right click
// on the button offers to show the file or folder in the file manager.
//
// While a dialog is open the main window leaves the stay-on-top band, and comes back to it afterwards.

#include "controls/control_hooks.h"
#include "controls/edit.h"

#include <QPointer>

class TvnBasic_Action;
class TvnButton;

class TvnBrowse : public TvnEdit
{
    Q_OBJECT

public:
    // 174 wide, the "..." button; the default folder is the root of the family's core folder (empty when the
    // registry names none).
    explicit TvnBrowse(QWidget* xcParent = nullptr);
    ~TvnBrowse() override;

    // Shows the path in the file manager; owned by the editor.
    TvnBasic_Action* Action_Open = nullptr;

    // The "..." button, owned by the editor.
    TvnButton* avnButton() const;
    // Reading gives the button's caption; writing only stores the text.
    QString avnButton_Caption() const;
    void P_Set_vnButton_Caption(const QString& xcCaption) { fvnButton_Caption = xcCaption; }
    // Where the dialogs open when the field names no existing file or folder.
    const QString& aDefault_Folder() const { return fInitialDir; }
    void P_Set_Default_Folder(const QString& xcFolder) { fInitialDir = xcFolder; }
    // The folder dialog; its title follows aLabel.
    TRecord_Folder_Dialog& avnBrowserDialog() { return fOpenDialog; }
    // The file dialog's filter: pairs of description and masks, each part followed by "|".
    const QString& aFilter() const { return fFilter; }
    void P_Set_Filter(const QString& xcFilter) { fFilter = xcFilter; }
    TEnum_Filter_Type aFilter_Type() const { return fFilter_Type; }
    // Stores the type and sets aFilter and aDefault_Extension to the type's (ft_Sound and ft_MP3_Converter also
    // the default folder).
    void P_Set_Filter_Type(TEnum_Filter_Type xcFilter_Type);
    // The file dialog's default extension ("*" for any: the dialog then appends none).
    const QString& aDefault_Extension() const { return fDefault_Extension; }
    void P_Set_Default_Extension(const QString& xcExtension) { fDefault_Extension = xcExtension; }
    // The file last chosen in the file dialog.
    const QString& aFile_Name() const { return fFile_Name; }
    // Fill only the file name with its extension.
    bool aIs_Just_Program_Name() const { return fIs_Just_Program_Name; }
    void P_Set_Is_Just_Program_Name(bool xcValue) { fIs_Just_Program_Name = xcValue; }
    // Fill only the extension with its dot.
    bool aIs_Just_Extension() const { return fIs_Just_Extension; }
    void P_Set_Is_Just_Extension(bool xcValue) { fIs_Just_Extension = xcValue; }
    // Raised with the chosen path after the field is filled.
    const TEvent_For_String& aOn_After_Fill() const { return fOn_After_Fill; }
    void P_Set_On_After_Fill(TEvent_For_String xcEvent) { fOn_After_Fill = std::move(xcEvent); }

    // The text without double quotes.
    QString aText() const;
    // The trimmed text; a text that is not empty becomes the hint, an empty one removes it.
    void P_Set_Text(const QString& xcValue) override;
    // The text with one trailing "/" (empty stays empty); writing adds one.
    QString aPath() const;
    void P_Set_Path(const QString& xcPath);

    // The editor, its label and its button; a button that is shown gets the button style again. (The button
    // follows the editor's parent, place, visibility and enabled state by itself.)
    void P_Set_Is_Visible(bool xcValue) override;
    // The label, and the folder dialog's title.
    void P_Set_Label(const QString& xcValue) override;
    virtual void P_Set_Focus();

    // The button's handlers: the dialog of the browse type, and the right-click menu.
    void P_on_Click_Browse(QObject* xcSender);
    void P_on_Popup_For_Open(QObject* xcSender);
    void P_on_Action_Open(QObject* xcSender);

protected:
    bool event(QEvent* xcEvent) override;
    // The button takes the editor's parent, visibility and enabled state, then its place; an editor with more
    // buttons adds its own.
    virtual void P_Follow_Editor();
    // The button's place right of the editor, after every move and resize of the editor.
    virtual void P_Place_Button();
    // Gives a button of the editor the editor's parent and visibility, and the enabled state.
    void P_Follow_Editor_With(QWidget* xcButton, bool xcIs_Enabled) const;

private:
    void P_Create_Button();
    void P_Browse_File();
    void P_Browse_Folder();
    // Writes the chosen path, or only its file name or extension.
    void P_Fill(const QString& xcPath);

    QPointer<TvnButton> fvnButton;
    QString fvnButton_Caption;
    QString fInitialDir;
    TRecord_Folder_Dialog fOpenDialog;
    QString fFilter;
    TEnum_Filter_Type fFilter_Type = TEnum_Filter_Type::ft_Text;
    QString fDefault_Extension;
    QString fFile_Name;
    bool fIs_Just_Program_Name = false;
    bool fIs_Just_Extension = false;
    TEvent_For_String fOn_After_Fill;
};
