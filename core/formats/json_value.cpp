/*
 * Implements the tree of JSON values: scalars that hold one value, and lists that own their
 * children through unique pointers. An object is a list whose entries are TJSON_Object_Method
 * members, each pairing a name with a value, and it can keep a balanced tree from names to
 * positions beside that list. Changes that replace or remove members rebuild this index, while
 * additions insert into it. Typed readers give a default for a missing child and raise for one of
 * another type.
 */
#include "core/formats/json_value.h"

#include "core/errors.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void P_Raise_Invalid_Cast(const TJSON_Base& xcValue, TEnum_JSON_Types xcWanted)
{
    throw EConvert_Error(QStringLiteral("Invalid class typecast: a %1 value read as %2")
                             .arg(xcValue.F_Self_Type_Name(), F_Enum_Name(xcWanted)));
}

[[noreturn]] void P_Raise_Variant_Cast(const QVariant& xcValue, const char* xcWanted)
{
    // An invalid variant has no type to name, so the message calls it "Null".
    throw EConvert_Error(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                             .arg(QString::fromLatin1(xcValue.isValid() ? xcValue.typeName() : "Null"),
                                  QString::fromLatin1(xcWanted)));
}

// The child, or none; a child of another type than the one wanted raises.
const TJSON_Base* F_Typed(const TJSON_Base* xcChild, TEnum_JSON_Types xcWanted)
{
    // None passes through unchecked, which lets the typed readers answer a missing child with
    // their default.
    if (xcChild != nullptr && xcChild->F_Self_Type() != xcWanted) {
        P_Raise_Invalid_Cast(*xcChild, xcWanted);
    }
    return xcChild;
}

