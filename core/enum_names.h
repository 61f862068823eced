#pragma once
// Every enumeration of the program is an enum class with a table of its value names, because settings store
// enumerations by value name ("ps_White_Snow", "st_Decending", ...). VN_ENUM declares both at once.

#include <QString>
#include <QStringList>

namespace vn::detail {
// Splits the stringised value list of VN_ENUM ("a, b, c") into its names.
QStringList F_Split_Enum_Names(const char* xcList);
}  // namespace vn::detail

#define VN_ENUM(xName, ...)                                                                              \
    enum class xName : int { __VA_ARGS__ };                                                              \
    inline const QStringList& F_Enum_Names(xName)                                                        \
    {                                                                                                    \
        static const QStringList names = vn::detail::F_Split_Enum_Names(#__VA_ARGS__);                   \
        return names;                                                                                    \
    }

// The stored name of a value; an empty text for a value outside the table.
template <class E>
QString F_Enum_Name(E xcValue)
{
    const QStringList& names = F_Enum_Names(E{});
    const int index = static_cast<int>(xcValue);
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

// The value of a stored name (exact, case-sensitive); the default when the name is unknown.
template <class E>
E F_Enum_Value(const QString& xcName, E xcDefault)
{
    const int index = F_Enum_Names(E{}).indexOf(xcName);
    return index >= 0 ? static_cast<E>(index) : xcDefault;
}

template <class E>
int F_Enum_Count()
{
    return static_cast<int>(F_Enum_Names(E{}).size());
}
