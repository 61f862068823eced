/*
 * Implements a list row as a handle onto a small place record, which lies in the row itself while
 * it stands alone and in the model's store while it is in one. Reads go through the static
 * F_Data_Of and F_Text_Of, which work on a place whether or not a row was made for it, and fall
 * back from values set on the row to ones counted or made by the model and view. Writes of shown
 * values funnel through setData, which drops those that change nothing and then announces the rest
 * to the model. The record's data object is made late: a mark in the place says whether only its
 * id exists so far, and aData turns that id into the object.
 */
#include "controls/views/list_item.h"

#include "controls/views/list_view.h"
#include "controls/views/row_model.h"
#include "controls/views/row_view.h"
#include "core/number_functions.h"

#include <QObject>
#include <algorithm>

// The place's union holds either the row pointer or the id text, and cMade says which, so the
// order here matters. The id is taken out while the old mark still leads to it, the union is
// switched, and the id is written back once the new mark leads to its new home. When a row is
// detached with its data still to come, the id is read from that row, so the row must still be
// alive.
void TvnRow_Place::P_Set_Item(TvnListItem* xvItem)
{
    TvnCompact_Text unique_ID = F_Is_Data_To_Come() ? F_Take_Unique_ID() : TvnCompact_Text();
    if (!F_Is(cMade)) {
        // A union destroys nothing by itself: the text must be ended by hand before the pointer
        // overwrites its bytes, and built again by placement new when the pointer goes.
        fUnique_ID.~TvnCompact_Text();
    }
    if (xvItem != nullptr) {
        fItem = xvItem;
    } else {
        ::new (static_cast<void*>(&fUnique_ID)) TvnCompact_Text();
    }
    P_Set(cMade, xvItem != nullptr);
    if (F_Is_Data_To_Come()) {
        F_Unique_ID() = std::move(unique_ID);
    }
}

TvnListItem::TvnListItem()
    : fOwn_Place(std::make_unique<TvnRow_Place>())
{
    // From here the place's id accessors lead to this row's fUnique_ID_To_Come, not to the union.
    fOwn_Place->P_Set_Item(this);
}

TvnListItem::TvnListItem(TvnRow_Model& xvModel, int xcPlace)
    : fModel(&xvModel),
      fPlace(xcPlace)
{
}

TvnListItem::~TvnListItem()
{
    // Leaving the model comes first, while the model can still find the row; P_Free_Data then asks
    // F_Place anew for the place to clear.
    if (fModel != nullptr) {
        fModel->F_Take(fModel->F_Index_Of(this));
    }
    P_Free_Data();
}

TvnRow_Place& TvnListItem::F_Place() const
{
    // A row must have an own place or a model, since the model is used without a test when there
    // is no own place. The place is looked up on each call, so callers keep the reference only
    // briefly.
    return fOwn_Place ? *fOwn_Place : fModel->F_Place_Of(*this);
}

// Const to callers, yet the first call changes the row: it clears the mark and moves the id into a
// new object, after which the id lives only there. Later calls return the same object, which the
// row goes on owning.
TData_ListItem* TvnListItem::aData() const
{
    TvnRow_Place& place = F_Place();
    if (place.F_Is_Data_To_Come()) {
        place.P_Set_Is_Data_To_Come(false);
        fData = std::make_unique<TData_ListItem>();
        fData->_Unique_ID = place.F_Take_Unique_ID();
    }
    return fData.get();
}

void TvnListItem::P_Set_Data(std::unique_ptr<TData_ListItem> xcData)
{
    // Freeing first also drops an id still waiting and deletes the old extra data, which resetting
    // fData alone would leave behind. A null argument leaves the row without data.
    P_Free_Data();
    fData = std::move(xcData);
}

void TvnListItem::P_Set_Data_To_Come(const QString& xcUnique_ID)
{
    // P_Free_Data clears both the id and the mark, so it has to run before they are set.
    P_Free_Data();
    TvnRow_Place& place = F_Place();
    place.P_Set_Unique_ID(xcUnique_ID);
    place.P_Set_Is_Data_To_Come(true);
}

