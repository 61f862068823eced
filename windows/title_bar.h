#pragma once
// TvnTitleBar: the painted title bar that the skinned frame puts across the top of every window. It draws its
// sections (a left picture, a right picture and a stretched centre picture from the skin), the maximise, minimise
// and close buttons in three looks (normal, mouse over, pressed) and the caption centred on the bar, shortened
// with "..." when it does not fit between the left limit and the buttons.
//
// Mouse: a left press on no button of a form that is not maximised moves the form (TvnForm_Mover); a release on
// a button after a press on the bar clicks that button; a double click clicks the first visible Max button.
//
// The title pictures reach past the bar's ends by the overhang of the frame's border answer (see
// F_Title_Picture_Overhang), and 3 rows above its top: the frame paints those rows itself from the same pictures
// (P_Get_Title_Image), so the title looks continuous up to the window's edge.

#include "controls/control_events.h"
#include "core/enums.h"
#include "windows/title_bar_button.h"
#include "windows/title_bar_section.h"

#include <QColor>
#include <QImage>
#include <QVector>
#include <QWidget>

class TvnTitleBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TEnum_Program_Skin Program_Skin READ Program_Skin WRITE setProgram_Skin)

public:
    // Buttons Close, Max and Min; active; button interval 0; offsets 0; the white skin; "Tahoma" bold.
    explicit TvnTitleBar(QWidget* xcParent = nullptr);

    TEnum_Program_Skin Program_Skin() const { return fProgram_Skin; }
    // Rebuilds the sections from the skin (left, right and stretched centre picture), gives every button the
    // skin, takes the offsets, the border colour and the button strip's height from it, makes the caption black
    // for ps_White_Snow and white for any other skin, applies AutoSize and repaints.
    void setProgram_Skin(TEnum_Program_Skin xcSkin);

    bool AutoSize() const { return fIs_AutoSize; }
    // On: with a section, the height becomes the first section's picture height - 3; without one the flag is
    // cleared.
    void setAutoSize(bool xcValue);

    TvnTitleBar_Sections& Sections() { return fSections; }
    TvnTitleBar_Buttons& Buttons() { return fButtons; }

    int ButtonInterval() const { return fButton_Interval; }
    void setButtonInterval(int xcValue);
    const QString& Caption() const { return fCaption; }
    void setCaption(const QString& xcCaption);
    bool FormActive() const { return fIs_Active; }
    // An inactive bar draws its caption in Inactive_Caption_Color.
    void setFormActive(bool xcValue);
    int Left_Button_XOffset() const { return fLeft_Button_XOffset; }
    void setLeft_Button_XOffset(int xcValue);
    int Right_Button_XOffset() const { return fRight_Button_XOffset; }
    void setRight_Button_XOffset(int xcValue);
    const QColor& Inactive_Caption_Color() const { return fInactive_Caption_Color; }
    void setInactive_Caption_Color(const QColor& xcColor);
    // The caption's colour while the form is active.
    QColor F_Font_Color() const;
    // The skin's border colour.
    const QColor& aBorder_Color() const { return fBorder_Color; }

    // Asked before the Max or Min button acts; clearing the flag refuses the action.
    const TEvent_for_Var_Boolean& OnMaxClick() const { return fOn_Max_Button_Click; }
    void setOnMaxClick(TEvent_for_Var_Boolean xcEvent) { fOn_Max_Button_Click = std::move(xcEvent); }
    const TEvent_for_Var_Boolean& OnMinClick() const { return fOn_Min_Button_Click; }
    void setOnMinClick(TEvent_for_Var_Boolean xcEvent) { fOn_Min_Button_Click = std::move(xcEvent); }
    // Raised after every change of the bar's size.
    const TNotifyEvent& OnResize() const { return fOnResize; }
    void setOnResize(TNotifyEvent xcEvent) { fOnResize = std::move(xcEvent); }

    TEnum_Show_Button_Type aButton_Type() const { return fShow_Button_Type; }
    // Rebuilds the buttons in the skin: Close, then with sbt_All Max and Min after it.
    void P_Set_Button_Type(TEnum_Show_Button_Type xcValue);

    // The frame's border answer (its bottom system border - 1), which places the title pictures and buttons.
    int aBorder_Answer() const { return fBorder_Answer; }
    void P_Set_Border_Answer(int xcValue);

    // Run when the buttons are made and when the form's window state changes: the place where a Max button would
    // switch between the maximise and the restore look. It switches nothing: the Max button keeps the maximise
    // look in both states.
    void P_Process_Max_Button() {}
    // -1: the title image without background, -2: the title image over the form colour; another index with more
    // than two sections: that section's picture. The image is left as it is otherwise.
    void P_Get_Title_Image(int xcIndex, QImage& xvBitmap) const;
    // Whether the frame may paint its top border from the title pictures: exactly three sections with pictures
    // in sections 0 to 2, or exactly five with pictures in 0 to 4.
    bool F_Can_Paint() const;
    // Paints at once.
    void P_Force_Paint();

    // The buttons' rectangles in the bar, in collection order (empty for a button that is not drawn).
    QVector<QRect> F_Button_Rects() const;
    // The index of the button under the mouse (-1: none) and whether the left button is held on the bar.
    int aIn_Buttons() const { return fIn_Buttons; }
    bool aIs_MouseDown() const { return fIs_MouseDown; }
    // The form that the bar sits on; nullptr for a bar without parent.
    QWidget* F_Form() const;
    // The caption as it was last drawn.
    const QString& aDrawn_Caption() const { return fDrawn_Caption; }

protected:
    void paintEvent(QPaintEvent* xcEvent) override;
    void resizeEvent(QResizeEvent* xcEvent) override;
    void changeEvent(QEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;
    void leaveEvent(QEvent* xcEvent) override;

private:
    void P_Draw_Sections(QPainter& xvCanvas, const QSize& xcSize);
    void P_Draw_Buttons_n_Caption(QPainter& xvCanvas, const QSize& xcSize);
    // Remembers the mouse position and finds the button under it (none while the mouse is outside the bar).
    void P_Track_Mouse(const QPoint& xcPos, bool xcIs_Inside);
    int F_Button_At(const QPoint& xcPos) const;

    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
    TvnTitleBar_Sections fSections;
    TvnTitleBar_Buttons fButtons;
    bool fIs_AutoSize = false;
    int fButton_Interval = 0;
    QString fCaption;
    bool fIs_Active = true;
    int fLeft_Button_XOffset = 0;
    int fRight_Button_XOffset = 0;
    QColor fBorder_Color;
    QString fDrawing_Caption;
    QString fDrawn_Caption;
    QImage fBitmap;
    QImage fBitmap_2;
    QColor fForm_Color = Qt::black;
    QColor fInactive_Caption_Color;
    TEnum_Show_Button_Type fShow_Button_Type = TEnum_Show_Button_Type::sbt_All;
    bool fIs_MouseDown = false;
    int fIn_Buttons = -1;
    int fButton_Height = 0;
    int fButton_Top = -3;
    int fBorder_Answer = 0;
    QPoint fMouse_Pos;
    TEvent_for_Var_Boolean fOn_Min_Button_Click;
    TEvent_for_Var_Boolean fOn_Max_Button_Click;
    TNotifyEvent fOnResize;
};
