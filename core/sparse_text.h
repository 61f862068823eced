#pragma once
// A text field that costs one pointer while it is empty, for the texts a record has room for but seldom holds: with
// hundreds of thousands of records in memory, three empty QStrings a record are megabytes. It reads as a QString
// (an empty one while unset) and is set from one; a copy copies the text.

#include <QString>
#include <memory>

class TvnSparse_Text
{
public:
    TvnSparse_Text() = default;
    // Implicit, as a QString field is set.
    TvnSparse_Text(const QString& xcText) { P_Set(xcText); }
    TvnSparse_Text(const TvnSparse_Text& xcOther) { P_Set(xcOther.F_Text()); }
    TvnSparse_Text(TvnSparse_Text&& xvOther) noexcept = default;
    ~TvnSparse_Text() = default;
    TvnSparse_Text& operator=(const TvnSparse_Text& xcOther)
    {
        P_Set(xcOther.F_Text());
        return *this;
    }
    TvnSparse_Text& operator=(TvnSparse_Text&& xvOther) noexcept = default;
    TvnSparse_Text& operator=(const QString& xcText)
    {
        P_Set(xcText);
        return *this;
    }

    const QString& F_Text() const { return fText ? *fText : F_Empty(); }
    operator const QString&() const { return F_Text(); }
    bool isEmpty() const { return !fText; }

    friend bool operator==(const TvnSparse_Text& xcLeft, const QString& xcRight) { return xcLeft.F_Text() == xcRight; }
    friend bool operator==(const TvnSparse_Text& xcLeft, const TvnSparse_Text& xcRight)
    {
        return xcLeft.F_Text() == xcRight.F_Text();
    }

private:
    static const QString& F_Empty()
    {
        static const QString empty;
        return empty;
    }
    void P_Set(const QString& xcText)
    {
        if (xcText.isEmpty()) {
            fText.reset();
        } else if (fText) {
            *fText = xcText;
        } else {
            fText = std::make_unique<QString>(xcText);
        }
    }

    std::unique_ptr<QString> fText;
};
