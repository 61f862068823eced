#pragma once
// What the plain Qt floors share: the hosts table's rows read with one query, newest first; a table model that
// shows rows as the program's list does (the number with the row's check box, the IP, the domain, under the
// program's captions); a plain store of rows under such a model; and the program's kind of main window, in which
// the floors show their rows, at the program's size:
// - the program's font family for every control;
// - a menu bar with the program's two top menus ("파일" with its two sub-menus, "도움말") and their entries;
// - a tool bar with the program's one button, with its icon from the program's icon theme (Adwaita);
// - the banner picture, the program's own image file (resources/image/Head.jpg, embedded here);
// - tabs with the program's two pages, each with its icon from the icon theme: the list page with a tree view of
//   the rows, and the file page with a plain-text editor;
// - a status bar with three panels.

#include "bench/bench_child.h"

#include <QAbstractTableModel>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QTableView;
struct sqlite3;
struct sqlite3_stmt;

// The database opened read-only; a failure ends the floor.
sqlite3* F_Open_Read_Only(const QString& xcd_Database);

// The hosts table's rows, newest first: _Unique_ID, _IP, _Domain, _Is_Use.
sqlite3_stmt* F_Select_Newest_First(sqlite3* xvHandle);

// The rows shown as the program's list shows them: the number (counted down from the top) with the row's check box,
// the IP and the domain. The rows are the descendant's.
class THosts_Row_Model : public QAbstractTableModel
{
public:
    virtual int F_Row_Count() const = 0;
    virtual int F_Number(int xcRow) const = 0;
    virtual bool F_Is_Use(int xcRow) const = 0;
    // Column 1: the IP; 2: the domain.
    virtual QString F_Text(int xcRow, int xcColumn) const = 0;

    int rowCount(const QModelIndex& xcParent) const override { return xcParent.isValid() ? 0 : F_Row_Count(); }
    int columnCount(const QModelIndex& xcParent) const override { return xcParent.isValid() ? 0 : 3; }
    Qt::ItemFlags flags(const QModelIndex& xcIndex) const override;
    QVariant data(const QModelIndex& xcIndex, int xcRole) const override;
    QVariant headerData(int xcSection, Qt::Orientation xcOrientation, int xcRole) const override;
};

// One row as a plain program keeps it.
struct TFloor_Row
{
    QString _Unique_ID;
    QString _IP;
    QString _Domain;
    bool _Is_Use = false;
};

// The rows in a vector, numbered down from the table's count, or from the rows held where the count is not given.
class TVector_Row_Model : public THosts_Row_Model
{
public:
    explicit TVector_Row_Model(int xcCount = -1) : fCount(xcCount) {}
    int F_Row_Count() const override { return static_cast<int>(fRows.size()); }
    int F_Number(int xcRow) const override { return (fCount < 0 ? F_Row_Count() : fCount) - xcRow; }
    bool F_Is_Use(int xcRow) const override { return fRows[static_cast<size_t>(xcRow)]._Is_Use; }
    QString F_Text(int xcRow, int xcColumn) const override;
    // Up to that many rows more from the statement, appended below the rows with the model's insertion; whether
    // the statement has more.
    bool F_Append(sqlite3_stmt* xvStatement, int xcRows);
    // Every row of the statement, read straight into the store in place of what it held.
    void P_Read_All(sqlite3_stmt* xvStatement);

private:
    int fCount;
    std::vector<TFloor_Row> fRows;
};

// The program's kind of main window with the model's rows on its list page (a table view: flat rows of one height,
// no grid, no row headers), at the program's size, not yet shown.
class TFloor_Window
{
public:
    explicit TFloor_Window(QAbstractItemModel& xvModel);
    QMainWindow& aWindow() const { return *fWindow; }
    // The list page's tree view.
    QTableView& aList() const { return *fList; }
    // Shows the text in the status bar's panel of that index.
    void P_Set_Status(int xcPanel, const QString& xcText);
    // Shows the window, then spins the event loop until the rows are painted; the monotonic time they were.
    qint64 F_Show_Rows();
    // Asks for the rows' paint and waits for it; the monotonic time they were painted.
    qint64 F_Repaint_Rows();

private:
    // Made once the program's font is set, as the program makes its window.
    std::unique_ptr<QMainWindow> fWindow;
    QTableView* fList = nullptr;
    std::vector<QLabel*> fPanels;
    TPaint_Watch fRow_Paints;
};
