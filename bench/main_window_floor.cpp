// The floor of the program's start with no entries: in a fresh process, a plain Qt main window with the same kinds
// and counts of controls as the hosts manager's main window, shown and painted once, offscreen. Plain Qt only, the
// least work that shows that window:
// - the program's font family for every control;
// - a menu bar with the program's two top menus ("파일" with its two sub-menus, "도움말") and their entries;
// - a tool bar with the program's one button, with its icon from the program's icon theme (Adwaita);
// - the banner picture, the program's own image file (resources/image/Head.jpg, embedded here);
// - tabs with the program's two pages, each with its icon from the icon theme: the list page with a tree view of the
//   program's three columns, captioned in Korean, and the file page with a plain-text editor;
// - a status bar with three panels.
//
//   main_window_floor --results <file>
//
// The result: the monotonic time of the window's first paint (the first of any of its widgets, as the program's).

#include "bench/bench_child.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The program's window body and its banner's height.
constexpr int cClient_Width = 638;
constexpr int cClient_Height = 491;
constexpr int cBanner_Height = 35;
constexpr int cStatus_Panels = 3;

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
        if (*entry == '\0') {
            data->addSeparator();
        } else {
            data->addAction(QString::fromUtf8(entry));
        }
    }
    QMenu* options = file->addMenu(QStringLiteral("옵션"));
    options->addAction(QStringLiteral("항상 위에 표시"))->setCheckable(true);
    options->addAction(QStringLiteral("프로그램 시작 시 자동 실행"))->setCheckable(true);
    QMenu* help = xvBar.addMenu(QIcon::fromTheme(QStringLiteral("help-browser-symbolic")), QStringLiteral("도움말"));
    help->addAction(QStringLiteral("프로그램 정보"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Tahoma"));
    QGuiApplication::setFont(font);
    // The program's icon theme, as a plain program names it where the desktop names none.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }

    QMainWindow window;
    TPaint_Watch paints([&](const QObject* xcWidget) {
        return xcWidget->isWidgetType() &&
               (xcWidget == &window || window.isAncestorOf(static_cast<const QWidget*>(xcWidget)));
    });
    P_Add_Main_Menu(*window.menuBar());

    QToolBar* tool_Bar = window.addToolBar(QStringLiteral("tools"));
    tool_Bar->addAction(QIcon::fromTheme(QStringLiteral("list-add-symbolic")), QStringLiteral("추가"));

    auto* body = new QWidget(&window);
    auto* layout = new QVBoxLayout(body);
    auto* banner = new QLabel(body);
    banner->setPixmap(QPixmap(QStringLiteral(":/image/Head.jpg")));
    banner->setAlignment(Qt::AlignCenter);
    banner->setFixedHeight(cBanner_Height);
    layout->addWidget(banner);

    auto* tabs = new QTabWidget(body);
    auto* model = new QStandardItemModel(0, 3, &window);
    model->setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("IP"), QStringLiteral("도메인")});
    auto* list = new QTreeView;
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setModel(model);
    tabs->addTab(list, QIcon::fromTheme(QStringLiteral("view-list-symbolic.symbolic")), QString());
    tabs->addTab(new QPlainTextEdit, QIcon::fromTheme(QStringLiteral("text-x-generic")), QString());
    layout->addWidget(tabs);
    window.setCentralWidget(body);

    for (int panel = 0; panel < cStatus_Panels; ++panel) {
        window.statusBar()->addPermanentWidget(new QLabel);
    }
    window.resize(cClient_Width, cClient_Height);
    window.show();
    const qint64 first_Paint = paints.F_Wait_For_Paint();
    P_Write_Results(F_Argument(QCoreApplication::arguments(), QStringLiteral("--results")),
                    {QStringLiteral("first_paint_ns %1").arg(first_Paint)});
    return 0;
}
