#include "bench/floor_window.h"

#include <QMainWindow>
#include <QTreeView>
#include <sqlite3.h>

QString F_Column_Text(sqlite3_stmt* xvStatement, int xcColumn)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(xvStatement, xcColumn)),
                             sqlite3_column_bytes(xvStatement, xcColumn));
}

QTreeView* F_Show_Rows(QMainWindow& xvWindow, QAbstractItemModel& xvModel)
{
    auto* view = new QTreeView(&xvWindow);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setModel(&xvModel);
    xvWindow.setCentralWidget(view);
    xvWindow.show();
    return view;
}
