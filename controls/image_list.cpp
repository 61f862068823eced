#include "controls/image_list.h"

#include "controls/icon_theme_cache.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStandardPaths>

namespace {

// The shared image list: index -> icon name, by what the program shows with it.
const QHash<int, QString>& F_Shared_Icon_Table()
{
    static const QHash<int, QString> table{
        {3, QStringLiteral("list-add")},                       // add
        {5, QStringLiteral("object-select")},                  // check mark
        {6, QStringLiteral("help-about")},                     // about, the whole family
        {7, QStringLiteral("edit-delete")},                    // delete
        {8, QStringLiteral("web-browser")},                    // web address column
        {9, QStringLiteral("media-playback-start")},           // play
        {10, QStringLiteral("web-browser")},                   // go to the web
        {11, QStringLiteral("preferences-desktop-keyboard")},  // hot key
        {12, QStringLiteral("view-refresh")},                  // refresh
        {13, QStringLiteral("system-file-manager")},           // open or select in the file manager
        {14, QStringLiteral("package-x-generic")},             // zip archive
        {15, QStringLiteral("folder-open")},                   // open a folder
        {16, QStringLiteral("audio-volume-high")},             // sounds
        {17, QStringLiteral("document-save")},                 // save
        {18, QStringLiteral("preferences-system")},            // configuration
        {19, QStringLiteral("drive-harddisk")},                // data
        {20, QStringLiteral("document-edit")},                 // edit
        {21, QStringLiteral("edit-find")},                     // search
        {22, QStringLiteral("action-unavailable")},            // not used
        {23, QStringLiteral("help-browser")},                  // help
        {24, QStringLiteral("process-stop")},                  // cancel
        {28, QStringLiteral("emblem-system")},                 // options
        {30, QStringLiteral("preferences-desktop-font")},      // font size
        {32, QStringLiteral("alarm")},                         // schedules
        {33, QStringLiteral("drive-removable-media")},         // backup
        {35, QStringLiteral("x-office-calendar")},             // show, date display
        {38, QStringLiteral("text-x-generic")},                // content as XML
        {39, QStringLiteral("go-next")},                       // sub-menu arrow
        {40, QStringLiteral("preferences-system-time")},       // clock
        {41, QStringLiteral("network-wired")},                 // IP column
        {47, QStringLiteral("mail-message-new")},              // ID, e-mail
        {57, QStringLiteral("window-minimize")},               // hide
        {58, QStringLiteral("edit-copy")},                     // copy
        {60, QStringLiteral("web-browser")},                   // go to the web again
        {64, QStringLiteral("media-playback-pause")},          // pause
        {67, QStringLiteral("edit-clear")},                    // new, clear
        {68, QStringLiteral("process-stop")},                  // stop
        {70, QStringLiteral("edit-undo")},                     // restore the original name
        {71, QStringLiteral("view-list")},                     // list tab
        {74, QStringLiteral("x-office-calendar")},             // date and time
        {78, QStringLiteral("network-transmit")},              // network running
        {79, QStringLiteral("network-idle")},                  // network at rest
        {80, QStringLiteral("document-open")},                 // load
        {81, QStringLiteral("folder-download")},               // extract
        {82, QStringLiteral("emblem-documents")},              // this program, latest post
        {85, QStringLiteral("preferences-system")},            // configuration tree
        {87, QStringLiteral("dialog-password")},               // password
        {88, QStringLiteral("content-loading")},               // waiting
        {89, QStringLiteral("content-loading")},
        {90, QStringLiteral("content-loading")},
        {97, QStringLiteral("emblem-default")},                // in range
        {99, QStringLiteral("text-x-generic")},                // file tab
        {111, QStringLiteral("mark-location")},                // address
        {122, QStringLiteral("go-up")},                        // move up
        {123, QStringLiteral("go-down")},                      // move down
        {130, QStringLiteral("image-x-generic")},              // image file
        {133, QStringLiteral("checkbox")},                     // check box up
        {134, QStringLiteral("insert-text")},                  // rename
        {136, QStringLiteral("system-search")},                // web search
        {137, QStringLiteral("system-search")},
        {139, QStringLiteral("emblem-system")},                // list options
        {141, QStringLiteral("view-list-ordered")},            // number column
        {146, QStringLiteral("system-run")},                   // execute, log in
        {147, QStringLiteral("input-keyboard")},               // Escape key
        {152, QStringLiteral("application-exit")},             // close, end
        {155, QStringLiteral("printer")},                      // fax
        {156, QStringLiteral("user-available")},               // messenger
        {161, QStringLiteral("network-receive")},              // network running
        {162, QStringLiteral("media-record")},                 // recording
        {163, QStringLiteral("media-record")},
        {164, QStringLiteral("call-start")},                   // calling
        {165, QStringLiteral("call-stop")},
        {168, QStringLiteral("x-office-calendar")},            // today
        {171, QStringLiteral("audio-volume-low")},             // playing
        {172, QStringLiteral("audio-volume-medium")},
        {173, QStringLiteral("audio-volume-high")},
        {174, QStringLiteral("audio-volume-high")},
        {179, QStringLiteral("document-save-as")},             // save as
        {189, QStringLiteral("weather-clear")},                // solar calendar
        {190, QStringLiteral("weather-clear-night")},          // lunar calendar
    };
    return table;
}

QStringList F_Shared_Icon_Names()
{
    const QHash<int, QString>& table = F_Shared_Icon_Table();
    int count = 0;
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        count = qMax(count, entry.key() + 1);
    }
    QStringList names(count);
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        names[entry.key()] = entry.value();
    }
    return names;
}

