#pragma once
// Image lists: pictures by index, all of one size. The shared image list of the program (F_vnImageList_Mother)
// holds the icons that actions, buttons, menus, tabs and status bars name by index. Each entry is a freedesktop
// icon name looked up in the desktop's icon theme (Adwaita when the desktop names none); an entry the theme does
// not have is drawn by the program. An index outside the list shows nothing.

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>

class QPainter;
class QPoint;

class TvnImageList : public QObject
{
    Q_OBJECT

public:
    // Entries by index: the icon names; an empty name is an empty entry.
    explicit TvnImageList(const QStringList& xcIcon_Names, QObject* xcOwner = nullptr,
                          const QSize& xcSize = QSize(16, 16));

    int F_Count() const { return static_cast<int>(fIcon_Names.size()); }
    QSize aSize() const { return fSize; }
    QString F_Icon_Name(int xcIndex) const { return fIcon_Names.value(xcIndex); }

    // The entry's icon; a null icon for an empty entry or an index outside the list.
    QIcon F_Icon(int xcIndex) const;
    // The entry's picture at the list's size, transparent around it; a null pixmap where F_Icon is null.
    QPixmap F_Pixmap(int xcIndex) const;
    // Draws the entry with its top-left corner at the point; nothing for an index outside the list.
    void P_Draw(QPainter& xvPainter, const QPoint& xcPoint, int xcIndex) const;

private:
    QStringList fIcon_Names;
    QSize fSize;
};

// The shared image list of the program, created at its first use.
TvnImageList* F_vnImageList_Mother();
