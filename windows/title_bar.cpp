/*
 * Paints a skinned title bar with its caption and buttons, and turns mouse input into button
 * clicks or a move of the form. setProgram_Skin loads the section pictures and button measures
 * that painting depends on. A paint runs in two stages on an offscreen image: the sections first,
 * which may also fix the caption text, then the buttons and the caption on top. Mouse handlers
 * share fIn_Buttons and fIs_MouseDown with the painting, so hover and pressed pictures follow from
 * P_Track_Mouse and its repaint.
 */
#include "windows/title_bar.h"

#include "windows/title_bar_accessible.h"

#include "controls/vcl_colors.h"
#include "core/error_boundary.h"
#include "core/skin_tables.h"
#include "windows/form_frame_mover.h"
#include "windows/title_bar_geometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The title pictures stand 3 rows above the bar: the frame paints those rows.
constexpr int cTitle_Picture_Top = -3;

}  // namespace

TvnTitleBar::TvnTitleBar(QWidget* xcParent)
    : QWidget(xcParent), fSections(this), fButtons(this),
      fInactive_Caption_Color(F_Color_From_BGR(clInactiveCaption))
{
    P_Install_Title_Bar_Accessible();
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends move events just while a button is held, and the hover pictures
    // would not appear.
    setMouseTracking(true);
    QFont bar_font(QStringLiteral("Tahoma"), 8);
    bar_font.setBold(true);
    setFont(bar_font);
    // The buttons have to exist before setProgram_Skin below, which hands the skin to those
    // already in the list.
    fButtons.Add(TEnum_TitleBar_Button_Type::tbt_Close);
    fButtons.Add(TEnum_TitleBar_Button_Type::tbt_Max);
    fButtons.Add(TEnum_TitleBar_Button_Type::tbt_Min);
    setProgram_Skin(TEnum_Program_Skin::ps_White_Snow);
}

void TvnTitleBar::setProgram_Skin(TEnum_Program_Skin xcSkin)
{
    fProgram_Skin = xcSkin;
    fSections.Clear();
    QImage picture;
    // The left section comes first because setAutoSize takes the bar's height from section 0.
    TvnTitleBar_Section* left = fSections.Add();
    P_Load_Skin_Bitmap(xcSkin, cSkin_Item_Title_Left, &picture);
    left->setPicture(picture);
    TvnTitleBar_Section* right = fSections.Add();
    P_Load_Skin_Bitmap(xcSkin, cSkin_Item_Title_Right, &picture);
    right->setPicture(picture);
    right->setAlign(TvnTitleBar_Button_Align::tba_Right);
    TvnTitleBar_Section* centre = fSections.Add();
    P_Load_Skin_Bitmap(xcSkin, cSkin_Item_Title_Center, &picture);
    centre->setPicture(picture);
    centre->setAutoSize(false);
    centre->setAlign(TvnTitleBar_Button_Align::tba_Client);

    // The skin's offsets replace values given earlier through setLeft_Button_XOffset and
    // setRight_Button_XOffset.
    fLeft_Button_XOffset = F_Skin_Value(xcSkin, cSkin_Item_Left_Button_XOffset);
    fRight_Button_XOffset = F_Skin_Value(xcSkin, cSkin_Item_Right_Button_XOffset);
    fBorder_Color = F_Skin_Color(xcSkin, cSkin_Item_Border_Color);
    QImage strip;
    P_Load_Skin_Bitmap(xcSkin, cSkin_Item_Title_Buttons, &strip);
    fButton_Height = strip.height();
    fButton_Top = cTitle_Picture_Top;
    for (int index = 0; index < fButtons.Count(); ++index) {
        fButtons.Items(index)->setProgram_Skin(xcSkin);
    }
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, xcSkin == TEnum_Program_Skin::ps_White_Snow ? Qt::black : Qt::white);
    setPalette(colours);
    // Applied again so that the height follows the new skin's picture.
    setAutoSize(fIs_AutoSize);
    update();
}

void TvnTitleBar::setAutoSize(bool xcValue)
{
    fIs_AutoSize = xcValue && fSections.Count() > 0;
    if (fIs_AutoSize) {
        // The picture's top 3 rows lie above the bar, so a 29-row picture gives a height of 26.
        resize(width(), fSections.Items(0)->Picture().height() + cTitle_Picture_Top);
    }
}

void TvnTitleBar::setButtonInterval(int xcValue)
{
    fButton_Interval = xcValue;
    update();
}

void TvnTitleBar::setCaption(const QString& xcCaption)
{
    fCaption = xcCaption;
    update();
}

void TvnTitleBar::setFormActive(bool xcValue)
{
    fIs_Active = xcValue;
    update();
}