QString TvnListItem::F_Unique_ID_Of(const TvnRow_Place& xcPlace)
{
    if (xcPlace.F_Is_Data_To_Come()) {
        return xcPlace.aUnique_ID();
    }
    const TvnListItem* row = xcPlace.aItem();
    // A place with no row and no data to come has no id, so the result is a null string.
    return row != nullptr && row->fData ? row->fData->_Unique_ID : QString();
}

QString TvnListItem::aUnique_ID() const
{
    return F_Unique_ID_Of(F_Place());
}

bool TvnListItem::aHas_Data() const
{
    return F_Place().F_Is_Data_To_Come() || fData != nullptr;
}

// Without data, made or to come, the id is dropped: this call creates no data object.
void TvnListItem::P_Set_Unique_ID(const QString& xcUnique_ID)
{
    TvnRow_Place& place = F_Place();
    if (place.F_Is_Data_To_Come()) {
        place.P_Set_Unique_ID(xcUnique_ID);
    } else if (fData) {
        fData->_Unique_ID = xcUnique_ID;
    }
}

void TvnListItem::P_Free_Data()
{
    TvnRow_Place& place = F_Place();
    // The mark and id are cleared even when no data object was made; otherwise a later aData would
    // bring the freed data back.
    place.P_Set_Is_Data_To_Come(false);
    place.P_Set_Unique_ID(TvnCompact_Text());
    if (!fData) {
        return;
    }
    QObject* extra = fData->_Extra_Data;
    // The field is emptied before the delete, so code that runs while the extra object is
    // destroyed and looks at this row's data finds null, not a dying object.
    fData->_Extra_Data = nullptr;
    delete extra;
    fData.reset();
}

void TvnListItem::P_Set_ImageIndex(int xcImageIndex)
{
    fImageIndex = xcImageIndex;
    const auto* list_view = qobject_cast<const TvnListView*>(aView());
    // The index is kept even when the row is in no TvnListView; the icon is then empty and is not
    // looked up later by itself.
    setIcon(0, list_view ? list_view->F_Small_Image(xcImageIndex) : QIcon());
}

void TvnListItem::P_Set_Image(int xcImageIndex, const QIcon& xcIcon)
{
    fImageIndex = xcImageIndex;
    setIcon(0, xcIcon);
}

// ---- What the row shows ----

TvnListItem::TExtras& TvnListItem::F_Extras()
{
    if (!fExtras) {
        fExtras = std::make_unique<TExtras>();
    }
    return *fExtras;
}

QString TvnListItem::F_Given_Text(int xcColumn) const
{
    // The list reaches only as far as the highest column set, so a column beyond it counts as not
    // given, just like a null entry inside it.
    if (!fExtras || xcColumn < 0 || xcColumn >= fExtras->_Texts.size()) {
        return {};
    }
    return fExtras->_Texts.at(xcColumn);
}

// The first source that applies wins: the given text, then the serial number for column 0, then
// the view's made text. The test is for null, not empty, so a caption given as "" shows blank and
// does not fall through to the number.
QString TvnListItem::F_Text_Of(const TvnRow_Place& xcPlace, int xcColumn, const TvnRow_Model* xcModel)
{
    const TvnListItem* row = xcPlace.aItem();
    if (row != nullptr) {
        if (QString given = row->F_Given_Text(xcColumn); !given.isNull()) {
            return given;
        }
    }
    if (xcColumn == 0 && xcPlace.F_Is_Serial_Caption()) {
        return F_Number_With_Comma(xcModel != nullptr ? xcModel->F_Serial_Of(xcPlace) : xcPlace._Kept_Serial, true);
    }
    // The header has no record to make texts from.
    if (xcModel != nullptr && row != &xcModel->aHeader()) {
        return xcModel->aView().F_Made_Text(F_Unique_ID_Of(xcPlace), xcColumn);
    }
    return {};
}

