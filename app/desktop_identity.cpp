#include "app/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

void P_Set_Desktop_Identity(const QString& xcProgram_Name)
{
    QCoreApplication::setApplicationName(xcProgram_Name);
    QGuiApplication::setDesktopFileName(cApplication_Id);
    QGuiApplication::setWindowIcon(QIcon(cWindow_Icon_File));
}
