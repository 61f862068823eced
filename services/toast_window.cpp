#include "services/toast_window.h"

#include "controls/icon_theme_cache.h"
#include "controls/image_list.h"
#include "controls/vcl_colors.h"
#include "core/error_boundary.h"
#include "core/words.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cMargin = 10;
// The fade: from transparent to the window's opacity in steps of 2 (of 255), 5 ms apart.
constexpr int cFade_Milliseconds = 220 / 2 * 5;

// The colours of the window: its border, and the gradients of its caption strip and its body.
constexpr TColor cBorder_Color = 15198183;
constexpr TColor cCaption_From = 10841658;
constexpr TColor cCaption_To = 8388863;
constexpr TColor cWindow_From = 16637913;
constexpr TColor cWindow_To = 16764622;

QString F_Gradient(TColor xcFrom, TColor xcTo)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(F_Color_From_BGR(xcFrom).name(), F_Color_From_BGR(xcTo).name());
}

}  // namespace

TvnToast_Window::TvnToast_Window()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("vnToast_Window"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(cWidth, cHeight);
    move(100, 100);
    setStyleSheet(QStringLiteral("#vnToast_Window { background: %1; border: 1px solid %2; }"
                                 "#vnToast_Caption { background: %3; }")
                      .arg(F_Gradient(cWindow_From, cWindow_To), F_Color_From_BGR(cBorder_Color).name(),
                           F_Gradient(cCaption_From, cCaption_To)));
    setAttribute(Qt::WA_StyledBackground);

    auto* caption = new QWidget(this);
    caption->setObjectName(QStringLiteral("vnToast_Caption"));
    caption->setAttribute(Qt::WA_StyledBackground);
    auto* caption_Layout = new QHBoxLayout(caption);
    caption_Layout->setContentsMargins(4, 2, 4, 2);
    fButton_Previous =
        F_New_Caption_Button(QStringLiteral("Previous"), QStringLiteral("go-previous"), QStringLiteral("WD0381"));
    fPage = new QLabel(caption);
    fButton_Next = F_New_Caption_Button(QStringLiteral("Next"), QStringLiteral("go-next"), QStringLiteral("WD1068"));
    QToolButton* button_Close =
        F_New_Caption_Button(QStringLiteral("Close"), QStringLiteral("window-close"), QStringLiteral("WD1070"));
    caption_Layout->addWidget(fButton_Previous);
    caption_Layout->addWidget(fPage);
    caption_Layout->addWidget(fButton_Next);
    fButton_Popup = F_New_Caption_Button(QStringLiteral("Popup"), QStringLiteral("open-menu"), QStringLiteral("WD1069"));
    fButton_Popup->hide();
    caption_Layout->addStretch();
    caption_Layout->addWidget(fButton_Popup);
    caption_Layout->addWidget(button_Close);
    connect(fButton_Popup, &QToolButton::clicked, this, [this] {
        if (fPopup_Menu) {
            fPopup_Menu->popup(fButton_Popup->mapToGlobal(QPoint(0, fButton_Popup->height())));
        }
    });
    connect(fButton_Previous, &QToolButton::clicked, this, [this] { P_Show_Page(fCurrent - 1); });
    connect(fButton_Next, &QToolButton::clicked, this, [this] { P_Show_Page(fCurrent + 1); });
    connect(button_Close, &QToolButton::clicked, this, [this] {
        fMessages.clear();
        close();
    });

    auto* body = new QWidget(this);
    auto* body_Layout = new QHBoxLayout(body);
    body_Layout->setContentsMargins(cMargin, cMargin, cMargin, cMargin);
    fPicture = new QLabel(body);
    fPicture->setAlignment(Qt::AlignTop);
    fText = new QLabel(body);
    fText->setTextFormat(Qt::RichText);
    fText->setWordWrap(true);
    fText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fText->setCursor(Qt::PointingHandCursor);
    fText->installEventFilter(this);
    body_Layout->addWidget(fPicture);
    body_Layout->addWidget(fText, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(caption);
    layout->addWidget(body, 1);
    P_Show_Current();
}

QToolButton* TvnToast_Window::F_New_Caption_Button(const QString& xcName, const QString& xcIcon_Name,
                                                   const QString& xcHint_Word_ID)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("vnButton_") + xcName);
    button->setIcon(F_Icon_From_Theme(xcIcon_Name));
    button->setToolTip(F_Word(xcHint_Word_ID));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TvnToast_Window::P_Set_Popup_Menu(QMenu* xcMenu)
{
    fPopup_Menu = xcMenu;
    fButton_Popup->setVisible(xcMenu != nullptr);
}

void TvnToast_Window::P_Append(const TToast_Message& xcMessage)
{
    fMessages.append(xcMessage);
    P_Show_Current();
}

void TvnToast_Window::P_Insert_First(const TToast_Message& xcMessage)
{
    fMessages.prepend(xcMessage);
    fCurrent = 0;
    P_Show_Current();
}

void TvnToast_Window::P_Show_Page(int xcIndex)
{
    fCurrent = qBound(0, xcIndex, qMax(0, F_Count() - 1));
    P_Show_Current();
}

void TvnToast_Window::P_Remove_At(int xcIndex)
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return;
    }
    fMessages.removeAt(xcIndex);
    if (fMessages.isEmpty()) {
        close();
    }
    P_Show_Page(fCurrent);
}

QString TvnToast_Window::F_Shown_Text() const
{
    return fText->text();
}

QString TvnToast_Window::F_Page_Text() const
{
    return fPage->text();
}

void TvnToast_Window::P_Show_Current()
{
    const TToast_Message message = fMessages.value(fCurrent);
    fText->setText(message._Text);
    const QPixmap picture = fImages ? fImages->F_Pixmap(message._ImageIndex) : QPixmap();
    fPicture->setPixmap(picture);
    fPicture->setVisible(!picture.isNull());
    fPage->setText(QString::asprintf("%d / %d", aCurrent() + 1, F_Count()));
    fButton_Previous->setEnabled(fCurrent > 0);
    fButton_Next->setEnabled(fCurrent < F_Count() - 1);
}

void TvnToast_Window::P_Show()
{
    setWindowOpacity(0);
    show();
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(cFade_Milliseconds);
    fade->setStartValue(0.0);
    fade->setEndValue(cOpacity);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TvnToast_Window::P_Place(TEnum_Toast_Popup_Position xcPosition)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect place(QPoint(), size());
    switch (xcPosition) {
    case TEnum_Toast_Popup_Position::tpp_Left_Top: place.moveTopLeft(area.topLeft()); break;
    case TEnum_Toast_Popup_Position::tpp_Left_Bottom: place.moveBottomLeft(area.bottomLeft()); break;
    case TEnum_Toast_Popup_Position::tpp_Right_Top: place.moveTopRight(area.topRight()); break;
    case TEnum_Toast_Popup_Position::tpp_Right_Bottom: place.moveBottomRight(area.bottomRight()); break;
    case TEnum_Toast_Popup_Position::tpp_Center: place.moveCenter(area.center()); break;
    }
    move(place.topLeft());
}

bool TvnToast_Window::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == fText && xcEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(xcEvent)->button() == Qt::LeftButton && aOn_Message_Click && !fMessages.isEmpty()) {
        P_Guard(aOn_Message_Click, objectName());
        return true;
    }
    return QWidget::eventFilter(xcWatched, xcEvent);
}