QString TvnListItem::text(int xcColumn) const
{
    return F_Text_Of(F_Place(), xcColumn, fModel);
}

void TvnListItem::setText(int xcColumn, const QString& xcText)
{
    setData(xcColumn, Qt::DisplayRole, xcText);
}

QIcon TvnListItem::icon(int xcColumn) const
{
    return data(xcColumn, Qt::DecorationRole).value<QIcon>();
}

void TvnListItem::setIcon(int xcColumn, const QIcon& xcIcon)
{
    setData(xcColumn, Qt::DecorationRole, xcIcon);
}

int TvnListItem::textAlignment(int xcColumn) const
{
    return data(xcColumn, Qt::TextAlignmentRole).toInt();
}

void TvnListItem::setTextAlignment(int xcColumn, Qt::Alignment xcAlignment)
{
    setData(xcColumn, Qt::TextAlignmentRole, static_cast<int>(xcAlignment));
}

QString TvnListItem::toolTip(int xcColumn) const
{
    return data(xcColumn, Qt::ToolTipRole).toString();
}

void TvnListItem::setToolTip(int xcColumn, const QString& xcText)
{
    setData(xcColumn, Qt::ToolTipRole, xcText);
}

Qt::CheckState TvnListItem::checkState(int xcColumn) const
{
    // A row without a check box yields an invalid value, which reads as 0, Qt::Unchecked;
    // aCheck_State tells the two apart by its -1.
    return static_cast<Qt::CheckState>(data(xcColumn, Qt::CheckStateRole).toInt());
}

void TvnListItem::setCheckState(int xcColumn, Qt::CheckState xcState)
{
    setData(xcColumn, Qt::CheckStateRole, static_cast<int>(xcState));
}

// Check state and icon have fields of their own for column 0 only; in other columns these roles
// break out of the switch and are looked up among the other values.
QVariant TvnListItem::F_Data_Of(const TvnRow_Place& xcPlace, int xcColumn, int xcRole, const TvnRow_Model* xcModel)
{
    const TvnListItem* row = xcPlace.aItem();
    switch (xcRole) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QString shown = F_Text_Of(xcPlace, xcColumn, xcModel);
        return shown.isNull() ? QVariant() : QVariant(shown);
    }
    case Qt::CheckStateRole:
        if (xcColumn == 0) {
            return xcPlace._Check_State < 0 ? QVariant() : QVariant(static_cast<int>(xcPlace._Check_State));
        }
        break;
    case Qt::DecorationRole:
        if (xcColumn == 0) {
            return row == nullptr || !row->fExtras || row->fExtras->_Icon.isNull() ? QVariant()
                                                                                     : QVariant(row->fExtras->_Icon);
        }
        break;
    default:
        break;
    }
    if (const QVariant* value = row != nullptr ? row->F_Other(xcColumn, xcRole) : nullptr) {
        return *value;
    }
    // The header is left out so that it is not asked for its own fallback. A place without a row
    // passes the test, as its null row differs from the header.
    if (xcRole == Qt::TextAlignmentRole && xcModel != nullptr && row != &xcModel->aHeader()) {
        return xcModel->aHeader().data(xcColumn, Qt::TextAlignmentRole);
    }
    return {};
}

QVariant TvnListItem::data(int xcColumn, int xcRole) const
{
    return F_Data_Of(F_Place(), xcColumn, xcRole, fModel);
}

