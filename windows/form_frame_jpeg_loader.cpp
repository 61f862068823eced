#include "windows/form_frame_jpeg_loader.h"

#include "core/message_functions.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

void P_Load_Jpeg_To_Image(const QString& xcFile_Name, QLabel* xcImage)
{
    if (!QFileInfo(xcFile_Name).isFile()) {
        F_Show_Message(QStringLiteral("다음 파일이 존재하지 않습니다.\r\n") + xcFile_Name);
        return;
    }
    if (xcImage == nullptr) {
        return;
    }
    const QPixmap picture(xcFile_Name, "JPEG");
    xcImage->resize(picture.size());
    xcImage->setPixmap(picture);
}
