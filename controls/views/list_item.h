#pragma once
// TvnListItem: one row of a TvnListView. The row owns its data object (TData_ListItem) and, through it, the
// object held in the data's _Extra_Data: both are freed with the row.
//
// What every row holds (its record's id, check state, serial number) lies in the row's place (TvnRow_Place), kept
// by the model the row is in; the row is a handle onto its place, and keeps besides only what was set on it: the
// texts given, the image, other roles, its data object. A text that was never given is made when it is asked for:
// the caption of a numbered row is its serial number, and a view with a row-text source
// (TvnRow_View::P_Set_Row_Texts) makes the other texts from the record the row stands for, so a long list holds no
// copy of its records' texts and makes only the texts that are painted or searched. A row the view made holds only
// the id of its record until its data object is first asked for (aData): the id alone is read through aUnique_ID,
// which makes nothing.
//
// The row's image (ImageIndex) is an index into the view's small image list; its state image (StateIndex) is kept
// with the row; -1 means none. A row in a view tells the view of every change of what it shows.

#include "core/data_classes.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class TvnListItem;
class TvnRow_Model;
class TvnRow_View;

// One row of a TvnRow_Model: the one store of what the row holds, and its TvnListItem once one was made. The place
// takes 16 bytes: the row made for it and the id of its record to come share one field, since a made row keeps the
// id itself.
struct TvnRow_Place
{
    TvnRow_Place() noexcept : fUnique_ID() {}
    TvnRow_Place(TvnRow_Place&& xvOther) noexcept;
    TvnRow_Place& operator=(TvnRow_Place&& xvOther) noexcept;
    TvnRow_Place(const TvnRow_Place&) = delete;
    TvnRow_Place& operator=(const TvnRow_Place&) = delete;
    ~TvnRow_Place();

    // The row made for the place; nullptr while none is.
    TvnListItem* aItem() const { return F_Is(cMade) ? fItem : nullptr; }
    // The row made for the place (nullptr: none): the id of the record to come goes with the place, to the row.
    void P_Set_Item(TvnListItem* xvItem);
    // The id of the row's record while the row's data object is to come (made when first asked for); compact, as
    // the record keeps it, so that the place holds no block of its own. Kept by the place while no row is made for
    // it, then by the row.
    const TvnCompact_Text& aUnique_ID() const;
    void P_Set_Unique_ID(TvnCompact_Text xcUnique_ID) { F_Unique_ID() = std::move(xcUnique_ID); }
    // The id, none left behind.
    TvnCompact_Text F_Take_Unique_ID() { return std::exchange(F_Unique_ID(), TvnCompact_Text()); }

    // The number a row with the serial caption shows while its model does not count it from the row's place: after
    // the rows were ordered by a column, and while the row is in no model (TvnRow_Model::F_Serial_Of).
    int _Kept_Serial = 0;
    qint8 _Check_State = -1;
    // The check state the view last knew of the row (-1: none yet).
    qint8 _Known_Check_State = -1;

    bool F_Is_Data_To_Come() const { return F_Is(cData_To_Come); }
    void P_Set_Is_Data_To_Come(bool xcValue) { P_Set(cData_To_Come, xcValue); }
    // The caption is the serial number until a caption is given.
    bool F_Is_Serial_Caption() const { return F_Is(cSerial_Caption); }
    void P_Set_Is_Serial_Caption(bool xcValue) { P_Set(cSerial_Caption, xcValue); }
    // Whether the view's count of checked rows counts the row as checked.
    bool F_Is_Counted_Checked() const { return F_Is(cCounted_Checked); }
    void P_Set_Is_Counted_Checked(bool xcValue) { P_Set(cCounted_Checked, xcValue); }

private:
    // The marks share one byte: a place moves as plain bytes, with no bit-field to take apart.
    static constexpr quint8 cData_To_Come = 1;
    static constexpr quint8 cSerial_Caption = 2;
    static constexpr quint8 cCounted_Checked = 4;
    // A row is made for the place: the shared field holds the row, and the row the id.
    static constexpr quint8 cMade = 8;

