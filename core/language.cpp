#include "core/language.h"

#include "core/formats/plain_word_file.h"
#include "core/formats/xml_file.h"
#include "core/globals.h"
#include "core/language_info.h"
#include "core/words.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

TvnLanguage::TvnLanguage(QObject* xcOwner) : QObject(xcOwner)
{
    gsList_For_Word.clear();
}

TvnLanguage::~TvnLanguage()
{
    gsList_For_Word.clear();
    if (fQt_Translator) {
        QCoreApplication::removeTranslator(fQt_Translator.get());
    }
}

void TvnLanguage::P_Set_Language(const QString& xcLanguage)
{
    fLanguage = xcLanguage;
    P_Load_Qt_Translation();
    P_Load_Word_File(gd_Language_Folder, xcLanguage);
}

namespace {
// Larger than any language file: a larger one is left to the document reader and its limits.
constexpr qint64 cMax_Plain_Word_File_Bytes = 1024 * 1024;

// The last plain file read and its word lines. A start reads the shipped file, then the chosen language's file in
// the language folder, most often the same bytes: those are not read a second time.
struct TRead_Word_File
{
    QString _Data_Name;
    QByteArray _Content;
    std::optional<QStringList> _Lines;
};

// The word lines of a plain language file, read without building its document; nothing for any other file.
std::optional<QStringList> F_Read_Plain_Word_Lines(const QString& xcd_File, const QString& xcData_Name)
{
    QFile file(xcd_File);
    if (!file.open(QIODevice::ReadOnly) || file.size() > cMax_Plain_Word_File_Bytes) {
        return std::nullopt;
    }
    thread_local TRead_Word_File last_Read;
    QByteArray content = file.readAll();
    if (content != last_Read._Content || xcData_Name != last_Read._Data_Name) {
        last_Read._Lines = F_Plain_Word_Lines(content, xcData_Name);
        last_Read._Content = std::move(content);
        last_Read._Data_Name = xcData_Name;
    }
    return last_Read._Lines;
}
}  // namespace

void P_Load_Word_File(const QString& xcd_Folder, const QString& xcLanguage)
{
    const QString data_name = gProgram_Name + QLatin1Char('-') + xcLanguage;
    TvnXML xml;
    xml.P_Set_File(xcd_Folder + data_name + QStringLiteral(".xml"));
    if (!QFileInfo(xml.aFile()).isFile()) {
        return;
    }
    gsList_For_Word.clear();
    // Every start reads a file or two: a plain one is read in one pass, any other as a document, which tells what
    // is wrong with it.
    if (std::optional<QStringList> lines = F_Read_Plain_Word_Lines(xml.aFile(), data_name)) {
        gsList_For_Word = std::move(*lines);
        return;
    }
    const QDomNode words = xml.F_Init_To_Open(data_name);
    for (QDomElement word = words.firstChildElement(); !word.isNull(); word = word.nextSiblingElement()) {
        const QString text = F_XML_Element_Text(word);
        if (!text.isEmpty()) {
            gsList_For_Word.append(word.attribute(QStringLiteral("sN")) + QLatin1Char('=') + text);
        }
    }
}

void TvnLanguage::P_Load_Qt_Translation()
{
    if (fQt_Translator) {
        QCoreApplication::removeTranslator(fQt_Translator.get());
        fQt_Translator.reset();
    }
    const std::optional<QLocale> locale = F_Qt_Translation_Locale(fLanguage);
    if (!locale) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator.get())) {
        fQt_Translator = std::move(translator);
    }
}

std::optional<QLocale> F_Qt_Translation_Locale(const QString& xcLanguage)
{
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = static_cast<QLocale::Language>(value);
        if (language != QLocale::English && QLocale::languageToString(language) == xcLanguage) {
            return QLocale(language);
        }
    }
    return std::nullopt;
}

QString F_Language_Key(const QString& xcLanguage, bool xcIs_With_Prefix)
{
    QString key = xcLanguage;
    key.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    for (const QChar separator : {QLatin1Char(' '), QLatin1Char(','), QLatin1Char('-')}) {
        key.replace(separator, QLatin1Char('_'));
    }
    return xcIs_With_Prefix ? QStringLiteral("Language_") + key : key;
}

QString F_Language_Name_From_Key(const QString& xcKey)
{
    for (const QString& name : F_Language_Names()) {
        if (F_Language_Key(name) == xcKey) {
            return name;
        }
    }
    return QString();
}
