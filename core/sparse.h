#pragma once
// TvnSparse<T>: a value that costs one pointer while it is unset, for the fields a record has room for but seldom
// holds: with hundreds of thousands of records in memory, a few empty QStrings a record are megabytes. Unset, it
// reads as a default T; F_Edit makes the value to change. A copy copies the value, never shares it.

#include <memory>

template <typename T>
class TvnSparse
{
public:
    TvnSparse() = default;
    TvnSparse(const TvnSparse& xcOther) : fValue(xcOther.fValue ? std::make_unique<T>(*xcOther.fValue) : nullptr) {}
    TvnSparse(TvnSparse&& xvOther) noexcept = default;
    ~TvnSparse() = default;
    TvnSparse& operator=(const TvnSparse& xcOther)
    {
        if (this != &xcOther) {
            fValue = xcOther.fValue ? std::make_unique<T>(*xcOther.fValue) : nullptr;
        }
        return *this;
    }
    TvnSparse& operator=(TvnSparse&& xvOther) noexcept = default;

    const T& operator*() const { return fValue ? *fValue : F_Unset(); }
    const T* operator->() const { return &**this; }
    // The value to change, made (a default T) if it was unset.
    T& F_Edit()
    {
        if (!fValue) {
            fValue = std::make_unique<T>();
        }
        return *fValue;
    }
    bool aIs_Set() const { return fValue != nullptr; }
    // Back to unset: the value's room is freed.
    void P_Reset() { fValue.reset(); }

private:
    static const T& F_Unset()
    {
        static const T unset;
        return unset;
    }

    std::unique_ptr<T> fValue;
};
