#pragma once
// TvnPanel: the plain container of the framework's forms (base of the speed-button strip, the panel view, the IP
// entry panel and the button panels), with padding presets by panel type.

#include "core/enums.h"

#include <QFrame>
#include <QPointer>

class TvnPanel : public QFrame
{
    Q_OBJECT

public:
    // 200 x 200, no frame, the parent's background.
    explicit TvnPanel(QWidget* xcParent = nullptr);

    // The form the panel sits on (see form_access.h).
    QWidget* aForm() const;

    QString aName() const;
    // The naming rule of component_identity.h.
    void P_Set_Name(const QString& xcValue);

    TEnum_Panel_Type aPanel_Type() const { return fPanel_Type; }
    // Stores the type, aligns the panel to the client area when it has no alignment yet, and sets the padding:
    // pt_Normal none; pt_Border 5 all round; pt_Border_Top5 5 at the top; pt_Left_Border5 5 on the left;
    // pt_Vertical_Border 5 left and right; pt_Border_Without_Top 5 left, right and bottom.
    void P_Set_Panel_Type(TEnum_Panel_Type xcPanel_Type);

private:
    TEnum_Panel_Type fPanel_Type = TEnum_Panel_Type::pt_Normal;
};
