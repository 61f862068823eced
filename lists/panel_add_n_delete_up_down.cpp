#include "lists/panel_add_n_delete_up_down.h"

#include "controls/button.h"
#include "controls/control_align.h"
#include "controls/image_list.h"

namespace {

constexpr int cButton_Size = 21;
constexpr int cButton_Step = 26;
constexpr int cStrip_Height = 104;

}  // namespace

TvnPanel_Add_n_Delete_Up_Down::TvnPanel_Add_n_Delete_Up_Down(QWidget* xcParent)
    : TvnPanel(xcParent)
{
}

TvnButton* TvnPanel_Add_n_Delete_Up_Down::avnButton_Add() const
{
    return fvnButton_Add;
}

TvnButton* TvnPanel_Add_n_Delete_Up_Down::avnButton_Delete() const
{
    return fvnButton_Delete;
}

TvnButton* TvnPanel_Add_n_Delete_Up_Down::avnButton_Up() const
{
    return fvnButton_Up;
}

TvnButton* TvnPanel_Add_n_Delete_Up_Down::avnButton_Down() const
{
    return fvnButton_Down;
}

void TvnPanel_Add_n_Delete_Up_Down::P_Prepare()
{
    int top = 0;
    for (QPointer<TvnButton>* button : {&fvnButton_Add, &fvnButton_Delete, &fvnButton_Up, &fvnButton_Down}) {
        *button = new TvnButton(this);
        (*button)->P_Set_Form(fForm);
        (*button)->P_Set_Images(F_vnImageList_Mother());
        (*button)->setGeometry(0, top, cButton_Size, cButton_Size);
        top += cButton_Step;
    }
    resize(cButton_Size, cStrip_Height);
    P_Set_Align(this, TAlign::alRight);
}
