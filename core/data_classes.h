#pragma once
// The data objects of list rows and records: plain classes with public fields and no behaviour.

#include "core/compact_text.h"
#include "core/enums.h"
#include "core/record_number.h"
#include "core/records.h"
#include "core/sparse.h"

#include <QString>
#include <Qt>
#include <functional>

class QObject;
class QWidget;

// The fields a record has room for but most records leave unset: texts empty, times 0.
struct TRecord_Seldom_Fields
{
    QString _Alias;
    QString _Group;
    QString _URL;
    qint64 _Write_Time = 0;   // Unix seconds
    qint64 _Modify_Time = 0;  // Unix seconds
};

// The base of every record an object list keeps. Its identity is the decimal Unix second of its creation; the
// record object itself is told from others by its number (record_number.h).
class TData_Work_Mother
{
public:
    virtual ~TData_Work_Mother() = default;

    // Compact: a list holds hundreds of thousands of records, and an id (digits) fits in the field itself.
    TvnCompact_Text _Unique_ID;
    // _Alias, _Group, _URL, _Write_Time and _Modify_Time: one pointer's room for the five while the texts are empty
    // and the times 0, read as record._Seldom->_URL and set through record._Seldom.F_Edit()._URL.
    TvnSparse<TRecord_Seldom_Fields> _Seldom;
    // Last: 4 bytes, and a derived record's first small field takes the 4 after it.
    TvnRecord_Number _Record_Number;
};

// The data of a list-view row or tree node, tied to its record by _Unique_ID alone. The view owns the extra data
// and frees it with the row.
class TData_ListItem
{
public:
    virtual ~TData_ListItem() = default;

    QString _Unique_ID;
    QString _ID;
    QString _Name;
    QString _Other_Text;
    QString _Alias;
    QString _Hint;
    QObject* _Extra_Data = nullptr;
};

// One declared column of a database table.
class TData_Table_Column
{
public:
    QString _Name;
    TEnum_Table_Column_Type _Type = TEnum_Table_Column_Type::tct_Unique_ID;
    bool _Is_Not_Null = false;
    bool _Is_Primary = false;
    QString _Default;
    QString _sType;
};

// One declared list-view column.
class TData_Column
{
public:
    quint16 _Index = 0;
    QString _Caption;
    quint16 _Width = 0;
    Qt::Alignment _Alignment = Qt::AlignLeft;
    bool _Is_Show = false;
    TEnum_Column_Type _Column_Type = TEnum_Column_Type::ct_Number;
    bool _Is_Tag = false;
};

// A column of a board; kept for the family's other programs.
class TData_Board_Column
{
public:
    QString _Title;
    QString _XML_Node_Name;
    bool _Is_Use = false;
    int _Width = 0;
};

// A file or folder entry as an object, with the fields of its record.
class TData_File_n_Folder : public TRecord_File_n_Folder
{
};

// One key binding: a key code, whether it acts program-wide, the tab sheet it belongs to, and its handler.
class TData_Key
{
public:
    quint16 _Key = 0;
    bool _Is_For_Application = false;
    QWidget* _TabSheet = nullptr;
    std::function<void()> _On_KeyDown;
};
