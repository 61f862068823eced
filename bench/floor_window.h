#pragma once
// What the plain Qt floors share: a column's text as SQLite gives it, a table model whose first column carries the
// rows' check boxes, and the tree view showing it in a main window.

#include <QAbstractTableModel>
#include <QString>

class QMainWindow;
class QTreeView;
struct sqlite3_stmt;

QString F_Column_Text(sqlite3_stmt* xvStatement, int xcColumn);

// A flat table of xcColumns columns whose rows are checkable in the first; the rows are the descendant's.
class TCheck_Row_Model : public QAbstractTableModel
{
public:
    explicit TCheck_Row_Model(int xcColumns) : fColumns(xcColumns) {}
    virtual int F_Row_Count() const = 0;
    int rowCount(const QModelIndex& xcParent) const override { return xcParent.isValid() ? 0 : F_Row_Count(); }
    int columnCount(const QModelIndex& xcParent) const override { return xcParent.isValid() ? 0 : fColumns; }
    Qt::ItemFlags flags(const QModelIndex& xcIndex) const override
    {
        return QAbstractTableModel::flags(xcIndex) | Qt::ItemIsUserCheckable;
    }

private:
    int fColumns;
};

// A tree view of the model without root decoration, with rows of one height, as the window's central widget; the
// window is shown.
QTreeView* F_Show_Rows(QMainWindow& xvWindow, QAbstractItemModel& xvModel);
