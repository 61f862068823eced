#include "controls/password_popup.h"

#include "controls/button.h"
#include "core/words.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int cField_Width = 180;
constexpr int cMargin = 8;

QPointer<TvnPassword_Popup> gOpen_Popup;

QLineEdit* F_New_Hidden_Field(QWidget* xcParent, const char* xcName)
{
    auto* field = new QLineEdit(xcParent);
    field->setObjectName(QLatin1String(xcName));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(cField_Width);
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    return field;
}

}  // namespace

TvnPassword_Popup::TvnPassword_Popup(TvnButton* xcButton)
    : QFrame(xcButton, Qt::Popup), fButton(xcButton)
{
    setObjectName(QStringLiteral("vnPassword_Popup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    vnLabel_Password = new QLabel(F_Word(QStringLiteral("WD0860")), this);
    vnEdit_Password = F_New_Hidden_Field(this, "vnEdit_Password");
    vnEdit_Password_Again = F_New_Hidden_Field(this, "vnEdit_Password_Again");
    vnLabel_Password->setBuddy(vnEdit_Password);
    vnButton_OK = new QPushButton(F_Word(QStringLiteral("WD0021")), this);
    vnButton_OK->setObjectName(QStringLiteral("vnButton_OK"));
    vnButton_Cancel = new QPushButton(F_Word(QStringLiteral("WD0019")), this);
    vnButton_Cancel->setObjectName(QStringLiteral("vnButton_Cancel"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(cMargin, cMargin, cMargin, cMargin);
    layout->addWidget(vnLabel_Password, 0, 0, 1, 2);
    layout->addWidget(vnEdit_Password, 1, 0, 1, 2);
    layout->addWidget(vnEdit_Password_Again, 2, 0, 1, 2);
    layout->addWidget(vnButton_OK, 3, 0);
    layout->addWidget(vnButton_Cancel, 3, 1);
    setTabOrder(vnEdit_Password, vnEdit_Password_Again);
    setTabOrder(vnEdit_Password_Again, vnButton_OK);
    setTabOrder(vnButton_OK, vnButton_Cancel);

    connect(vnEdit_Password, &QLineEdit::textChanged, this, [this] { P_on_Text_Changed(); });
    connect(vnEdit_Password_Again, &QLineEdit::textChanged, this, [this] { P_on_Text_Changed(); });
    connect(vnEdit_Password, &QLineEdit::returnPressed, vnEdit_Password_Again, [this] {
        vnEdit_Password_Again->setFocus(Qt::TabFocusReason);
    });
    connect(vnEdit_Password_Again, &QLineEdit::returnPressed, this, [this] { P_Accept(); });
    connect(vnButton_OK, &QPushButton::clicked, this, [this] { P_Accept(); });
    connect(vnButton_Cancel, &QPushButton::clicked, this, &QWidget::close);
    P_on_Text_Changed();
}

bool TvnPassword_Popup::F_Is_Matching() const
{
    return vnEdit_Password->text() == vnEdit_Password_Again->text();
}

void TvnPassword_Popup::P_on_Text_Changed()
{
    const bool is_Matching = F_Is_Matching();
    vnButton_OK->setEnabled(is_Matching);
    // The second field shows red while it does not agree with the first.
    QPalette palette = vnEdit_Password->palette();
    if (!is_Matching && !vnEdit_Password_Again->text().isEmpty()) {
        palette.setColor(QPalette::Base, QColor(0xFF, 0xE0, 0xE0));
    }
    vnEdit_Password_Again->setPalette(palette);
}

void TvnPassword_Popup::P_Accept()
{
    if (!F_Is_Matching()) {
        vnEdit_Password_Again->setFocus(Qt::OtherFocusReason);
        vnEdit_Password_Again->selectAll();
        return;
    }
    if (fButton) {
        fButton->P_Set_Hidden_Text(vnEdit_Password->text());
    }
    close();
}

void TvnPassword_Popup::P_Popup()
{
    gOpen_Popup = this;
    adjustSize();
    QWidget* anchor = fButton ? static_cast<QWidget*>(fButton) : parentWidget();
    QPoint place = anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QPoint();
    const QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen && anchor) {
        const QRect room = screen->availableGeometry();
        if (place.y() + height() > room.bottom()) {
            place.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
        }
        place.setX(qBound(room.left(), place.x(), qMax(room.left(), room.right() - width())));
    }
    move(place);
    show();
    activateWindow();
    vnEdit_Password->setFocus(Qt::PopupFocusReason);
}

void TvnPassword_Popup::keyPressEvent(QKeyEvent* xcEvent)
{
    if (xcEvent->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(xcEvent);
}

TvnPassword_Popup* F_Open_Password_Popup()
{
    return gOpen_Popup && gOpen_Popup->isVisible() ? gOpen_Popup.data() : nullptr;
}