void TvnTitleBar::setLeft_Button_XOffset(int xcValue)
{
    fLeft_Button_XOffset = xcValue;
    update();
}

void TvnTitleBar::setRight_Button_XOffset(int xcValue)
{
    fRight_Button_XOffset = xcValue;
    update();
}

void TvnTitleBar::setInactive_Caption_Color(const QColor& xcColor)
{
    fInactive_Caption_Color = xcColor;
    update();
}

QColor TvnTitleBar::F_Font_Color() const
{
    return palette().color(QPalette::WindowText);
}

void TvnTitleBar::P_Set_Button_Type(TEnum_Show_Button_Type xcValue)
{
    // The list is rebuilt from nothing, so the new buttons are given the current skin here, as
    // setProgram_Skin does for those it finds.
    fShow_Button_Type = xcValue;
    fButtons.Clear();
    fButtons.Add(TEnum_TitleBar_Button_Type::tbt_Close)->setProgram_Skin(fProgram_Skin);
    if (xcValue == TEnum_Show_Button_Type::sbt_All) {
        fButtons.Add(TEnum_TitleBar_Button_Type::tbt_Max)->setProgram_Skin(fProgram_Skin);
        fButtons.Add(TEnum_TitleBar_Button_Type::tbt_Min)->setProgram_Skin(fProgram_Skin);
        P_Process_Max_Button();
    }
    // The old index may point past the end of the new list; the next mouse event finds the button
    // again.
    fIn_Buttons = -1;
}

void TvnTitleBar::P_Set_Border_Answer(int xcValue)
{
    fBorder_Answer = xcValue;
    update();
}

void TvnTitleBar::P_Get_Title_Image(int xcIndex, QImage& xvBitmap) const
{
    // -1 gives the title image with its transparent parts, -2 the same image over the form colour,
    // both as the last P_Draw_Sections left them. From 0 on it is a section's own picture,
    // provided there are at least 3 sections. Another index leaves xvBitmap untouched.
    if (xcIndex == -1) {
        xvBitmap = fBitmap;
    } else if (xcIndex == -2) {
        xvBitmap = fBitmap_2;
    } else if (fSections.Count() > 2 && xcIndex >= 0 && xcIndex < fSections.Count()) {
        xvBitmap = fSections.Items(xcIndex)->Picture();
    }
}

bool TvnTitleBar::F_Can_Paint() const
{
    const int count = fSections.Count();
    if (count != 3 && count != 5) {
        return false;
    }
    for (int index = 0; index < count; ++index) {
        if (fSections.Items(index)->Picture().isNull()) {
            return false;
        }
    }
    return true;
}

void TvnTitleBar::P_Force_Paint()
{
    repaint();
}

QVector<QRect> TvnTitleBar::F_Button_Rects() const
{
    // One slot per button, drawn or not, because callers use a rectangle's position as the
    // button's index. Painting and hit testing both come through here, so a click lands where the
    // picture stands.
    QVector<TRecord_TitleBar_Button_Slot> button_slots;
    for (int index = 0; index < fButtons.Count(); ++index) {
        const TvnTitleBar_Button* button = fButtons.Items(index);
        button_slots.append({button->F_Is_Drawn(), button->ButtonType() == TEnum_TitleBar_Button_Type::tbt_Close,
                      button->Picture_Normal().size()});
    }
    return F_TitleBar_Button_Rects(
        {width(), fBorder_Answer, fRight_Button_XOffset, fButton_Interval, fButton_Top}, button_slots);
}

QWidget* TvnTitleBar::F_Form() const
{
    // For a bar without a parent, window() would return the bar itself, and a press would then
    // move it as if it were the form.
    return parentWidget() != nullptr ? window() : nullptr;
}

void TvnTitleBar::paintEvent(QPaintEvent*)
{
    QImage work(size(), QImage::Format_ARGB32_Premultiplied);
    // An empty size gives a null image, on which a QPainter cannot work.
    if (work.isNull()) {
        return;
    }
    work.fill(Qt::transparent);
    {
        QPainter canvas(&work);
        canvas.setFont(font());
        // This has to run first: it sets fDrawing_Caption, which the next call reads, and its
        // pictures would cover the buttons.
        P_Draw_Sections(canvas, work.size());
        P_Draw_Buttons_n_Caption(canvas, work.size());
    }
    QPainter(this).drawImage(0, 0, work);
}

