#pragma once
// TForm_Add_o_Modify: the small modal dialog in which the user enters a new hosts entry or changes one: an IPv4
// address in four parts and a domain. It only gives the confirmed values back: the hosts list stores them.

#include "core/host_types.h"
#include "windows/form_mother.h"

#include <QPointer>
#include <optional>

class TvnEdit;
class TvnPanel_IP;

class TForm_Add_o_Modify : public TForm_Mother_GroupBox
{
    Q_OBJECT

public:
    explicit TForm_Add_o_Modify(QWidget* xcParent = nullptr);

    TvnPanel_IP* vnPanel_IP_1 = nullptr;
    TvnEdit* vnEdit_Domain = nullptr;

    // Size limits (at least 200 x 170, 170 high), the base set-up, the body above the button row.
    void FormCreate() override;

    // Shows the dialog over the mother, in em_Modify with the entry's values in its fields. The values the user
    // confirmed (the IP as its four parts read, the domain as its edit made it); nothing when the dialog was
    // cancelled or closed.
    static std::optional<TRecord_Host_Entry_Values> F_ShowModal(QWidget* xcMother_Form, TEnum_Edit_Mode xcEdit_Mode,
                                                                const TRecord_Host_Entry_Values& xcShown = {});

    // Focuses Save (so that the domain edit and the IP parts finish their input), then accepts only when each of
    // the four IP parts holds a number of 0 to 255, the input check passes and the entry may become a line of the
    // hosts file (hosts_entry_rule.h).
    void PP_on_Click_Save() override;

protected:
    // The entry's values into the fields, the domain edit's title and type, the focus on the first IP part.
    void PP_Delay_Execute() override;

private:
    // False, with the check's message naming the IP and the focus on the part, when a part is empty or is not a
    // number of 0 to 255: only a whole address reaches the hosts file.
    bool F_Is_IP_Whole();
    // False, with a message saying in words why and the focus on the domain edit, when the domain as the hosts file
    // would hold it fails the hosts file's rule (a blank, "#", a tab or a line break would make the resolver map
    // names that the list does not show).
    bool F_Is_Domain_Allowed();
    // Shows the input check's message for the control, listed under the caption, with the reason (when given) below
    // its first line, and focuses the control.
    void P_Show_Invalid(QWidget* xcControl, const QString& xcCaption, const QString& xcReason = QString());

    // The entry's values shown in em_Modify.
    TRecord_Host_Entry_Values fShown;
};

// The dialog while it is shown; nullptr otherwise.
inline QPointer<TForm_Add_o_Modify> gForm_Add_o_Modify;
