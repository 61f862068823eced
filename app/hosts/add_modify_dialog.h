#pragma once
// TForm_Add_o_Modify: the small modal dialog in which the user enters a new hosts entry or changes one: an IPv4
// address in four parts and a domain. OK stores the entry at once (a new row at the top of the list and in the
// table, or an update by its unique id) and rewrites the hosts file.

#include "windows/form_mother.h"

#include <QPointer>

class TData_Host_Manager;
class TvnEdit;
class TvnHost_Manager_ObjectList;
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

    // Shows the dialog over the mother for the entry; on OK stores it through the hosts list and rewrites the
    // hosts file. A new entry (em_Insert) belongs to the dialog until it is stored, and is freed when it is not.
    // True when the user confirmed.
    static bool F_ShowModal(QWidget* xcMother_Form, TvnHost_Manager_ObjectList* xcObject,
                            TData_Host_Manager* xvData, TEnum_Edit_Mode xcEdit_Mode);

    // Focuses Save (so that the domain edit and the IP parts finish their input), then accepts only when every IP
    // part is empty or at most 255 and the input check passes.
    void PP_on_Click_Save() override;

protected:
    // The entry's values into the fields, the domain edit's title and type, the focus on the first IP part.
    void PP_Delay_Execute() override;

private:
    // False, with the check's message naming the IP and the focus on the part, when a part is above 255.
    bool F_Is_IP_In_Range();

    TData_Host_Manager* fData = nullptr;
};

// The dialog while it is shown; nullptr otherwise.
inline QPointer<TForm_Add_o_Modify> gForm_Add_o_Modify;
