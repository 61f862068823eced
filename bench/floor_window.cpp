/*
 * Builds a plain Qt window that shows rows read through the SQLite C API, and reports when those
 * rows were painted. A statement from the select function is stepped by the vector model, which
 * copies each row into its own store; the table view then asks the model for text and check states
 * by role. The window constructor sets the font and icon theme before it makes any widget, because
 * the icon lookups abort when a name is not found. Showing and repainting both wait on the same
 * paint watch, which is tied to the table's viewport.
 */
#include "bench/floor_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <sqlite3.h>

namespace {

// The program's window body and its banner's height.
constexpr int cClient_Width = 638;
constexpr int cClient_Height = 491;
constexpr int cBanner_Height = 35;
constexpr int cStatus_Panels = 3;

// The byte count comes from SQLite, so text with an embedded zero byte is not cut short. A NULL
// column gives a null pointer with length 0, which becomes a null QString. The text is copied, so
// it outlives the next step of the statement.
QString F_Column_Text(sqlite3_stmt* xvStatement, int xcColumn)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(xvStatement, xcColumn)),
                             sqlite3_column_bytes(xvStatement, xcColumn));
}

// The theme's icon of that name; a floor without it would paint less than the program does, so its absence ends
// the floor.
QIcon F_Floor_Icon(const QString& xcName)
{
    QIcon icon = QIcon::fromTheme(xcName);
    // The lookup gives a null icon for an unknown name, so the theme and its search paths must be
    // set before the first call.
    if (icon.isNull()) {
        qFatal("the icon theme has no %s", qPrintable(xcName));
    }
    return icon;
}

// The program's main menu: its top menus, sub-menus and entries (an empty text is a separator).
void P_Add_Main_Menu(QMenuBar& xvBar)
{
    QMenu* file = xvBar.addMenu(QStringLiteral("파일"));
    file->addAction(QStringLiteral("환경 설정"));
    file->addAction(QStringLiteral("프로그램 종료"));
    QMenu* data = file->addMenu(QStringLiteral("자료"));
    for (const char* entry : {"Velnor 전체 자료 압축", "이 프로그램 자료 압축", "", "설치 폴더 열기",
                              "이 프로그램 자료 폴더 열기", "", "창 설정 초기화", "프로그램 설정 초기화",
                              "공통 설정 초기화"}) {
        // The two empty texts split the seven entries into groups of two, two and three.
        if (*entry == '\0') {
            data->addSeparator();
        } else {
            data->addAction(QString::fromUtf8(entry));
        }
    }
    QMenu* options = file->addMenu(QStringLiteral("옵션"));
    options->addAction(QStringLiteral("항상 위에 표시"))->setCheckable(true);
    options->addAction(QStringLiteral("프로그램 시작 시 자동 실행"))->setCheckable(true);
    QMenu* help = xvBar.addMenu(F_Floor_Icon(QStringLiteral("help-browser-symbolic")), QStringLiteral("도움말"));
    help->addAction(QStringLiteral("프로그램 정보"));
}

}  // namespace