    bool F_Is(quint8 xcMark) const { return (fMarks & xcMark) != 0; }
    void P_Set(quint8 xcMark, bool xcValue)
    {
        fMarks = static_cast<quint8>(xcValue ? fMarks | xcMark : fMarks & ~xcMark);
    }
    TvnCompact_Text& F_Unique_ID() { return const_cast<TvnCompact_Text&>(std::as_const(*this).aUnique_ID()); }
    // The shared field takes the other's row or id; it held neither before.
    void P_Take_Field(TvnRow_Place& xvOther) noexcept;

    // Beside the check states, so that the place takes no more than the shared field's 8 bytes beyond them.
    quint8 fMarks = 0;
    union {
        TvnListItem* fItem;
        TvnCompact_Text fUnique_ID;
    };
};

class TvnListItem
{
public:
    TvnListItem();
    // A row still in a view leaves it first.
    ~TvnListItem();
    TvnListItem(const TvnListItem&) = delete;
    TvnListItem& operator=(const TvnListItem&) = delete;

    // The row's data object; nullptr once the view has freed it. A row with a data object to come makes it here.
    TData_ListItem* aData() const;
    void P_Set_Data(std::unique_ptr<TData_ListItem> xcData);
    // The row will have a data object holding the id, made when it is first asked for.
    void P_Set_Data_To_Come(const QString& xcUnique_ID);
    // The id of the row's data (empty without data), without making the data object.
    QString aUnique_ID() const;
    // Whether the row has a data object, made or to come.
    bool aHas_Data() const;
    // Sets the id of the row's data, made or to come.
    void P_Set_Unique_ID(const QString& xcUnique_ID);
    // Frees the extra data (the field cleared first) and then the data object.
    void P_Free_Data();

    int aImageIndex() const { return fImageIndex; }
    // The icon of the caption column comes from the view's small image list.
    void P_Set_ImageIndex(int xcImageIndex);
    // An image that does not come from the view's list (the desktop's icon of a file): the index and its icon.
    void P_Set_Image(int xcImageIndex, const QIcon& xcIcon);
    int aStateIndex() const { return fStateIndex; }
    void P_Set_StateIndex(int xcStateIndex) { fStateIndex = xcStateIndex; }

    // ---- What the row shows, column by column (0 the caption, n > 0 sub-item n - 1) ----
    QString text(int xcColumn) const;
    void setText(int xcColumn, const QString& xcText);
    QIcon icon(int xcColumn) const;
    void setIcon(int xcColumn, const QIcon& xcIcon);
    // Without an alignment of its own in a column the row takes the column's, as the view's header holds it.
    int textAlignment(int xcColumn) const;
    void setTextAlignment(int xcColumn, Qt::Alignment xcAlignment);
    QString toolTip(int xcColumn) const;
    void setToolTip(int xcColumn, const QString& xcText);
    Qt::CheckState checkState(int xcColumn) const;
    void setCheckState(int xcColumn, Qt::CheckState xcState);
    // Any role of any column; an invalid value removes what the role held.
    QVariant data(int xcColumn, int xcRole) const;
    void setData(int xcColumn, int xcRole, const QVariant& xcValue);
    // The columns the row has texts for: its own, or the view's columns when the view makes its texts.
    int columnCount() const;

    // The check box's state as a number, -1 for a row without a check box.
    int aCheck_State() const { return F_Place()._Check_State; }

    // ---- The row in its view ----
    TvnRow_View* aView() const;
    bool isSelected() const;
    void setSelected(bool xcIs_Selected);
    // The texts the view makes for the row have changed (its record changed): the row is painted anew and the
    // view learns of a change in each column.
    void P_Texts_Changed();

    // The check state the view last knew of the row (-1: none yet), so that only a real switch counts as one.
    int aKnown_Check_State() const { return F_Place()._Known_Check_State; }
    void P_Set_Known_Check_State(int xcState) { F_Place()._Known_Check_State = static_cast<qint8>(xcState); }

    // Whether the view's count of checked rows counts this row as checked.
    bool aIs_Counted_Checked() const { return F_Place().F_Is_Counted_Checked(); }
    void P_Set_Is_Counted_Checked(bool xcValue) { F_Place().P_Set_Is_Counted_Checked(xcValue); }

    // Whether the caption is the serial number and the number is this one (the number counted from the row's place
    // in its model, see TvnRow_Model::F_Serial_Of).
    bool F_Is_Showing_Serial(int xcNumber) const;

