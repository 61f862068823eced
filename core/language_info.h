#pragma once
// The names of the world's languages, and which of them are installed: a language is installed when the language
// folder holds its non-empty marker file "LANGUAGE_" + key + ".xml" (core/language.h gives the key). Korean is always
// available and has no marker. The language page of the configuration dialog offers these names.

#include <QObject>
#include <QStringList>

// The fixed list of language names, in order (155 names).
const QStringList& F_Language_Names();

class TvnLanguage_Info : public QObject
{
public:
    // Fills both lists.
    explicit TvnLanguage_Info(QObject* xcOwner = nullptr);

    const QStringList& asList_For_Language() const { return fsList_For_Language; }
    const QStringList& asList_For_Worked_Language() const { return fsList_For_Worked_Language; }

    // Refills the installed list from the marker files, in the order the file system lists them, and gives its
    // count. A marker whose key names no language of the fixed list is passed over, and so is Korean's.
    int F_Work_Language_Amount();

private:
    QStringList fsList_For_Language;
    QStringList fsList_For_Worked_Language;
};
