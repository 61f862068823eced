#pragma once
// The chosen language of the user interface. Setting it loads the language file gd_Language_Folder + program name
// + "-" + language + ".xml" into the word table (core/words.h): an XML file of the program's layout (its
// "Velnor_Data" is the file name without ".xml") whose content element holds one element per word, with the word
// id in the attribute "sN" and the text as content. Korean and English files ship with the program
// (core/language_files.h).

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QTranslator;

class TvnLanguage : public QObject
{
public:
    // Starts with an empty word table.
    explicit TvnLanguage(QObject* xcOwner = nullptr);
    // Empties the word table.
    ~TvnLanguage() override;

    const QString& aLanguage() const { return fLanguage; }
    // Stores the name and loads its file. A missing file leaves the table as it was (the previous language's
    // texts stay). Otherwise the table is emptied and refilled with the words of non-empty text in file order; a
    // file that fails the open check shows its message and leaves the table empty.
    // Qt's own texts (a field's Undo/Cut/Paste menu, the standard dialogs) follow the choice: Qt's translation for
    // the language is loaded in place of the previous one, when Qt has one (English needs none).
    void P_Set_Language(const QString& xcLanguage);

private:
    void P_Load_Qt_Translation();

    QString fLanguage;
    std::unique_ptr<QTranslator> fQt_Translator;
};

// The locale of Qt's translation for a language of the fixed language list (by its English name, "Korean");
// none for English and for a name that is no language Qt knows.
std::optional<QLocale> F_Qt_Translation_Locale(const QString& xcLanguage);

// Loads the language's file of the folder (program name + "-" + language + ".xml") into the word table, as
// P_Set_Language does.
void P_Load_Word_File(const QString& xcd_Folder, const QString& xcLanguage);

// The program's one language object, made and freed by the data module.
inline QPointer<TvnLanguage> gvnLanguage;

// The key of a language name, as marker file names carry it: "(" and ")" removed, then every blank, "," and "-"
// turned into "_"; with the prefix, "Language_" in front.
QString F_Language_Key(const QString& xcLanguage, bool xcIs_With_Prefix = false);

// The first name of the fixed language list whose key (without prefix) is exactly the given key; empty when none.
QString F_Language_Name_From_Key(const QString& xcKey);