sqlite3* F_Open_Read_Only(const QString& xcd_Database)
{
    sqlite3* handle = nullptr;
    // Read-only mode without the create flag makes a missing file an error instead of a new empty
    // database. The caller owns the handle.
    if (sqlite3_open_v2(QFile::encodeName(xcd_Database).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        qFatal("cannot open %s", qPrintable(xcd_Database));
    }
    return handle;
}

sqlite3_stmt* F_Select_Newest_First(sqlite3* xvHandle)
{
    sqlite3_stmt* statement = nullptr;
    // F_Row reads these columns by position, so their order here must match its indexes 0 to 3.
    // The caller owns the statement, which has not been stepped yet.
    if (sqlite3_prepare_v2(xvHandle,
                           "SELECT _Unique_ID, _IP, _Domain, _Is_Use FROM vnHost_Manager ORDER BY _Unique_ID DESC",
                           -1, &statement, nullptr) != SQLITE_OK) {
        qFatal("cannot select the rows: %s", sqlite3_errmsg(xvHandle));
    }
    return statement;
}

Qt::ItemFlags THosts_Row_Model::flags(const QModelIndex& xcIndex) const
{
    // Every column gets the flag, but data() returns a check state only for column 0, so only the
    // number cells have a box.
    return QAbstractTableModel::flags(xcIndex) | Qt::ItemIsUserCheckable;
}

QVariant THosts_Row_Model::data(const QModelIndex& xcIndex, int xcRole) const
{
    if (xcRole == Qt::CheckStateRole && xcIndex.column() == 0) {
        return F_Is_Use(xcIndex.row()) ? Qt::Checked : Qt::Unchecked;
    }
    if (xcRole == Qt::DisplayRole) {
        return xcIndex.column() == 0 ? QVariant(F_Number(xcIndex.row()))
                                     : QVariant(F_Text(xcIndex.row(), xcIndex.column()));
    }
    return {};
}

QVariant THosts_Row_Model::headerData(int xcSection, Qt::Orientation xcOrientation, int xcRole) const
{
    if (xcOrientation != Qt::Horizontal || xcRole != Qt::DisplayRole) {
        return {};
    }
    switch (xcSection) {
    case 0: return QStringLiteral("번호");
    case 1: return QStringLiteral("IP");
    default: return QStringLiteral("도메인");
    }
}

QString TVector_Row_Model::F_Text(int xcRow, int xcColumn) const
{
    const TFloor_Row& row = fRows[static_cast<size_t>(xcRow)];
    return xcColumn == 1 ? row._IP : row._Domain;
}

namespace {
TFloor_Row F_Row(sqlite3_stmt* xvStatement)
{
    // Everything is copied out here because the column values are valid only until the next step.
    return {F_Column_Text(xvStatement, 0), F_Column_Text(xvStatement, 1), F_Column_Text(xvStatement, 2),
            sqlite3_column_int(xvStatement, 3) != 0};
}
}  // namespace

void TVector_Row_Model::P_Read_All(sqlite3_stmt* xvStatement)
{
    // The reset brackets make attached views drop their old indexes and read the row count anew.
    beginResetModel();
    fRows.clear();
    while (sqlite3_step(xvStatement) == SQLITE_ROW) {
        fRows.push_back(F_Row(xvStatement));
    }
    endResetModel();
}

bool TVector_Row_Model::F_Append(sqlite3_stmt* xvStatement, int xcRows)
{
    std::vector<TFloor_Row> slice;
    bool is_More = true;
    // The size is tested before stepping, so no row is fetched and then lost when the slice is
    // full. With 250 rows and a limit of 100, the calls append 100, 100 and 50 and return true,
    // true, false. With exactly 100 rows the first call still returns true, and the second adds
    // nothing and returns false. Stop after false: another step would restart the statement and
    // append the rows again.
    while (static_cast<int>(slice.size()) < xcRows && (is_More = sqlite3_step(xvStatement) == SQLITE_ROW)) {
        slice.push_back(F_Row(xvStatement));
    }
    if (!slice.empty()) {
        const int first = static_cast<int>(fRows.size());
        // Qt wants the inclusive last index before the rows go in, hence the separate slice: 50
        // rows after 100 are announced as 100 to 149. An empty slice would give a last index below
        // the first.
        beginInsertRows({}, first, first + static_cast<int>(slice.size()) - 1);
        fRows.insert(fRows.end(), std::make_move_iterator(slice.begin()), std::make_move_iterator(slice.end()));
        endInsertRows();
    }
    return is_More;
}

// The lambda reads fList at each call, so the watch can be built before the table exists. It
// captures this, so the object must stay at its address.
TFloor_Window::TFloor_Window(QAbstractItemModel& xvModel)
    : fRow_Paints([this](const QObject* xcWidget) { return fList != nullptr && xcWidget == fList->viewport(); })
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Tahoma"));
    QGuiApplication::setFont(font);
    // The program's icon theme, as a plain program names it where the desktop names none, looked for in the data
    // folders as the program looks for it: a platform without a desktop (offscreen) knows no icon folders at all, and
    // the floor would show no icons.
    QStringList icon_Folders = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // New folders go after the existing ones, which keep precedence, and none is listed twice.
        if (!icon_Folders.contains(folder + QStringLiteral("/icons"))) {
            icon_Folders.append(folder + QStringLiteral("/icons"));
        }
    }
    QIcon::setThemeSearchPaths(icon_Folders);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    fWindow = std::make_unique<QMainWindow>();
    P_Add_Main_Menu(*fWindow->menuBar());
    QToolBar* tool_Bar = fWindow->addToolBar(QStringLiteral("tools"));
    tool_Bar->addAction(F_Floor_Icon(QStringLiteral("list-add-symbolic")), QStringLiteral("추가"));

    auto* body = new QWidget(fWindow.get());
    auto* layout = new QVBoxLayout(body);
    auto* banner = new QLabel(body);
    banner->setPixmap(QPixmap(QStringLiteral(":/image/Head.jpg")));
    banner->setAlignment(Qt::AlignCenter);
    banner->setFixedHeight(cBanner_Height);
    layout->addWidget(banner);

    auto* tabs = new QTabWidget(body);
    fList = new QTableView;
    fList->verticalHeader()->hide();
    fList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fList->setShowGrid(false);
    fList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not take ownership, so the model must outlive this window.
    fList->setModel(&xvModel);
    tabs->addTab(fList, F_Floor_Icon(QStringLiteral("view-list-symbolic.symbolic")), QString());
    tabs->addTab(new QPlainTextEdit, F_Floor_Icon(QStringLiteral("text-x-generic")), QString());
    layout->addWidget(tabs);
    fWindow->setCentralWidget(body);

    for (int panel = 0; panel < cStatus_Panels; ++panel) {
        fPanels.push_back(new QLabel);
        fWindow->statusBar()->addPermanentWidget(fPanels.back());
    }
    fWindow->resize(cClient_Width, cClient_Height);
}

void TFloor_Window::P_Set_Status(int xcPanel, const QString& xcText)
{
    // at() throws for an index outside 0 to 2; a negative one becomes a huge unsigned value and
    // throws too.
    fPanels.at(static_cast<size_t>(xcPanel))->setText(xcText);
}

qint64 TFloor_Window::F_Show_Rows()
{
    fWindow->show();
    // The paint time is taken before the on-screen check, so the check's own duration stays out of
    // the result.
    const qint64 painted = fRow_Paints.F_Wait_For_Paint();
    P_Require_Whole_On_Screen(*fWindow);
    return painted;
}

qint64 TFloor_Window::F_Repaint_Rows()
{
    // update() only queues a paint event, which is delivered while the next call waits. It must go
    // to the viewport, the one widget the watch accepts.
    fList->viewport()->update();
    return fRow_Paints.F_Wait_For_Paint();
}
