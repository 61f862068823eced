#pragma once
// TvnPanel_Add_n_Delete_Up_Down: the narrow strip beside a panel view with four picture buttons, one above the
// other: Add, Delete, Up and Down. The panel view binds them to its actions.

#include "controls/panel.h"

#include <QPointer>

class TvnButton;

class TvnPanel_Add_n_Delete_Up_Down : public TvnPanel
{
    Q_OBJECT

public:
    explicit TvnPanel_Add_n_Delete_Up_Down(QWidget* xcParent = nullptr);

    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    TvnButton* avnButton_Add() const;
    TvnButton* avnButton_Delete() const;
    TvnButton* avnButton_Up() const;
    TvnButton* avnButton_Down() const;

    // Four 21 x 21 picture buttons at the left edge, 26 pixels apart, with the shared images and their hints; the
    // strip 21 wide, 104 high and aligned to the right.
    void P_Prepare();

private:
    QPointer<QWidget> fForm;
    QPointer<TvnButton> fvnButton_Add;
    QPointer<TvnButton> fvnButton_Delete;
    QPointer<TvnButton> fvnButton_Up;
    QPointer<TvnButton> fvnButton_Down;
};