// Decides whether a variant serves as an index. Texts and Booleans do not count, so the text "3"
// is not taken as position 3.
bool F_Is_Numeric(const QVariant& xcValue)
{
    switch (xcValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Truncated toward zero and kept to the range of an int; not-a-number gives 0.
int F_Truncate_To_Int(double xcValue)
{
    if (std::isnan(xcValue)) {
        return 0;
    }
    const double truncated = std::trunc(xcValue);
    // The limits are compared as doubles before the cast, since casting a double outside the range
    // of int is undefined. So 2.9 gives 2, -2.9 gives -2 and 1e10 gives 2147483647.
    if (truncated <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (truncated >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(truncated);
}

}  // namespace

// ----- TJSON_Base

void TJSON_Base::P_Set_Value(const QVariant&) {}

TJSON_Base* TJSON_Base::F_Get_Child(int) const
{
    return nullptr;
}

void TJSON_Base::P_Set_Child(int, std::unique_ptr<TJSON_Base>) {}

// A value without children answers any name or index with itself.
TJSON_Base* TJSON_Base::F_Get_Field(const QVariant&)
{
    return this;
}

QString TJSON_Base::F_Self_Type_Name() const
{
    return F_Enum_Name(F_Self_Type());
}

// ----- Numbers, strings and Booleans

std::unique_ptr<TJSON_Number> TJSON_Number::F_Generate(long double xcValue)
{
    auto number = std::make_unique<TJSON_Number>();
    number->fValue = xcValue;
    return number;
}

// Accepts whatever QVariant can turn into a double, a text such as "12.5" included. A failed
// conversion raises before fValue is touched, so the former number stays. The value passes through
// a double here, whereas F_Generate takes a long double.
void TJSON_Number::P_Set_Value(const QVariant& xcValue)
{
    bool is_number = false;
    const double value = xcValue.toDouble(&is_number);
    if (!is_number) {
        P_Raise_Variant_Cast(xcValue, "Double");
    }
    fValue = value;
}

std::unique_ptr<TJSON_String> TJSON_String::F_Generate(const QString& xcValue)
{
    auto text = std::make_unique<TJSON_String>();
    text->fValue = xcValue;
    return text;
}

void TJSON_String::P_Set_Value(const QVariant& xcValue)
{
    // This check depends on the variant's type; a number, for instance, is stored as its text.
    if (!xcValue.canConvert<QString>()) {
        P_Raise_Variant_Cast(xcValue, "String");
    }
    fValue = xcValue.toString();
}

std::unique_ptr<TJSON_Boolean> TJSON_Boolean::F_Generate(bool xcValue)
{
    auto boolean = std::make_unique<TJSON_Boolean>();
    boolean->fValue = xcValue;
    return boolean;
}

// A text converts when it reads "true" or "false" (in any case) or is a number; other variants by their truth.
void TJSON_Boolean::P_Set_Value(const QVariant& xcValue)
{
    // Texts are handled apart because QVariant's own conversion would take a word such as "no" for
    // true. Here " TRUE " gives true, "0.0" gives false, "2" gives true, and "no" raises.
    if (xcValue.typeId() == QMetaType::QString) {
        const QString text = xcValue.toString().trimmed();
        bool is_number = false;
        const double number = text.toDouble(&is_number);
        if (is_number) {
            fValue = number != 0;
        } else if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
            fValue = true;
        } else if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
            fValue = false;
        } else {
            P_Raise_Variant_Cast(xcValue, "Boolean");
        }
        return;
    }
    if (!xcValue.canConvert<bool>()) {
        P_Raise_Variant_Cast(xcValue, "Boolean");
    }
    fValue = xcValue.toBool();
}

// ----- Lists

TJSON_CustomList::~TJSON_CustomList()
{
    // Children are destroyed from the last to the first, and the list shrinks with each one.
    while (!fList.empty()) {
        fList.pop_back();
    }
}

TJSON_Base* TJSON_CustomList::F_Get_Child(int xcIndex) const
{
    return F_Is_In_Range(xcIndex) ? fList[xcIndex].get() : nullptr;
}

// The assignment destroys the former child. With an index out of range the list is unchanged and
// the passed value is destroyed on return. None can be stored here, although F_List_Add refuses
// it.
void TJSON_CustomList::P_Set_Child(int xcIndex, std::unique_ptr<TJSON_Base> xcValue)
{
    if (F_Is_In_Range(xcIndex)) {
        fList[xcIndex] = std::move(xcValue);
    }
}

// Only a numeric variant selects a child; anything else falls back to the base class, which
// returns the list itself.
TJSON_Base* TJSON_CustomList::F_Get_Field(const QVariant& xcName_Or_Index)
{
    if (F_Is_Numeric(xcName_Or_Index)) {
        return F_Get_Child(xcName_Or_Index.toInt());
    }
    return TJSON_Base::F_Get_Field(xcName_Or_Index);
}

// Supplies P_For_Each with a name for each child. A plain list has no names, so the position in
// decimal stands in; TJSON_Object overrides this with the member's name.
TJSON_Base* TJSON_CustomList::F_Child_With_Name(int xcIndex, QString& xvName) const
{
    xvName = QString::number(xcIndex);
    return F_Value_At(xcIndex);
}

// A missing child gives 0, and so does a stored zero, so the result alone cannot tell them apart.
// A child that is not a number raises. Fractions are cut off and large values held to the limits
// of int.
int TJSON_CustomList::F_Integer(int xcIndex) const
{
    const TJSON_Base* child = F_Typed(F_Value_At(xcIndex), TEnum_JSON_Types::json_Number);
    return child != nullptr ? F_Truncate_To_Int(child->aValue().toDouble()) : 0;
}

QString TJSON_CustomList::F_String(int xcIndex) const
{
    const TJSON_Base* child = F_Typed(F_Value_At(xcIndex), TEnum_JSON_Types::json_String);
    return child != nullptr ? child->aValue().toString() : QString();
}

// Same result as F_String, as a QString already holds UTF-16.
QString TJSON_CustomList::F_WideString(int xcIndex) const
{
    return F_String(xcIndex);
}

double TJSON_CustomList::F_Double(int xcIndex) const
{
    const TJSON_Base* child = F_Typed(F_Value_At(xcIndex), TEnum_JSON_Types::json_Number);
    return child != nullptr ? child->aValue().toDouble() : 0;
}

bool TJSON_CustomList::F_Boolean(int xcIndex) const
{
    const TJSON_Base* child = F_Typed(F_Value_At(xcIndex), TEnum_JSON_Types::json_Boolean);
    return child != nullptr && child->aValue().toBool();
}

// Visits the children in list order and tests is_continue before each one. The count is read again
// on every turn. A child that is none is skipped but keeps its position, so an array with none at
// position 1 reports the names "0" and "2".
void TJSON_CustomList::P_For_Each(const TFor_Each_Callback& xcCallback, void* xcUser_Data) const
{
    if (!xcCallback) {
        return;
    }
    bool is_continue = true;
    for (int index = 0; index < aCount() && is_continue; ++index) {
        QString name;
        TJSON_Base* child = F_Child_With_Name(index, name);
        if (child != nullptr) {
            xcCallback(name, child, xcUser_Data, is_continue);
        }
    }
}

// Takes ownership and returns the new position. The -1 for none matters to the parser: a value
// that could not be read arrives here as none, and the negative result ends its loop over the
// items.
int TJSON_CustomList::F_List_Add(std::unique_ptr<TJSON_Base> xcValue)
{
    if (!xcValue) {
        return -1;
    }
    fList.push_back(std::move(xcValue));
    return aCount() - 1;
}

// The last child takes the place of the removed one, so nothing else moves but the order changes:
// removing position 1 from a, b, c, d leaves a, d, c. Positions held elsewhere may no longer fit
// afterwards.
void TJSON_CustomList::P_List_Delete(int xcIndex)
{
    if (!F_Is_In_Range(xcIndex)) {
        return;
    }
    fList[xcIndex] = std::move(fList.back());
    fList.pop_back();
}

// Compares addresses, not contents: an equal value stored in another object is not found.
int TJSON_CustomList::F_List_Index_Of(const TJSON_Base* xcValue) const
{
    for (int index = 0; index < aCount(); ++index) {
        if (fList[index].get() == xcValue) {
            return index;
        }
    }
    return -1;
}

// ----- Arrays

std::unique_ptr<TJSON_Array> TJSON_Array::F_Generate()
{
    return std::make_unique<TJSON_Array>();
}

int TJSON_Array::F_Add(std::unique_ptr<TJSON_Base> xcValue)
{
    return F_List_Add(std::move(xcValue));
}

int TJSON_Array::F_Add(double xcValue)
{
    return F_Add(TJSON_Number::F_Generate(xcValue));
}

int TJSON_Array::F_Add(int xcValue)
{
    return F_Add(TJSON_Number::F_Generate(xcValue));
}

int TJSON_Array::F_Add(bool xcValue)
{
    return F_Add(TJSON_Boolean::F_Generate(xcValue));
}

// Without this overload a string literal would choose the bool one, because C++ prefers the
// built-in pointer-to-bool conversion over constructing a QString. The bytes are read as UTF-8.
int TJSON_Array::F_Add(const char* xcValue)
{
    return F_Add(TJSON_String::F_Generate(QString::fromUtf8(xcValue)));
}

int TJSON_Array::F_Add(const QString& xcValue)
{
    return F_Add(TJSON_String::F_Generate(xcValue));
}

// ----- Object members

TJSON_Object_Method::TJSON_Object_Method(const QString& xcName, std::unique_ptr<TJSON_Base> xcValue)
    : fValue(std::move(xcValue)), fName(xcName)
{
}

std::unique_ptr<TJSON_Object_Method> TJSON_Object_Method::F_Generate(const QString& xcName,
                                                                     std::unique_ptr<TJSON_Base> xcValue)
{
    return std::make_unique<TJSON_Object_Method>(xcName, std::move(xcValue));
}

// After the swap the parameter holds the former value, which passes to the caller; a caller that
// ignores the result destroys it.
std::unique_ptr<TJSON_Base> TJSON_Object_Method::F_Exchange_Value(std::unique_ptr<TJSON_Base> xcValue)
{
    std::swap(fValue, xcValue);
    return xcValue;
}

// ----- Objects

std::unique_ptr<TJSON_Object> TJSON_Object::F_Generate(bool xcIs_Use_Hash)
{
    return std::make_unique<TJSON_Object>(xcIs_Use_Hash);
}

// A text is looked up as a member name, even when it consists of digits; other variants follow the
// list's rules.
TJSON_Base* TJSON_Object::F_Get_Field(const QVariant& xcName_Or_Index)
{
    if (xcName_Or_Index.typeId() == QMetaType::QString) {
        return F_Get_Old_Field(xcName_Or_Index.toString());
    }
    return TJSON_CustomList::F_Get_Field(xcName_Or_Index);
}

TJSON_Base* TJSON_Object::F_Child_With_Name(int xcIndex, QString& xvName) const
{
    xvName = F_Get_Name_Of(xcIndex);
    return F_Value_At(xcIndex);
}

void TJSON_Object::P_Set_Child(int xcIndex, std::unique_ptr<TJSON_Base> xcValue)
{
    // F_Member casts the entries without a check, so only a TJSON_Object_Method may enter the
    // list. Anything else, none included, is dropped and the object stays as it was.
    if (dynamic_cast<TJSON_Object_Method*>(xcValue.get()) == nullptr) {
        return;
    }
    TJSON_CustomList::P_Set_Child(xcIndex, std::move(xcValue));
    // The new member may bring another name, and the replaced one may have hidden a later member
    // of the same name.
    P_Rebuild_Name_Index();
}

int TJSON_Object::F_Add(const QString& xcName, std::unique_ptr<TJSON_Base> xcValue)
{
    // Tested before wrapping, because a member around none would itself be a valid pointer and
    // pass the check in F_List_Add.
    if (!xcValue) {
        return -1;
    }
    const int position = F_List_Add(TJSON_Object_Method::F_Generate(xcName, std::move(xcValue)));
    if (fIs_Use_Hash) {
        // The result is ignored on purpose of the rule for repeated names: the index keeps the
        // first position, while the list holds both members.
        ht.F_Insert(xcName, position);
    }
    return position;
}

int TJSON_Object::F_Add(const QString& xcName, double xcValue)
{
    return F_Add(xcName, TJSON_Number::F_Generate(xcValue));
}

int TJSON_Object::F_Add(const QString& xcName, int xcValue)
{
    return F_Add(xcName, TJSON_Number::F_Generate(xcValue));
}

int TJSON_Object::F_Add(const QString& xcName, bool xcValue)
{
    return F_Add(xcName, TJSON_Boolean::F_Generate(xcValue));
}

// Keeps string literals away from the bool overload, as in TJSON_Array.
int TJSON_Object::F_Add(const QString& xcName, const char* xcValue)
{
    return F_Add(xcName, TJSON_String::F_Generate(QString::fromUtf8(xcValue)));
}

int TJSON_Object::F_Add(const QString& xcName, const QString& xcValue)
{
    return F_Add(xcName, TJSON_String::F_Generate(xcValue));
}

// Both ways compare names case-sensitively and give the first of repeated names; the index only
// spares the scan. The -1 can go straight to F_Member, which turns it into none.
int TJSON_Object::F_Index_Of_Name(const QString& xcName) const
{
    if (fIs_Use_Hash) {
        return ht.F_Index_Of(xcName);
    }
    for (int index = 0; index < aCount(); ++index) {
        if (F_Member(index)->aName() == xcName) {
            return index;
        }
    }
    return -1;
}

// Looks for the value inside a member, by address; passing the member itself finds nothing.
int TJSON_Object::F_Index_Of_Object(const TJSON_Base* xcValue) const
{
    for (int index = 0; index < aCount(); ++index) {
        if (F_Member(index)->aObjValue() == xcValue) {
            return index;
        }
    }
    return -1;
}

// An empty result means either no such position or a member whose name is empty.
QString TJSON_Object::F_Get_Name_Of(int xcIndex) const
{
    const TJSON_Object_Method* member = F_Member(xcIndex);
    return member != nullptr ? member->aName() : QString();
}

TJSON_Base* TJSON_Object::F_Get_Field_By_Index(int xcIndex) const
{
    const TJSON_Object_Method* member = F_Member(xcIndex);
    return member != nullptr ? member->aObjValue() : nullptr;
}

void TJSON_Object::P_Set_Field_By_Index(int xcIndex, std::unique_ptr<TJSON_Base> xcValue)
{
    if (TJSON_Object_Method* member = F_Member(xcIndex)) {
        // The former value comes back from the exchange and is destroyed at once. The name and
        // position stay the same, so the index needs no rebuild.
        member->F_Exchange_Value(std::move(xcValue));
    }
}

TJSON_Base* TJSON_Object::F_Get_Old_Field(const QString& xcName) const
{
    return F_Get_Field_By_Index(F_Index_Of_Name(xcName));
}

// Replaces the value of an existing member and hands back the former one. When the name is absent
// no member is added, and the caller gets its own value back.
std::unique_ptr<TJSON_Base> TJSON_Object::P_Old_Field(const QString& xcName, std::unique_ptr<TJSON_Base> xcValue)
{
    TJSON_Object_Method* member = F_Member(F_Index_Of_Name(xcName));
    return member != nullptr ? member->F_Exchange_Value(std::move(xcValue)) : std::move(xcValue);
}

void TJSON_Object::P_Delete(int xcIndex)
{
    if (!F_Is_In_Range(xcIndex)) {
        return;
    }
    P_List_Delete(xcIndex);
    // The index is rebuilt rather than adjusted with the tree's F_Delete, which lowers all later
    // positions by one; here the last member has jumped into the gap instead. A rebuild also picks
    // up a later member with the removed name.
    P_Rebuild_Name_Index();
}

// The cast relies on F_Add and P_Set_Child putting only members into the list.
TJSON_Object_Method* TJSON_Object::F_Member(int xcIndex) const
{
    return F_Is_In_Range(xcIndex) ? static_cast<TJSON_Object_Method*>(fList[xcIndex].get()) : nullptr;
}

// Every name with the position of its first member, so the index agrees with the members after they moved.
void TJSON_Object::P_Rebuild_Name_Index()
{
    if (!fIs_Use_Hash) {
        return;
    }
    // F_Insert never overwrites a stored position, so the old entries must go first. Inserting in
    // ascending order then lets the first of repeated names win: for a, b, a the index holds a at
    // 0 and b at 1.
    ht.Clear();
    for (int index = 0; index < aCount(); ++index) {
        ht.F_Insert(F_Member(index)->aName(), index);
    }
}
