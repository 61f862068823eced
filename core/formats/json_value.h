#pragma once
// The JSON values of the core's own JSON library: numbers, strings, Booleans, null, arrays and objects. Every
// value owns its children, so freeing a value frees its whole subtree. An object's children are name/value pairs
// (TJSON_Object_Method) in member order and its members can be found by name through a balanced-tree index; an
// array's children are the values themselves. "None" is a null pointer.
//
// A typed read of a child of another type (F_String of a number, ...) raises EConvert_Error.

#include "core/enums.h"
#include "core/formats/balanced_tree.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TJSON_Base
{
public:
    TJSON_Base() = default;
    virtual ~TJSON_Base() = default;
    TJSON_Base(const TJSON_Base&) = delete;
    TJSON_Base& operator=(const TJSON_Base&) = delete;

    // The value as a variant: a number's double, a string's text, a Boolean's value; Null (an invalid variant)
    // for null and for lists.
    virtual QVariant aValue() const { return QVariant(); }
    // A number takes the variant as a double, a string its text, a Boolean its truth; other values ignore it. A
    // variant that does not convert raises EConvert_Error.
    virtual void P_Set_Value(const QVariant& xcValue);
    // A list's child at the index; none outside 0 to aCount() - 1 and for values that are not lists.
    virtual TJSON_Base* F_Get_Child(int xcIndex) const;
    // A list frees its child at the index and puts the value in its place; outside the range nothing happens.
    virtual void P_Set_Child(int xcIndex, std::unique_ptr<TJSON_Base> xcValue);
    // A list's number of children; 0 for other values.
    virtual int aCount() const { return 0; }
    // For a list, a numeric variant gives F_Get_Child of it; for an object, a text gives the member value of that
    // name (none when absent). Anything else gives the value itself.
    virtual TJSON_Base* F_Get_Field(const QVariant& xcName_Or_Index);
    virtual TEnum_JSON_Types F_Self_Type() const { return TEnum_JSON_Types::json_Base; }
    // "json_Number", "json_List", ...: the name of F_Self_Type.
    QString F_Self_Type_Name() const;
};

class TJSON_Number : public TJSON_Base
{
public:
    static std::unique_ptr<TJSON_Number> F_Generate(long double xcValue = 0);

    QVariant aValue() const override { return static_cast<double>(fValue); }
    void P_Set_Value(const QVariant& xcValue) override;
    TEnum_JSON_Types F_Self_Type() const override { return TEnum_JSON_Types::json_Number; }

private:
    long double fValue = 0;
};

class TJSON_String : public TJSON_Base
{
public:
    static std::unique_ptr<TJSON_String> F_Generate(const QString& xcValue = QString());

    QVariant aValue() const override { return fValue; }
    void P_Set_Value(const QVariant& xcValue) override;
    TEnum_JSON_Types F_Self_Type() const override { return TEnum_JSON_Types::json_String; }

private:
    QString fValue;
};

class TJSON_Boolean : public TJSON_Base
{
public:
    static std::unique_ptr<TJSON_Boolean> F_Generate(bool xcValue = false);

    QVariant aValue() const override { return fValue; }
    void P_Set_Value(const QVariant& xcValue) override;
    TEnum_JSON_Types F_Self_Type() const override { return TEnum_JSON_Types::json_Boolean; }

private:
    bool fValue = false;
};

class TJSON_Null : public TJSON_Base
{
public:
    TEnum_JSON_Types F_Self_Type() const override { return TEnum_JSON_Types::json_Null; }
};

// The ordered children of an array or an object.
class TJSON_CustomList : public TJSON_Base
{
public:
    // Frees the children from the last to the first.
    ~TJSON_CustomList() override;

    TJSON_Base* F_Get_Child(int xcIndex) const override;
    void P_Set_Child(int xcIndex, std::unique_ptr<TJSON_Base> xcValue) override;
    int aCount() const override { return static_cast<int>(fList.size()); }
    TJSON_Base* F_Get_Field(const QVariant& xcName_Or_Index) override;

    // The child value at the index and its name: for an array the child and the index as decimal text, for an
    // object the member's value and name. None outside the range.
    virtual TJSON_Base* F_Child_With_Name(int xcIndex, QString& xvName) const;

    // The typed child values at the index (for an object: the member values). No child gives 0, an empty text,
    // 0 or False; a child of another type raises EConvert_Error. F_Integer truncates toward zero and keeps to the
    // range of an int.
    int F_Integer(int xcIndex) const;
    QString F_String(int xcIndex) const;
    QString F_WideString(int xcIndex) const;
    double F_Double(int xcIndex) const;
    bool F_Boolean(int xcIndex) const;

    // Calls the callback with each child's name, the child, the user data and a continue flag (set) from the
    // first child while the callback leaves the flag set; children that are none are skipped.
    using TFor_Each_Callback =
        std::function<void(const QString& xcName, TJSON_Base* xcChild, void* xcUser_Data, bool& xvContinue)>;
    void P_For_Each(const TFor_Each_Callback& xcCallback, void* xcUser_Data) const;

protected:
    // The value that the typed reads and F_Child_With_Name give for the index: the child itself in an array.
    virtual TJSON_Base* F_Value_At(int xcIndex) const { return F_Get_Child(xcIndex); }

    // Appends a value and gives its position; -1 for none.
    int F_List_Add(std::unique_ptr<TJSON_Base> xcValue);
    // Frees the child at the index; when it was not the last one, the last child moves into its place.
    void P_List_Delete(int xcIndex);
    // The position of that very value object; -1 when absent.
    int F_List_Index_Of(const TJSON_Base* xcValue) const;
    bool F_Is_In_Range(int xcIndex) const { return xcIndex >= 0 && xcIndex < aCount(); }

