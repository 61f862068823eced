#pragma once
// TvnButton_Font_Size: a button that lets the user choose a text size out of 9, 10, 12, 14 and 16 points from its
// menu and remembers the choice in the program's configuration under "_Font_Size_of_" and the key given to
// P_Prepare, as the name of the size value ("fs_9" to "fs_16").

#include "controls/button.h"
#include "controls/enumeration_chooser.h"
#include "core/enums.h"

class TvnButton_Font_Size : public TvnButton
{
    Q_OBJECT

public:
    // 45 wide.
    explicit TvnButton_Font_Size(QWidget* xcParent = nullptr);

    // The settings key ("_Font_Size_of_" + the prepared key).
    const QString& aConf_Key() const { return fConf_Key; }
    TEnum_Font_Size aFont_Size() const { return fFont_Size; }

    // Raised with the chosen size in points.
    const TEvent_For_Integer& aOn_Select() const { return fOn_Select; }
    void P_Set_On_Select(TEvent_For_Integer xcEvent) { fOn_Select = std::move(xcEvent); }

    // Sets the key, the title "폰트 크기", no caption, and the size menu with the shared images (image 30).
    void P_Prepare(const QString& xcConf_Key);
    // Applies the stored size (fs_9 when none or not a size name) as the prepared chooser's choice: it is written
    // back and reported.
    void P_Read_n_Set_Size();
    // The chooser's selection: stores the size, writes its name under the key and reports it in points (9 when
    // its text is not a number).
    void P_on_Select_Font_Size(int xcValue);

private:
    QString fConf_Key;
    TEnum_Font_Size fFont_Size = TEnum_Font_Size::fs_9;
    TEvent_For_Integer fOn_Select;
};
