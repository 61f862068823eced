#include "core/language.h"

#include "core/formats/xml_file.h"
#include "core/globals.h"
#include "core/language_info.h"
#include "core/words.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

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

void P_Load_Word_File(const QString& xcd_Folder, const QString& xcLanguage)
{
    const QString data_name = gProgram_Name + QLatin1Char('-') + xcLanguage;
    TvnXML xml;
    xml.P_Set_File(xcd_Folder + data_name + QStringLiteral(".xml"));
    if (!QFileInfo(xml.aFile()).isFile()) {
        return;
    }
    gsList_For_Word.clear();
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