    std::vector<std::unique_ptr<TJSON_Base>> fList;
};

class TJSON_Array : public TJSON_CustomList
{
public:
    static std::unique_ptr<TJSON_Array> F_Generate();

    TEnum_JSON_Types F_Self_Type() const override { return TEnum_JSON_Types::json_List; }

    // Appends the value (a number, Boolean or text is wrapped in a new value first) and gives its position; -1
    // for none.
    int F_Add(std::unique_ptr<TJSON_Base> xcValue);
    int F_Add(double xcValue);
    int F_Add(int xcValue);
    int F_Add(bool xcValue);
    int F_Add(const char* xcValue);
    int F_Add(const QString& xcValue);
    void P_Delete(int xcIndex) { P_List_Delete(xcIndex); }
    int F_Index_Of(const TJSON_Base* xcValue) const { return F_List_Index_Of(xcValue); }
};

// One member of an object: its name and its value (owned).
class TJSON_Object_Method : public TJSON_Base
{
public:
    TJSON_Object_Method(const QString& xcName, std::unique_ptr<TJSON_Base> xcValue);
    static std::unique_ptr<TJSON_Object_Method> F_Generate(const QString& xcName,
                                                          std::unique_ptr<TJSON_Base> xcValue);

    TJSON_Base* aObjValue() const { return fValue.get(); }
    const QString& aName() const { return fName; }
    // Puts the value in place of the current one and hands the current one back.
    std::unique_ptr<TJSON_Base> F_Exchange_Value(std::unique_ptr<TJSON_Base> xcValue);

private:
    std::unique_ptr<TJSON_Base> fValue;
    QString fName;
};

class TJSON_Object : public TJSON_CustomList
{
public:
    // With xcIs_Use_Hash the object keeps its name index.
    explicit TJSON_Object(bool xcIs_Use_Hash = true) : fIs_Use_Hash(xcIs_Use_Hash) {}
    static std::unique_ptr<TJSON_Object> F_Generate(bool xcIs_Use_Hash = true);

    TEnum_JSON_Types F_Self_Type() const override { return TEnum_JSON_Types::json_Object; }
    TJSON_Base* F_Get_Field(const QVariant& xcName_Or_Index) override;
    TJSON_Base* F_Child_With_Name(int xcIndex, QString& xvName) const override;
    // Puts a member (a TJSON_Object_Method) in place of the one at the index; any other value is refused.
    void P_Set_Child(int xcIndex, std::unique_ptr<TJSON_Base> xcValue) override;

    const TBalanced_Tree& aHashTable() const { return ht; }
    bool aIs_Use_Hash() const { return fIs_Use_Hash; }

    // Appends a member (a number, Boolean or text is wrapped in a new value first) and gives its position; -1 for
    // none. With the index kept, a repeated name keeps the first member's position in it.
    int F_Add(const QString& xcName, std::unique_ptr<TJSON_Base> xcValue);
    int F_Add(const QString& xcName, double xcValue);
    int F_Add(const QString& xcName, int xcValue);
    int F_Add(const QString& xcName, bool xcValue);
    int F_Add(const QString& xcName, const char* xcValue);
    int F_Add(const QString& xcName, const QString& xcValue);

    // The position of the first member of that name (exact); -1 when absent.
    int F_Index_Of_Name(const QString& xcName) const;
    // The position of the member whose value is that very object; -1 when absent.
    int F_Index_Of_Object(const TJSON_Base* xcValue) const;
    // The member's name; empty outside the range.
    QString F_Get_Name_Of(int xcIndex) const;
    // The value of the member at the index; none outside the range.
    TJSON_Base* F_Get_Field_By_Index(int xcIndex) const;
    // Frees the value of the member at the index and puts the new one in its place; outside the range nothing
    // happens.
    void P_Set_Field_By_Index(int xcIndex, std::unique_ptr<TJSON_Base> xcValue);
    // The value of the first member of that name; none when absent.
    TJSON_Base* F_Get_Old_Field(const QString& xcName) const;
    // Puts the value into the first member of that name without freeing the old value, which is handed back to
    // the caller; with no member of that name the given value comes back.
    std::unique_ptr<TJSON_Base> P_Old_Field(const QString& xcName, std::unique_ptr<TJSON_Base> xcValue);

    // The typed values of the first member of that name; a missing name gives 0, an empty text, 0 or False.
    using TJSON_CustomList::F_Boolean;
    using TJSON_CustomList::F_Double;
    using TJSON_CustomList::F_Integer;
    using TJSON_CustomList::F_String;
    using TJSON_CustomList::F_WideString;
    int F_Integer(const QString& xcName) const { return F_Integer(F_Index_Of_Name(xcName)); }
    QString F_String(const QString& xcName) const { return F_String(F_Index_Of_Name(xcName)); }
    QString F_WideString(const QString& xcName) const { return F_WideString(F_Index_Of_Name(xcName)); }
    double F_Double(const QString& xcName) const { return F_Double(F_Index_Of_Name(xcName)); }
    bool F_Boolean(const QString& xcName) const { return F_Boolean(F_Index_Of_Name(xcName)); }

    // Removes the member at the index: the last member moves into its place, as in every list, and the name
    // index follows the members' new positions.
    void P_Delete(int xcIndex);

protected:
    TJSON_Base* F_Value_At(int xcIndex) const override { return F_Get_Field_By_Index(xcIndex); }

private:
    TJSON_Object_Method* F_Member(int xcIndex) const;
    void P_Rebuild_Name_Index();

    TBalanced_Tree ht;
    bool fIs_Use_Hash = true;
};