    // ---- What a place shows, with or without its row made (the model and the row read it the same way) ----
    static QVariant F_Data_Of(const TvnRow_Place& xcPlace, int xcColumn, int xcRole, const TvnRow_Model* xcModel);
    static QString F_Text_Of(const TvnRow_Place& xcPlace, int xcColumn, const TvnRow_Model* xcModel);
    // The id of the place's record, to come or in the made data object.
    static QString F_Unique_ID_Of(const TvnRow_Place& xcPlace);
    // Makes the serial number the place's caption, keeping the number for when it is not counted from the place; a
    // caption given is forgotten. The caller keeps its model's count of places without one (TvnRow_Model).
    static void P_Set_Serial_Caption(TvnRow_Place& xvPlace, int xcKept_Serial);

    // A copy of the row: captions, sub-items, check state, images and a copy of the data fields. The extra data
    // stays with the original row (each row owns what it holds).
    TvnListItem* clone() const;

private:
    friend class TvnRow_Model;
    friend struct TvnRow_Place;

    // A row made by the model as the handle of a place the model keeps (at xcPlace of its store).
    TvnListItem(TvnRow_Model& xvModel, int xcPlace);
    // The row's place: the model's while the row is in one, else its own.
    TvnRow_Place& F_Place() const;

    // A value of a role of a column that has no field of its own.
    struct TRole_Value
    {
        int _Column;
        int _Role;
        QVariant _Value;
    };

    // What few rows have: texts given, an icon, other roles.
    struct TExtras
    {
        QList<QString> _Texts;
        QIcon _Icon;
        std::vector<TRole_Value> _Others;
    };

    const QVariant* F_Other(int xcColumn, int xcRole) const;
    void P_Set_Other(int xcColumn, int xcRole, const QVariant& xcValue);
    // The text given for the column; null when none was given.
    QString F_Given_Text(int xcColumn) const;
    TExtras& F_Extras();
    // Tells the view that the role of the column changed.
    void P_Changed(int xcColumn, int xcRole);

    mutable std::unique_ptr<TData_ListItem> fData;
    // The id of the record of the row's data to come, while the row is made (TvnRow_Place::aUnique_ID).
    TvnCompact_Text fUnique_ID_To_Come;
    std::unique_ptr<TExtras> fExtras;
    // The row's place while it is in no model (the header's always).
    std::unique_ptr<TvnRow_Place> fOwn_Place;
    // The model that holds the row, and the row's place in the model's store when it was last counted.
    TvnRow_Model* fModel = nullptr;
    mutable int fPlace = -1;
    int fImageIndex = -1;
    int fStateIndex = -1;
};

inline const TvnCompact_Text& TvnRow_Place::aUnique_ID() const
{
    return F_Is(cMade) ? fItem->fUnique_ID_To_Come : fUnique_ID;
}

inline void TvnRow_Place::P_Take_Field(TvnRow_Place& xvOther) noexcept
{
    if (F_Is(cMade)) {
        fItem = xvOther.fItem;
    } else {
        ::new (static_cast<void*>(&fUnique_ID)) TvnCompact_Text(std::move(xvOther.fUnique_ID));
    }
}

inline TvnRow_Place::TvnRow_Place(TvnRow_Place&& xvOther) noexcept
    : _Kept_Serial(xvOther._Kept_Serial),
      _Check_State(xvOther._Check_State),
      _Known_Check_State(xvOther._Known_Check_State),
      fMarks(xvOther.fMarks)
{
    P_Take_Field(xvOther);
}

inline TvnRow_Place& TvnRow_Place::operator=(TvnRow_Place&& xvOther) noexcept
{
    if (this != &xvOther) {
        if (!F_Is(cMade)) {
            fUnique_ID.~TvnCompact_Text();
        }
        _Kept_Serial = xvOther._Kept_Serial;
        _Check_State = xvOther._Check_State;
        _Known_Check_State = xvOther._Known_Check_State;
        fMarks = xvOther.fMarks;
        P_Take_Field(xvOther);
    }
    return *this;
}

inline TvnRow_Place::~TvnRow_Place()
{
    if (!F_Is(cMade)) {
        fUnique_ID.~TvnCompact_Text();
    }
}
