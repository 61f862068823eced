#pragma once
// TvnRadioGroup: the radio group of the forms (the language page of the configuration dialog lists the languages
// in one).

#include "controls/radio_group_basic.h"

class TvnRadioGroup : public TvnRadioGroup_Basic
{
    Q_OBJECT

public:
    // 200 x 200, black font.
    explicit TvnRadioGroup(QWidget* xcParent = nullptr);

    // The form the group sits on (see form_access.h).
    QWidget* aForm() const;

    QString aName() const;
    // The border colour becomes 14144981; a name that is set also becomes the caption, and the group is named by
    // the naming rule of component_identity.h.
    void P_Set_Name(const QString& xcValue);

    const QString& aTitle() const { return fTitle; }
    // Stores the title, makes it the caption and repaints.
    void P_Set_Title(const QString& xcTitle);

    // Accepted and ignored: the frame keeps its own border type.
    TEnum_Border_Type aBorder_Type() const { return fBorder_Type; }
    void P_Set_Border_Type(TEnum_Border_Type xcBorder_Type) { fBorder_Type = xcBorder_Type; }

    int aColumns() const { return Columns(); }
    void P_Set_Columns(int xcColumns) { setColumns(xcColumns); }

    // The number of items.
    int aCount() const { return static_cast<int>(Items().size()); }

    // Appends an item; gives its index.
    int F_Add(const QString& xcText);
    void P_Clear();
    // Removes the item; an index out of range is ignored.
    void P_Delete(int xcIndex);
    // Height := items x 21 + 18.
    void P_Resize();
    // Selects the first item whose text equals the key exactly (letter case included) and gives its index; -1 and
    // no change when none does.
    int F_Search_n_Select(const QString& xcKey);

private:
    TEnum_Border_Type fBorder_Type = TEnum_Border_Type::bt_Normal;
    QString fTitle;
};
