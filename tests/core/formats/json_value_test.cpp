#include "core/errors.h"
#include "core/formats/json_value.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A value that counts how many of its kind were freed.
class TFreed_Probe : public TJSON_Null
{
public:
    ~TFreed_Probe() override { ++gFreed; }
    static inline int gFreed = 0;
};

QStringList F_Array_Texts(const TJSON_Array& xcArray)
{
    QStringList texts;
    for (int index = 0; index < xcArray.aCount(); ++index) {
        texts.append(xcArray.F_String(index));
    }
    return texts;
}

}  // namespace

TEST(JSON_Values, Each_Value_Names_Its_Type)
{
    const std::pair<std::unique_ptr<TJSON_Base>, QString> cases[] = {
        {std::make_unique<TJSON_Base>(), QStringLiteral("json_Base")},
        {TJSON_Number::F_Generate(1), QStringLiteral("json_Number")},
        {TJSON_String::F_Generate(QStringLiteral("a")), QStringLiteral("json_String")},
        {TJSON_Boolean::F_Generate(true), QStringLiteral("json_Boolean")},
        {std::make_unique<TJSON_Null>(), QStringLiteral("json_Null")},
        {TJSON_Array::F_Generate(), QStringLiteral("json_List")},
        {TJSON_Object::F_Generate(), QStringLiteral("json_Object")},
        {TJSON_Object_Method::F_Generate(QStringLiteral("n"), TJSON_Number::F_Generate(1)),
         QStringLiteral("json_Base")},
    };
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(value->F_Self_Type_Name(), name);
    }
}

TEST(JSON_Values, Value_Reads_And_Converting_Writes)
{
    auto number = TJSON_Number::F_Generate();
    EXPECT_EQ(number->aValue(), QVariant(0.0));
    number->P_Set_Value(QStringLiteral("1.5"));
    EXPECT_EQ(number->aValue(), QVariant(1.5));
    EXPECT_THROW(number->P_Set_Value(QStringLiteral("abc")), EConvert_Error);
    EXPECT_THROW(number->P_Set_Value(QVariant()), EConvert_Error);

    auto text = TJSON_String::F_Generate();
    text->P_Set_Value(42);
    EXPECT_EQ(text->aValue(), QVariant(QStringLiteral("42")));

    auto boolean = TJSON_Boolean::F_Generate();
    EXPECT_EQ(boolean->aValue(), QVariant(false));
    for (const auto& [input, expected] : {std::pair{QVariant(QStringLiteral("TRUE")), true},
                                          {QVariant(QStringLiteral("0")), false}, {QVariant(1), true},
                                          {QVariant(QStringLiteral("false")), false}}) {
        boolean->P_Set_Value(input);
        EXPECT_EQ(boolean->aValue(), QVariant(expected)) << input.toString().toStdString();
    }
    EXPECT_THROW(boolean->P_Set_Value(QStringLiteral("yes")), EConvert_Error);

    TJSON_Null null_value;
    null_value.P_Set_Value(5);
    EXPECT_FALSE(null_value.aValue().isValid());
    EXPECT_FALSE(TJSON_Array().aValue().isValid());
}

TEST(JSON_Values, Integer_Reads_Truncate_Toward_Zero_Within_The_Int_Range)
{
    const std::pair<double, int> cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.5, 0}, {1e20, std::numeric_limits<int>::max()},
        {-1e20, std::numeric_limits<int>::min()}, {std::nan(""), 0},
    };
    TJSON_Array array;
    for (const auto& [number, expected] : cases) {
        array.F_Add(number);
        EXPECT_EQ(array.F_Integer(array.aCount() - 1), expected) << number;
    }
    EXPECT_EQ(array.F_Double(0), 2.9);
}

TEST(JSON_Values, Typed_Reads_Of_Another_Type_Raise_And_Missing_Children_Give_Defaults)
{
    auto object = TJSON_Object::F_Generate();
    object->F_Add(QStringLiteral("number"), 7);
    object->F_Add(QStringLiteral("text"), "seven");
    object->F_Add(QStringLiteral("flag"), true);
    object->F_Add(QStringLiteral("nothing"), std::make_unique<TJSON_Null>());

    EXPECT_EQ(object->F_String(QStringLiteral("absent")), QString());
    EXPECT_EQ(object->F_Integer(QStringLiteral("absent")), 0);
    EXPECT_EQ(object->F_Double(QStringLiteral("absent")), 0);
    EXPECT_FALSE(object->F_Boolean(QStringLiteral("absent")));
    EXPECT_EQ(object->F_String(99), QString());

    EXPECT_EQ(object->F_Integer(QStringLiteral("number")), 7);
    EXPECT_EQ(object->F_String(QStringLiteral("text")), QStringLiteral("seven"));
    EXPECT_EQ(object->F_WideString(QStringLiteral("text")), QStringLiteral("seven"));
    EXPECT_TRUE(object->F_Boolean(QStringLiteral("flag")));

    EXPECT_THROW(object->F_String(QStringLiteral("number")), EConvert_Error);
    EXPECT_THROW(object->F_Integer(QStringLiteral("text")), EConvert_Error);
    EXPECT_THROW(object->F_Double(QStringLiteral("flag")), EConvert_Error);
    EXPECT_THROW(object->F_Boolean(QStringLiteral("nothing")), EConvert_Error);
}

