#include "windows/logo_banner.h"

#include "controls/control_align.h"
#include "controls/control_layout.h"
#include "controls/form_access.h"
#include "core/globals.h"
#include "core/url_functions.h"
#include "platform/web_download.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSaveFile>

const QString TvnLogo_Banner::cDefault_URL = QStringLiteral("https://www.velnor.example");
const QString TvnLogo_Banner::cDefault_Server_Image_Folder = QStringLiteral("image");

TvnLogo_Banner::TvnLogo_Banner(QWidget* xcParent)
    : TvnPanel(xcParent), fServer_Image_Folder(cDefault_Server_Image_Folder), fURL(cDefault_URL)
{
    resize(width(), cBanner_Height);
    P_Set_Align(this, TAlign::alTop);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    P_Set_File_Name(QStringLiteral("Head.jpg"));
}

void TvnLogo_Banner::P_Set_File_Name(const QString& xcFile_Name)
{
    fd_Logo_File = xcFile_Name;
    fLocal_Image_Path = gd_Image_Folder;
    if (fd_Logo_File.isEmpty() || !QFileInfo(F_d_Logo()).isFile()) {
        return;
    }
    const QPixmap picture(F_d_Logo());
    if (picture.isNull()) {
        return;
    }
    if (!fImage_Logo) {
        fImage_Logo = new QLabel(this);
        fImage_Logo->hide();
        fImage_Logo->installEventFilter(this);
    }
    fImage_Logo->setPixmap(picture);
    fImage_Logo->resize(picture.size());
    P_On_Picture_Loaded();
}

void TvnLogo_Banner::P_Load()
{
    if (fd_Logo_File.isEmpty() || QFileInfo::exists(F_d_Logo()) || fIs_Downloading) {
        return;
    }
    // Without the net module the picture stays missing, as after a failed fetch.
    fIs_Downloading = F_Start_Web_Download(
        fURL + QLatin1Char('/') + fServer_Image_Folder + QLatin1Char('/') + fd_Logo_File,
        cDownload_Timeout_Milliseconds, this, [this](const QByteArray* xcPicture) { P_On_Download_Finished(xcPicture); });
}

void TvnLogo_Banner::resizeEvent(QResizeEvent* xcEvent)
{
    TvnPanel::resizeEvent(xcEvent);
    if (fIs_Centring) {
        P_Recentre();
    }
}

void TvnLogo_Banner::P_Hide_Out_Of_The_Way()
{
    QWidget* form = window();
    if (form != this && form->isVisible() && form->underMouse()) {
        if (!fIs_Hide_Pending) {
            fIs_Hide_Pending = true;
            form->installEventFilter(this);
        }
        return;
    }
    hide();
}

bool TvnLogo_Banner::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (fIs_Hide_Pending && xcWatched == window() && xcEvent->type() == QEvent::Leave) {
        fIs_Hide_Pending = false;
        window()->removeEventFilter(this);
        hide();
        return false;
    }
    if (xcWatched == fImage_Logo && xcEvent->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(xcEvent);
        if (mouse->button() == Qt::LeftButton && fImage_Logo->rect().contains(mouse->position().toPoint())) {
            P_Shell_Open(fURL);
            return true;
        }
    }
    return TvnPanel::eventFilter(xcWatched, xcEvent);
}

QString TvnLogo_Banner::F_d_Logo() const
{
    return fLocal_Image_Path + fd_Logo_File;
}

void TvnLogo_Banner::P_On_Picture_Loaded()
{
    fIs_Centring = true;
    fImage_Logo->show();
    resize(width(), cBanner_Height);
    fImage_Logo->setToolTip(fURL);
    if (QWidget* form = aForm()) {
        P_Set_Form_Show_Hint(form, true);
    }
    fImage_Logo->setCursor(Qt::PointingHandCursor);
    P_Recentre();
}

void TvnLogo_Banner::P_Recentre()
{
    P_Align_Center_Horizontally(fImage_Logo);
    if (aOn_Form_Resize) {
        aOn_Form_Resize(this);
    }
}

void TvnLogo_Banner::P_On_Download_Finished(const QByteArray* xcPicture)
{
    fIs_Downloading = false;
    if (xcPicture == nullptr) {
        return;
    }
    QDir().mkpath(fLocal_Image_Path);
    QSaveFile file(F_d_Logo());
    if (!file.open(QIODevice::WriteOnly) || file.write(*xcPicture) < 0 || !file.commit()) {
        return;
    }
    P_Set_File_Name(fd_Logo_File);
}
