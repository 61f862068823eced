#pragma once
// TForm_Configuration: the modal dialog in which the user edits the program's settings, a tree-menu form whose
// pages (language, Escape key, sounds, scheduled close, backup, scheduled backup) are built after its first
// activation. Once a second the page that is shown gets its tick. Every close, by any button or key, first asks
// the pages whether the dialog may close; a page that refuses is shown. After OK the pages copy their values into
// the configuration records in a fixed order, the common record and then the basic record are written to the
// settings store, and then each page does its own work after the close (the event-sound rows are saved); Cancel
// writes nothing.

#include "services/shell_service_seams.h"
#include "windows/form_mother_menu_n_page_control.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TFrame_Mother_For_Conf;
class TvnTimer;

// One page of the dialog: the name of its tab sheet, how the page is made, and its place in the order in which OK
// applies the pages (lower first; equal places in building order).
struct TConfiguration_Page_Row
{
    QString _TabSheet_Name;
    std::function<TFrame_Mother_For_Conf*()> _Create;
    int _Apply_Order = 0;
};

// The program's pages in building order (language, Escape key, sounds, scheduled close, backup, scheduled backup);
// OK applies them in the order scheduled close, sounds, backup, scheduled backup, language, Escape key.
std::vector<TConfiguration_Page_Row> F_Configuration_Page_Rows();

class TForm_Configuration : public TForm_Mother_Menu_n_PageControl
{
    Q_OBJECT

public:
    // The dialog with those pages.
    explicit TForm_Configuration(std::vector<TConfiguration_Page_Row> xcPage_Rows = F_Configuration_Page_Rows(),
                                 QWidget* xcParent = nullptr);
    ~TForm_Configuration() override;

    // Size limits (450 x 450 at least, 450 high), the per-second timer, the title WD0094, the base set-up, and
    // the main window as mother.
    void FormCreate() override;

    // Creates the dialog with the program's pages, shows it modally over the mother on the named tab sheet or
    // component (neither: the page last selected), applies and writes the settings after OK, and frees it. True
    // when it closed with OK.
    static bool F_ShowModal(QWidget* xcMother_Form, const QString& xcsTabSheet_Name = QString(),
                            const QString& xcsComponent_Name = QString());
    // The same with a dialog made by the caller.
    static bool F_ShowModal(std::unique_ptr<TForm_Configuration> xcForm, QWidget* xcMother_Form,
                            const QString& xcsTabSheet_Name, const QString& xcsComponent_Name);

    // Opens this program's configuration store and closes it again: the place of settings of the program's own
    // beyond the two shared records.
    static void P_Load_Configuration();

    // The page on that tab sheet; nullptr before the pages are built or for none.
    TFrame_Mother_For_Conf* F_Page(const QString& xcsTabSheet_Name) const;
    // The tick: the page whose tab sheet is active shows its time.
    void P_on_Timer_Show_Time();
    // A refused close leaves Save usable for the next try.
    void PP_on_Click_Save() override;

protected:
    void PP_Prepare_Pages() override;
    // Every page (in the apply order) must agree before the form closes; the first that refuses is shown.
    bool FormCloseQuery() override;
    // After OK: the common record, then the basic record, into the settings store; then this program's own store.
    virtual void PP_Write_Configuration();
    // Run by F_ShowModal right after the dialog is made (FormCreate), before it is placed, shown and its pages are
    // built: a dialog of a program's own adds its pages here (P_Add_Page_Row) or sets itself up.
    // Nothing here.
    virtual void PP_Prepare_Configuration() {}
    // One more page, built after the others; only before the pages are built.
    void P_Add_Page_Row(TConfiguration_Page_Row xcPage_Row);

private:
    // The pages in the apply order.
    std::vector<TFrame_Mother_For_Conf*> F_Pages_In_Apply_Order() const;
    // After OK: every page into the records, then the records written.
    void P_Apply_Pages();
    // Always at the end: every page's own work after the close, then the timer removed.
    void P_Remove_Pages(bool xcIs_OK);

    std::vector<TConfiguration_Page_Row> fPage_Rows;
    struct TBuilt_Page
    {
        QString _TabSheet_Name;
        int _Apply_Order = 0;
        QPointer<TFrame_Mother_For_Conf> _Page;
    };
    std::vector<TBuilt_Page> fPages;
    std::unique_ptr<TvnTimer> fvnTimer;
};

// The dialog while it is shown; nullptr otherwise.
inline QPointer<TForm_Configuration> gForm_Configuration;

// Shows the configuration dialog modally over the mother form, on the named tab sheet (empty: the page last
// selected), then repaints the mother.
void P_Show_Configuration_Dialog(QWidget* xcMother_Form, const QString& xcTabSheet_Name = QString());

// The dialog's service for the data module: the store's load and whether the dialog is open.
IConfiguration_Dialog_Service* F_Configuration_Dialog_Service();
