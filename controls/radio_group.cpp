/*
 * Adds a name, a title and item editing by text to the basic radio group. The item list of the
 * base class is the only store: each edit copies it, changes the copy and hands it back whole
 * through setItems, and the count is read from it.
 */
#include "controls/radio_group.h"

#include "controls/component_identity.h"
#include "controls/form_access.h"

namespace {

constexpr TColor cNamed_Border_Color = 14144981;
constexpr int cItem_Height = 21;
constexpr int cFrame_Height = 18;

}  // namespace

TvnRadioGroup::TvnRadioGroup(QWidget* xcParent)
    : TvnRadioGroup_Basic(xcParent)
{
    resize(200, 200);
    setFontColor(clBlack);
}

QWidget* TvnRadioGroup::aForm() const
{
    return F_Form_Of(this);
}

QString TvnRadioGroup::aName() const
{
    return F_Component_Name(this);
}

void TvnRadioGroup::P_Set_Name(const QString& xcValue)
{
    // The border colour changes even when the name is not set; the caption follows only a name
    // that was.
    setBorder_Color(cNamed_Border_Color);
    if (F_Set_Component_Name(this, xcValue)) {
        setCaption(xcValue.trimmed());
    }
}

void TvnRadioGroup::P_Set_Title(const QString& xcTitle)
{
    setCaption(xcTitle);
    fTitle = xcTitle;
    update();
}

int TvnRadioGroup::F_Add(const QString& xcText)
{
    QStringList items = Items();
    items.append(xcText);
    setItems(items);
    return aCount() - 1;
}

void TvnRadioGroup::P_Clear()
{
    setItems(QStringList());
}

void TvnRadioGroup::P_Delete(int xcIndex)
{
    if (xcIndex < 0 || xcIndex >= aCount()) {
        return;
    }
    QStringList items = Items();
    items.removeAt(xcIndex);
    setItems(items);
}

void TvnRadioGroup::P_Resize()
{
    // The width stays; 5 items give a height of 5 x 21 + 18 = 123. Nothing here calls it after an
    // edit.
    resize(width(), aCount() * cItem_Height + cFrame_Height);
}

int TvnRadioGroup::F_Search_n_Select(const QString& xcKey)
{
    const int index = static_cast<int>(Items().indexOf(xcKey));
    if (index >= 0) {
        setItemIndex(index);
    }
    return index;
}
