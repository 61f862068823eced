#pragma once
// TForm_About: the small modal window over a mother window that tells what the program is: its name, version date,
// code name, distribution terms and category from the family program catalog, and the maker's notice. Its two
// buttons open the maker's home page and start an e-mail to the maker; neither closes the box. It closes itself
// 20 seconds after it is shown, counting down in its title bar.

#include "windows/form_mother.h"
#include <QPointer>

#include <QStringList>

class TData_Velnor;
class TvnLogo_Banner;
class TvnMemo;

class TForm_About : public TForm_Mother
{
    Q_OBJECT

public:
    // The seconds after which the box closes itself.
    static constexpr quint16 cAuto_Close_Seconds = 20;

    // A tool window that stays on top: the logo banner along the top and the memo under it.
    explicit TForm_About(QWidget* xcParent = nullptr);

    TvnLogo_Banner* vnLogo_Banner_Main = nullptr;
    TvnMemo* vnMemo_Main = nullptr;

    // Size limits (at least 330 x 240, 240 high), the base set-up, no scroll bars on the memo.
    void FormCreate() override;

    // Shows the box over the mother form with this program's catalog entry, and frees it afterwards (also after
    // an error). True when it closed with OK.
    static bool F_ShowModal(QWidget* xcMother_Form);

    // The lines of the text, each a word, " : " and a value: the program name, the version date of the build
    // stamp, the code name, the distribution terms (free ones only), the category without its "vpt_", then the
    // maker's notice. Without a catalog entry the entry's lines stay empty.
    static QStringList F_Lines_For_Message(const TData_Velnor* xcEntry);

protected:
    // The lines into the memo, and the count-down to the automatic close.
    void PP_Delay_Execute() override;

private:
    // The home-page button and the e-mail button of the bottom row.
    void P_Prepare_Buttons();

    QStringList fsList_For_Message;
};

// The open about box; nullptr otherwise.
inline QPointer<TForm_About> gForm_About;