// Without an icon theme of the desktop (a bare session, the tests) the icons come from Adwaita in the data
// folders; a theme of the desktop keeps Adwaita as its fallback.
void P_Prepare_Icon_Theme()
{
    static bool is_Prepared = false;
    if (is_Prepared) {
        return;
    }
    is_Prepared = true;
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = folder + QStringLiteral("/icons");
        if (!paths.contains(icons)) {
            paths.append(icons);
        }
    }
    QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        P_Note_Icon_Theme_Named();
    } else {
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    }
}

// The theme's icon under the name or its symbolic forms (Adwaita keeps many icons only as symbolic pictures). A
// form the theme's icon caches surely lack is not looked up: the look-up of a missing name walks every inherited
// theme, and the first such walk reads hicolor's large index.
QIcon F_Theme_Icon(const QString& xcName)
{
    P_Prepare_Icon_Theme();
    for (const QString& name : {xcName, xcName + QStringLiteral("-symbolic"),
                                xcName + QStringLiteral("-symbolic.symbolic")}) {
        const QIcon icon = F_Icon_From_Theme(name);
        if (!icon.isNull()) {
            return icon;
        }
    }
    return QIcon();
}

// The program's own drawing of an entry that the theme does not have: a check mark, an empty check box, a
// right arrow, or a plain tile for any other name.
QPixmap F_Drawn_Icon(const QString& xcName, const QSize& xcSize)
{
    QPixmap pixmap(xcSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = xcSize.width();
    const qreal h = xcSize.height();
    const QColor ink(0x2E, 0x34, 0x36);
    if (xcName == QLatin1String("object-select")) {
        painter.setPen(QPen(ink, qMax(1.5, w / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(w * 0.2, h * 0.55);
        tick.lineTo(w * 0.42, h * 0.75);
        tick.lineTo(w * 0.8, h * 0.28);
        painter.drawPath(tick);
    } else if (xcName == QLatin1String("checkbox")) {
        painter.setPen(QPen(ink, 1));
        painter.drawRect(QRectF(w * 0.15, h * 0.15, w * 0.7, h * 0.7));
    } else if (xcName == QLatin1String("go-next")) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF{{w * 0.35, h * 0.25}, {w * 0.7, h * 0.5}, {w * 0.35, h * 0.75}});
    } else {
        painter.setPen(QPen(ink, 1));
        painter.setBrush(QColor(0xD7, 0xD5, 0xD5));
        painter.drawRoundedRect(QRectF(w * 0.15, h * 0.15, w * 0.7, h * 0.7), 2, 2);
    }
    return pixmap;
}

// An entry's icon that looks its picture up at its first use (painted, measured or asked for a pixmap), not when
// it is handed out: the main menu's entries and the list's buttons are made at start, most of them shown only
// later or never, and a theme look-up walks the theme's folders.
class TDeferred_Icon_Engine : public QIconEngine
{
public:
    TDeferred_Icon_Engine(const QString& xcName, const QSize& xcSize) : fName(xcName), fSize(xcSize) {}

    void paint(QPainter* xvPainter, const QRect& xcRect, QIcon::Mode xcMode, QIcon::State xcState) override
    {
        F_Icon().paint(xvPainter, xcRect, Qt::AlignCenter, xcMode, xcState);
    }
    QSize actualSize(const QSize& xcSize, QIcon::Mode xcMode, QIcon::State xcState) override
    {
        return F_Icon().actualSize(xcSize, xcMode, xcState);
    }
    QPixmap pixmap(const QSize& xcSize, QIcon::Mode xcMode, QIcon::State xcState) override
    {
        return F_Icon().pixmap(xcSize, 1.0, xcMode, xcState);
    }
    QPixmap scaledPixmap(const QSize& xcSize, QIcon::Mode xcMode, QIcon::State xcState, qreal xcScale) override
    {
        // The size is in device pixels already.
        return F_Icon().pixmap(xcSize / xcScale, xcScale, xcMode, xcState);
    }
    QList<QSize> availableSizes(QIcon::Mode xcMode, QIcon::State xcState) override
    {
        return F_Icon().availableSizes(xcMode, xcState);
    }
    QString iconName() override { return F_Icon().name(); }
    // An entry with a name always shows a picture: the theme's or the drawn one.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TvnImageList"); }
    QIconEngine* clone() const override { return new TDeferred_Icon_Engine(*this); }

private:
    // The theme's icon, or the drawn picture where the theme has none; looked up once.
    const QIcon& F_Icon()
    {
        if (!fIs_Looked_Up) {
            fIs_Looked_Up = true;
            const QIcon icon = F_Theme_Icon(fName);
            fIcon = icon.isNull() ? QIcon(F_Drawn_Icon(fName, fSize)) : icon;
        }
        return fIcon;
    }

    QString fName;
    QSize fSize;
    QIcon fIcon;
    bool fIs_Looked_Up = false;
};

}  // namespace

TvnImageList::TvnImageList(const QStringList& xcIcon_Names, QObject* xcOwner, const QSize& xcSize)
    : QObject(xcOwner), fIcon_Names(xcIcon_Names), fSize(xcSize)
{
}

QIcon TvnImageList::F_Icon(int xcIndex) const
{
    const QString name = F_Icon_Name(xcIndex);
    if (name.isEmpty()) {
        return QIcon();
    }
    return QIcon(new TDeferred_Icon_Engine(name, fSize));
}

QPixmap TvnImageList::F_Pixmap(int xcIndex) const
{
    const QIcon icon = F_Icon(xcIndex);
    if (icon.isNull()) {
        return QPixmap();
    }
    // The icon's own picture may be smaller than asked: it is centred on a transparent picture of the list's size.
    QPixmap pixmap(fSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    icon.paint(&painter, QRect(QPoint(0, 0), fSize));
    return pixmap;
}

void TvnImageList::P_Draw(QPainter& xvPainter, const QPoint& xcPoint, int xcIndex) const
{
    const QPixmap pixmap = F_Pixmap(xcIndex);
    if (!pixmap.isNull()) {
        xvPainter.drawPixmap(xcPoint, pixmap);
    }
}

TvnImageList* F_vnImageList_Mother()
{
    static QPointer<TvnImageList> shared_List;
    if (!shared_List) {
        shared_List = new TvnImageList(F_Shared_Icon_Names(), qApp);
    }
    return shared_List;
}