void TvnListItem::setData(int xcColumn, int xcRole, const QVariant& xcValue)
{
    if (xcColumn < 0) {
        return;
    }
    // Both roles share one stored text, so an edit is also announced as Qt::DisplayRole.
    const int role = xcRole == Qt::EditRole ? int(Qt::DisplayRole) : xcRole;
    if (role == Qt::DisplayRole) {
        const QString given = xcValue.toString();
        const QString held = F_Given_Text(xcColumn);
        TvnRow_Place& place = F_Place();
        // An equal text still goes on while the caption is the serial number, because the mark has
        // to be cleared for the text to count as given.
        const bool is_Same = !held.isNull() && held == given && !(xcColumn == 0 && place.F_Is_Serial_Caption());
        if (is_Same) {
            return;
        }
        QList<QString>& texts = F_Extras()._Texts;
        if (xcColumn >= texts.size()) {
            // Columns skipped over become null, meaning not given: setting column 3 on a row with
            // one text makes four entries, and columns 1 and 2 still show made texts if the view
            // has them.
            texts.resize(xcColumn + 1);
        }
        // A caption given is no longer the serial number, even an empty one.
        texts[xcColumn] = given.isNull() ? QStringLiteral("") : given;
        if (xcColumn == 0) {
            if (fModel != nullptr) {
                // The change goes through the model because it keeps count of the places without a
                // serial caption.
                fModel->P_Set_Is_Serial_Caption(place, false);
            } else {
                place.P_Set_Is_Serial_Caption(false);
            }
        }
    } else if (role == Qt::CheckStateRole && xcColumn == 0) {
        // An invalid value takes the check box away (-1); Qt's states 0 to 2 fit the small field.
        const qint8 state = xcValue.isValid() ? static_cast<qint8>(xcValue.toInt()) : qint8(-1);
        TvnRow_Place& place = F_Place();
        if (state == place._Check_State) {
            return;
        }
        place._Check_State = state;
    } else if (role == Qt::DecorationRole && xcColumn == 0) {
        const QIcon given = xcValue.value<QIcon>();
        // QIcon has no equality operator, so the cache keys are compared: copies of one icon share
        // a key.
        if (given.cacheKey() == (fExtras ? fExtras->_Icon.cacheKey() : QIcon().cacheKey())) {
            return;
        }
        F_Extras()._Icon = given;
    } else {
        const QVariant* held = F_Other(xcColumn, role);
        // With nothing held, an invalid value has nothing to remove and counts as no change.
        if (held != nullptr ? *held == xcValue : !xcValue.isValid()) {
            return;
        }
        P_Set_Other(xcColumn, role, xcValue);
    }
    // Reached only after a real change, as each branch above returns early otherwise.
    P_Changed(xcColumn, role);
}

int TvnListItem::columnCount() const
{
    const TvnRow_View* view = aView();
    const int made = view != nullptr && view->aIs_Making_Row_Texts() ? view->columnCount() : 0;
    // The larger count wins: with two texts of its own in a view that makes texts for five
    // columns, the row reports 5.
    return std::max(fExtras ? static_cast<int>(fExtras->_Texts.size()) : 0, made);
}

// The pointer leads into the vector of held values, so it is good only until the next P_Set_Other
// on this row.
const QVariant* TvnListItem::F_Other(int xcColumn, int xcRole) const
{
    if (!fExtras) {
        return nullptr;
    }
    for (const TRole_Value& held : fExtras->_Others) {
        if (held._Column == xcColumn && held._Role == xcRole) {
            return &held._Value;
        }
    }
    return nullptr;
}

// Keeps at most one entry for a column and role, and stores no invalid value: F_Other returning
// null therefore means that nothing was set.
void TvnListItem::P_Set_Other(int xcColumn, int xcRole, const QVariant& xcValue)
{
    std::vector<TRole_Value>& others = F_Extras()._Others;
    auto held = std::find_if(others.begin(), others.end(), [&](const TRole_Value& xcHeld) {
        return xcHeld._Column == xcColumn && xcHeld._Role == xcRole;
    });
    if (!xcValue.isValid()) {
        if (held != others.end()) {
            others.erase(held);
        }
    } else if (held != others.end()) {
        held->_Value = xcValue;
    } else {
        others.push_back({xcColumn, xcRole, xcValue});
    }
}