void TvnTitleBar::P_Draw_Sections(QPainter& xvCanvas, const QSize& xcSize)
{
    const int overhang = F_Title_Picture_Overhang(fBorder_Answer);
    int total_button_width = 0;
    for (int index = 0; index < fButtons.Count(); ++index) {
        total_button_width += fButtons.Items(index)->Picture_Normal().width() + fButton_Interval;
    }
    // Wider than the bar by the overhang on both sides and 3 rows higher: a 400 x 26 bar with an
    // overhang of 4 gives 408 x 29. The shift in draw maps the point (-4, -3) of the bar to (0, 0)
    // here.
    fBitmap = QImage(QSize(std::max(1, xcSize.width() + 2 * overhang), xcSize.height() - cTitle_Picture_Top),
                     QImage::Format_ARGB32_Premultiplied);
    fBitmap.fill(Qt::transparent);
    QPainter title(&fBitmap);
    // Draws a picture into the bar and into the title image, which starts the overhang further left and 3 rows
    // higher.
    const auto draw = [&](const QRect& xcTarget, const QImage& xcPicture) {
        xvCanvas.drawImage(xcTarget, xcPicture);
        title.drawImage(xcTarget.translated(overhang, -cTitle_Picture_Top), xcPicture);
    };

    const QFontMetrics metrics(font());
    bool has_caption_section = false;
    const TvnTitleBar_Section* client = nullptr;
    // The free span between the two edges, which the sections eat into from both ends. With width
    // 400 and overhang 4 it runs from -4 to 404; a left section of 50 and a right one of 60 leave
    // 46 to 344, so the client picture is stretched to 298.
    int left = -overhang;
    int right = xcSize.width() + overhang;
    int last_left_width = 0;
    for (int index = 0; index < fSections.Count(); ++index) {
        const TvnTitleBar_Section* section = fSections.Items(index);
        const QImage& picture = section->Picture();
        if (picture.isNull()) {
            continue;
        }
        if (section->CapSec()) {
            has_caption_section = true;
            const int next_width = index + 1 < fSections.Count() ? fSections.Items(index + 1)->Width() : 0;
            fDrawing_Caption = F_TitleBar_Caption_Text(
                metrics, fCaption,
                xcSize.width() - fLeft_Button_XOffset - total_button_width - next_width - 21);
            // The section grows with the caption, less what the left section already covers: text
            // 100, offset 10 and a left section of 50 give 100 + 10 - 50 + 17 = 77.
            const int width =
                metrics.horizontalAdvance(fDrawing_Caption) + fLeft_Button_XOffset - last_left_width + 17;
            draw(QRect(left, cTitle_Picture_Top, width, picture.height()), picture);
            left += width;
            continue;
        }
        switch (section->Align()) {
        case TvnTitleBar_Button_Align::tba_Left:
            draw(QRect(left, cTitle_Picture_Top, section->Width(), picture.height()), picture);
            left += section->Width();
            last_left_width = section->Width();
            break;
        case TvnTitleBar_Button_Align::tba_Right:
            draw(QRect(right - section->Width(), cTitle_Picture_Top, section->Width(), picture.height()), picture);
            right -= section->Width();
            break;
        case TvnTitleBar_Button_Align::tba_Client:
            // Kept until the loop ends, since a section further on can still take room from either
            // side. Of several client sections the last one is drawn.
            client = section;
            break;
        }
    }
    if (client != nullptr && right > left) {
        draw(QRect(left, cTitle_Picture_Top, right - left, client->Picture().height()), client->Picture());
    }
    // The painter must let go of fBitmap before the image is read for the second copy.
    title.end();
    fBitmap_2 = QImage(fBitmap.size(), QImage::Format_ARGB32_Premultiplied);
    fBitmap_2.fill(fForm_Color);
    QPainter(&fBitmap_2).drawImage(0, 0, fBitmap);
    if (!has_caption_section) {
        // Drops a text left from an earlier set of sections; the empty string tells
        // P_Draw_Buttons_n_Caption to fit the caption itself.
        fDrawing_Caption.clear();
    }
}