TEST(JSON_Values, Repeated_Names_Find_The_First_Member_With_Or_Without_The_Index)
{
    for (const bool is_use_hash : {true, false}) {
        auto object = TJSON_Object::F_Generate(is_use_hash);
        EXPECT_EQ(object->aIs_Use_Hash(), is_use_hash);
        EXPECT_EQ(object->F_Add(QStringLiteral("From"), QStringLiteral("first")), 0);
        EXPECT_EQ(object->F_Add(QStringLiteral("From"), QStringLiteral("second")), 1);
        EXPECT_EQ(object->aCount(), 2);
        EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("From")), 0) << is_use_hash;
        EXPECT_EQ(object->F_String(QStringLiteral("From")), QStringLiteral("first")) << is_use_hash;
        EXPECT_EQ(object->F_String(1), QStringLiteral("second")) << is_use_hash;
        EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("from")), -1) << is_use_hash;
    }
}

TEST(JSON_Values, Adding_None_Gives_Minus_One_And_Adds_Nothing)
{
    TJSON_Array array;
    EXPECT_EQ(array.F_Add(std::unique_ptr<TJSON_Base>()), -1);
    TJSON_Object object;
    EXPECT_EQ(object.F_Add(QStringLiteral("a"), std::unique_ptr<TJSON_Base>()), -1);
    EXPECT_EQ(array.aCount() + object.aCount(), 0);
    EXPECT_EQ(object.F_Index_Of_Name(QStringLiteral("a")), -1);
}

TEST(JSON_Values, Deleting_An_Array_Child_Moves_The_Last_Child_Into_Its_Place)
{
    TJSON_Array array;
    for (const char* text : {"first", "second", "third"}) {
        array.F_Add(text);
    }
    array.P_Delete(0);
    EXPECT_EQ(F_Array_Texts(array), (QStringList{QStringLiteral("third"), QStringLiteral("second")}));
    array.P_Delete(5);
    array.P_Delete(-1);
    EXPECT_EQ(array.aCount(), 2);
    array.P_Delete(1);
    EXPECT_EQ(F_Array_Texts(array), QStringList{QStringLiteral("third")});
}

// After a deletion the last member fills the gap; every name must still find its own member.
TEST(JSON_Values, Member_Lookup_Holds_After_Deletions)
{
    for (const bool is_use_hash : {true, false}) {
        auto object = TJSON_Object::F_Generate(is_use_hash);
        for (const char* name : {"a", "b", "c", "d", "b"}) {
            const QString text = QString::fromLatin1(name) + QString::number(object->aCount());
            object->F_Add(QString::fromLatin1(name), text);
        }
        object->P_Delete(0);  // members: b4 b1 c2 d3
        EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("a")), -1);
        EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("b")), 0) << is_use_hash;
        EXPECT_EQ(object->F_String(QStringLiteral("b")), QStringLiteral("b4")) << is_use_hash;
        EXPECT_EQ(object->F_String(QStringLiteral("c")), QStringLiteral("c2")) << is_use_hash;
        EXPECT_EQ(object->F_String(QStringLiteral("d")), QStringLiteral("d3")) << is_use_hash;

        object->P_Delete(0);  // members: d3 b1 c2
        EXPECT_EQ(object->F_String(QStringLiteral("b")), QStringLiteral("b1")) << is_use_hash;
        EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("d")), 0) << is_use_hash;

        object->P_Delete(2);  // the last member: d3 b1
        EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("c")), -1) << is_use_hash;
        EXPECT_EQ(object->F_String(QStringLiteral("b")), QStringLiteral("b1")) << is_use_hash;
        EXPECT_EQ(object->aCount(), 2);
    }
}