// ---- The row in its view ----

TvnRow_View* TvnListItem::aView() const
{
    return fModel != nullptr ? &fModel->aView() : nullptr;
}

bool TvnListItem::isSelected() const
{
    const TvnRow_View* view = aView();
    return view != nullptr && view->F_Is_Selected(*this);
}

void TvnListItem::setSelected(bool xcIs_Selected)
{
    if (TvnRow_View* view = aView()) {
        view->P_Set_Selected(*this, xcIs_Selected);
    }
}

void TvnListItem::P_Changed(int xcColumn, int xcRole)
{
    // A row in no model changes silently, which lets it be filled completely before it enters a
    // view.
    if (fModel != nullptr) {
        fModel->P_Changed(*this, xcColumn, xcRole);
    }
}

void TvnListItem::P_Texts_Changed()
{
    P_Changed(-1, Qt::DisplayRole);
}

void TvnListItem::P_Set_Serial_Caption(TvnRow_Place& xvPlace, int xcKept_Serial)
{
    xvPlace._Kept_Serial = xcKept_Serial;
    xvPlace.P_Set_Is_Serial_Caption(true);
    TvnListItem* row = xvPlace.aItem();
    if (row != nullptr && row->fExtras && !row->fExtras->_Texts.isEmpty()) {
        // Null, not "", since F_Text_Of prefers any given text that is not null and would hide the
        // number. Nothing is announced here; that is left to the caller.
        row->fExtras->_Texts[0] = QString();
    }
}

bool TvnListItem::F_Is_Showing_Serial(int xcNumber) const
{
    const TvnRow_Place& place = F_Place();
    // Zero is refused outright, so a kept serial still at its default of 0 never matches.
    if (xcNumber == 0 || !place.F_Is_Serial_Caption()) {
        return false;
    }
    return (fModel != nullptr ? fModel->F_Serial_Of(place) : place._Kept_Serial) == xcNumber;
}

// The caller owns the copy, which is in no model. Texts that were counted or made are therefore
// written into it as given ones: a numbered caption showing 3 within the columns counted becomes
// the fixed text "3", and the copy's serial mark stays off.
TvnListItem* TvnListItem::clone() const
{
    auto* copy = new TvnListItem;
    if (fExtras) {
        copy->fExtras = std::make_unique<TExtras>(*fExtras);
    }
    for (int column = 0; column < columnCount(); ++column) {
        const QString shown = text(column);
        if (!shown.isNull()) {
            QList<QString>& texts = copy->F_Extras()._Texts;
            if (column >= texts.size()) {
                texts.resize(column + 1);
            }
            texts[column] = shown;
        }
    }
    // The copy looks as the row looks here: the alignments it takes from the view's columns become its own.
    const TvnRow_View* view = aView();
    for (int column = 0; view != nullptr && column < view->columnCount(); ++column) {
        if (F_Other(column, Qt::TextAlignmentRole) == nullptr) {
            const QVariant alignment = data(column, Qt::TextAlignmentRole);
            if (alignment.isValid()) {
                copy->P_Set_Other(column, Qt::TextAlignmentRole, alignment);
            }
        }
    }
    const TvnRow_Place& place = F_Place();
    // Only the check state is carried over; the known state and the counted mark keep their
    // defaults, since they record what a view knows of the original.
    copy->fOwn_Place->_Check_State = place._Check_State;
    copy->fImageIndex = fImageIndex;
    copy->fStateIndex = fStateIndex;
    if (place.F_Is_Data_To_Come()) {
        // Passing on just the id keeps the copying from making a data object in either row.
        copy->P_Set_Data_To_Come(place.aUnique_ID());
    } else if (fData) {
        auto copied = std::make_unique<TData_ListItem>(*fData);
        // The field copy duplicated the pointer; left in place, both rows would delete the same
        // object.
        copied->_Extra_Data = nullptr;
        copy->fData = std::move(copied);
    }
    return copy;
}