void TvnTitleBar::P_Draw_Buttons_n_Caption(QPainter& xvCanvas, const QSize& xcSize)
{
    const QVector<QRect> rects = F_Button_Rects();
    for (int index = 0; index < rects.size(); ++index) {
        // A null rectangle marks a button that is not drawn.
        if (rects.at(index).isNull()) {
            continue;
        }
        const TvnTitleBar_Button* button = fButtons.Items(index);
        const bool is_under_mouse = index == fIn_Buttons;
        const QImage& picture = !is_under_mouse ? button->Picture_Normal()
                                : fIs_MouseDown ? button->Picture_MouseDown()
                                                : button->Picture_MouseOn();
        xvCanvas.drawImage(rects.at(index).topLeft(), picture);
    }

    const QFontMetrics metrics(font());
    const int room_left = F_Caption_Room_Left(fLeft_Button_XOffset, fBorder_Answer);
    const int room_right = F_Caption_Room_Right(xcSize.width(), rects);
    // A text fixed by a caption section wins, as that section's width was made for it. Otherwise
    // the caption is shortened to the room between the left offset and the buttons.
    fDrawn_Caption = !fDrawing_Caption.isEmpty() ? fDrawing_Caption
                                                 : F_TitleBar_Caption_Text(metrics, fCaption, room_right - room_left);
    if (fDrawn_Caption.isEmpty()) {
        return;
    }
    const QSize text_size(metrics.horizontalAdvance(fDrawn_Caption), metrics.height());
    const QPoint top_left = F_TitleBar_Caption_Point(xcSize.width(), text_size, fButton_Top, fButton_Height);
    xvCanvas.setPen(fIs_Active ? F_Font_Color() : fInactive_Caption_Color);
    // drawText takes the baseline, not the top: a top of 5 and an ascent of 11 put it at 16.
    xvCanvas.drawText(top_left.x(), top_left.y() + metrics.ascent(), fDrawn_Caption);
}

void TvnTitleBar::resizeEvent(QResizeEvent* xcEvent)
{
    QWidget::resizeEvent(xcEvent);
    if (fOnResize) {
        fOnResize(this);
    }
}

void TvnTitleBar::changeEvent(QEvent* xcEvent)
{
    QWidget::changeEvent(xcEvent);
    // The caption is drawn with the widget's own font and palette, so a change of either needs a
    // repaint.
    if (xcEvent->type() == QEvent::FontChange || xcEvent->type() == QEvent::PaletteChange) {
        update();
    }
}

int TvnTitleBar::F_Button_At(const QPoint& xcPos) const
{
    return F_Frame_Hit_Test(rect(), xcPos, 0, rect(), F_Button_Rects())._Button_Index;
}

void TvnTitleBar::P_Track_Mouse(const QPoint& xcPos, bool xcIs_Inside)
{
    // The position is kept because a leave event brings none; leaveEvent passes the old one back
    // with xcIs_Inside false, which gives -1.
    fMouse_Pos = xcPos;
    fIn_Buttons = xcIs_Inside ? F_Button_At(xcPos) : -1;
    update();
}

void TvnTitleBar::mousePressEvent(QMouseEvent* xcEvent)
{
    if (xcEvent->button() != Qt::LeftButton) {
        return;
    }
    // Set before the tracking call, so that the repaint it asks for shows the pressed picture.
    fIs_MouseDown = true;
    P_Track_Mouse(xcEvent->position().toPoint(), true);
    QWidget* form = F_Form();
    if (fIn_Buttons < 0 && form != nullptr && !form->isMaximized()) {
        // The press now belongs to the form mover. With the flag cleared, a release that reaches
        // the bar afterwards clicks no button.
        fIs_MouseDown = false;
        F_Form_Mover(form)->P_Start_Move(xcEvent->globalPosition().toPoint());
    }
}

void TvnTitleBar::mouseMoveEvent(QMouseEvent* xcEvent)
{
    P_Track_Mouse(xcEvent->position().toPoint(), rect().contains(xcEvent->position().toPoint()));
}

void TvnTitleBar::leaveEvent(QEvent*)
{
    P_Track_Mouse(fMouse_Pos, false);
}

void TvnTitleBar::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    if (xcEvent->button() != Qt::LeftButton) {
        return;
    }
    const QPoint pos = xcEvent->position().toPoint();
    // Saved before the flag is cleared, as the click test below still needs it. Releasing outside
    // the bar makes fIn_Buttons -1 and so cancels the click.
    const bool was_pressed = fIs_MouseDown;
    fIs_MouseDown = false;
    P_Track_Mouse(pos, rect().contains(pos));
    if (was_pressed && fIn_Buttons >= 0) {
        TvnTitleBar_Button* button = fButtons.Items(fIn_Buttons);
        // The click comes last: its handler may change the buttons or the form, and nothing here
        // reads the bar's state after it.
        P_Guard([button] { button->DoClick(); });
    }
}

// A left double click on the bar acts as a click on the first visible tbt_Max button; without one
// nothing happens. Qt sends this event in place of the second press, so fIs_MouseDown stays false
// and the release that follows clicks nothing.
void TvnTitleBar::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    if (xcEvent->button() != Qt::LeftButton) {
        return;
    }
    for (int index = 0; index < fButtons.Count(); ++index) {
        TvnTitleBar_Button* button = fButtons.Items(index);
        if (button->Visible() && button->ButtonType() == TEnum_TitleBar_Button_Type::tbt_Max) {
            P_Guard([button] { button->DoClick(); });
            // Leaves the loop at once, since the click may have rebuilt the button list.
            return;
        }
    }
}