TEST(JSON_Values, Members_By_Index_Name_And_Value_Object)
{
    TJSON_Object object;
    object.F_Add(QStringLiteral(""), 1);
    object.F_Add(QStringLiteral("x"), 2);
    object.F_Add(QStringLiteral("x"), 3);
    EXPECT_EQ(object.F_Get_Name_Of(1), QStringLiteral("x"));
    EXPECT_EQ(object.F_Get_Name_Of(3), QString());
    EXPECT_EQ(object.F_Integer(0), 1);
    EXPECT_EQ(object.F_Integer(2), 3);
    EXPECT_EQ(object.F_Get_Field_By_Index(-1), nullptr);

    TJSON_Base* third = object.F_Get_Field_By_Index(2);
    EXPECT_EQ(object.F_Index_Of_Object(third), 2);
    EXPECT_EQ(object.F_Index_Of_Object(&object), -1);
    EXPECT_EQ(object.F_Get_Field(QStringLiteral("x")), object.F_Get_Field_By_Index(1));
    EXPECT_EQ(object.F_Get_Field(QStringLiteral("y")), nullptr);
    EXPECT_EQ(object.F_Get_Field(1), object.F_Get_Child(1));
    EXPECT_EQ(static_cast<TJSON_Object_Method*>(object.F_Get_Child(1))->aObjValue(), object.F_Get_Field_By_Index(1));

    TJSON_Array array;
    array.F_Add(5);
    EXPECT_EQ(array.F_Get_Field(0), array.F_Get_Child(0));
    EXPECT_EQ(array.F_Get_Field(QStringLiteral("0")), &array);
    EXPECT_EQ(array.F_Index_Of(array.F_Get_Child(0)), 0);
    EXPECT_EQ(array.F_Get_Child(1), nullptr);
    TJSON_Number number;
    EXPECT_EQ(number.F_Get_Field(0), &number);
    EXPECT_EQ(number.aCount(), 0);
}

TEST(JSON_Values, Replacing_Values_Frees_The_Old_One_Except_Through_Old_Field)
{
    TFreed_Probe::gFreed = 0;
    TJSON_Object object;
    object.F_Add(QStringLiteral("a"), std::make_unique<TFreed_Probe>());
    object.P_Set_Field_By_Index(0, TJSON_Number::F_Generate(1));
    EXPECT_EQ(TFreed_Probe::gFreed, 1);

    auto probe = std::make_unique<TFreed_Probe>();
    TJSON_Base* probe_address = probe.get();
    std::unique_ptr<TJSON_Base> old = object.P_Old_Field(QStringLiteral("a"), std::move(probe));
    EXPECT_EQ(old->aValue(), QVariant(1.0));
    EXPECT_EQ(object.F_Get_Old_Field(QStringLiteral("a")), probe_address);
    std::unique_ptr<TJSON_Base> refused = object.P_Old_Field(QStringLiteral("absent"), TJSON_Number::F_Generate(9));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->aValue(), QVariant(9.0));
    EXPECT_EQ(TFreed_Probe::gFreed, 1);

    TJSON_Array array;
    array.F_Add(std::make_unique<TFreed_Probe>());
    array.P_Set_Child(0, TJSON_Boolean::F_Generate(true));
    EXPECT_EQ(TFreed_Probe::gFreed, 2);
    EXPECT_TRUE(array.F_Boolean(0));
}

TEST(JSON_Values, An_Object_Takes_Only_Members_As_Children_And_Reindexes_Them)
{
    TJSON_Object object;
    object.F_Add(QStringLiteral("a"), 1);
    object.P_Set_Child(0, TJSON_Number::F_Generate(5));
    EXPECT_EQ(object.F_Get_Name_Of(0), QStringLiteral("a"));
    object.P_Set_Child(0, TJSON_Object_Method::F_Generate(QStringLiteral("b"), TJSON_Number::F_Generate(2)));
    EXPECT_EQ(object.F_Index_Of_Name(QStringLiteral("a")), -1);
    EXPECT_EQ(object.F_Integer(QStringLiteral("b")), 2);
}

TEST(JSON_Values, Freeing_A_Value_Frees_Its_Whole_Subtree)
{
    TFreed_Probe::gFreed = 0;
    {
        auto object = TJSON_Object::F_Generate();
        object->F_Add(QStringLiteral("probe"), std::make_unique<TFreed_Probe>());
        auto inner = TJSON_Array::F_Generate();
        inner->F_Add(std::make_unique<TFreed_Probe>());
        inner->F_Add(std::make_unique<TFreed_Probe>());
        object->F_Add(QStringLiteral("list"), std::move(inner));
    }
    EXPECT_EQ(TFreed_Probe::gFreed, 3);
}

TEST(JSON_Values, For_Each_Walks_Named_Children_Until_Told_To_Stop)
{
    TJSON_Object object;
    for (const char* name : {"From", "Event_ID", "X"}) {
        object.F_Add(QString::fromLatin1(name), QString::fromLatin1(name).toLower());
    }
    QStringList seen;
    int user_data = 0;
    object.P_For_Each(
        [&seen](const QString& xcName, TJSON_Base* xcChild, void* xcUser_Data, bool& xvContinue) {
            seen.append(xcName + QLatin1Char('=') + xcChild->aValue().toString());
            ++*static_cast<int*>(xcUser_Data);
            xvContinue = seen.size() < 2;
        },
        &user_data);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("From=from"), QStringLiteral("Event_ID=event_id")}));
    EXPECT_EQ(user_data, 2);

    TJSON_Array array;
    array.F_Add(1);
    array.F_Add(2);
    array.F_Add(3);
    array.P_Set_Child(1, nullptr);
    seen.clear();
    array.P_For_Each([&seen](const QString& xcName, TJSON_Base*, void*, bool&) { seen.append(xcName); }, nullptr);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_NO_THROW(array.P_For_Each(nullptr, nullptr));
}
