#include "core/language_info.h"

#include "core/file_functions.h"
#include "core/globals.h"
#include "core/language.h"

#include <QFileInfo>

namespace {
const QString cMarker_Prefix = QStringLiteral("LANGUAGE_");
}  // namespace

const QStringList& F_Language_Names()
{
    // Exactly as the language page has always shown them; four end in the digit 1 and the last one in ")".
    static const QStringList names = {
        QStringLiteral("Afrikaans"), QStringLiteral("Akan"), QStringLiteral("Albanian"),
        QStringLiteral("Amharic (Ethiopian)"), QStringLiteral("Arabic, Egyptian"),
        QStringLiteral("Arabic, Middle Eastern"), QStringLiteral("Arabic, Moroccan"), QStringLiteral("Arabic, other"),
        QStringLiteral("Aramaic"), QStringLiteral("Armenian"), QStringLiteral("Assamese"), QStringLiteral("Assyrian"),
        QStringLiteral("Azerbaijani"), QStringLiteral("Baoule (Baule, Bawule)"), QStringLiteral("Basque1"),
        QStringLiteral("Bavarian (Austro - Bavarian)"), QStringLiteral("Belarusian"),
        QStringLiteral("Bemba (Chiwemba, Wemba)"), QStringLiteral("Bengali"), QStringLiteral("Berber"),
        QStringLiteral("Bosnian"), QStringLiteral("Breton"), QStringLiteral("Bulgarian"), QStringLiteral("Burmese"),
        QStringLiteral("Cambodian (Khmer)"), QStringLiteral("Catalan1"), QStringLiteral("Cebuano (Bisaya)"),
        QStringLiteral("Chichewa (Nyanja)"), QStringLiteral("Chinese, Cantonese"), QStringLiteral("Chinese, Mandarin"),
        QStringLiteral("Chinese, other1"), QStringLiteral("Chuvash (Bulgar)"), QStringLiteral("Creole"),
        QStringLiteral("Croatian"), QStringLiteral("Czech"), QStringLiteral("Danish"), QStringLiteral("Dutch"),
        QStringLiteral("English"), QStringLiteral("Esperanto"), QStringLiteral("Estonian"), QStringLiteral("Faroese"),
        QStringLiteral("Fijian"), QStringLiteral("Filipino (Tagalog)"), QStringLiteral("Finnish"),
        QStringLiteral("Fon (Dahomeen, Djedji, Fongbe)"), QStringLiteral("French"), QStringLiteral("Gaelic (Irish)"),
        QStringLiteral("Gaelic (Scottish)"), QStringLiteral("Galician"), QStringLiteral("Georgian"),
        QStringLiteral("German"), QStringLiteral("Greek"), QStringLiteral("Gujarati1"), QStringLiteral("Hausa"),
        QStringLiteral("Hawaiian"), QStringLiteral("Hebrew"), QStringLiteral("Hindi"), QStringLiteral("Hmong"),
        QStringLiteral("Hungarian"), QStringLiteral("Icelandic"), QStringLiteral("Ido"), QStringLiteral("Igbo (Ibo)"),
        QStringLiteral("Indonesian (Bahasa)"), QStringLiteral("Interlingua"), QStringLiteral("Italian"),
        QStringLiteral("Japanese"), QStringLiteral("Kachchi"), QStringLiteral("Kannada"), QStringLiteral("Kazakh"),
        QStringLiteral("Kituba (Kikoongo, Munukutuba)"), QStringLiteral("Konkani"),
        QStringLiteral("Konkani (Kunabi, Cugani, Bankoti)"), QStringLiteral("Korean"), QStringLiteral("Kurdish"),
        QStringLiteral("Kyrgyz (Kara - Kirgiz, Kirghiz, Kirgiz)"), QStringLiteral("Ladino"), QStringLiteral("Lao"),
        QStringLiteral("Latin"), QStringLiteral("Latvian"), QStringLiteral("Ligurian"),
        QStringLiteral("Lingala (Ngala)"), QStringLiteral("Lithuanian"), QStringLiteral("Lombard"),
        QStringLiteral("Luxembourgeois (Luxemburgian)"), QStringLiteral("Macedonian"), QStringLiteral("Malagasy"),
        QStringLiteral("Malay (Bahasa Malaysia)"), QStringLiteral("Malayalam"), QStringLiteral("Maldivian (Dhivehi)"),
        QStringLiteral("Maltese"), QStringLiteral("Maori (New Zealand Maori)"), QStringLiteral("Marathi"),
        QStringLiteral("Mongolian"), QStringLiteral("Montenegrin"), QStringLiteral("Native American (Ojibway, Cree)"),
        QStringLiteral("Nepali"), QStringLiteral("Newari"), QStringLiteral("Norwegian"),
        QStringLiteral("Nyanja (Chewa, Chinyanja)"), QStringLiteral("Occitan (Occitani)"), QStringLiteral("Oriya"),
        QStringLiteral("Oromo (Oromoo, Oromiffa)"), QStringLiteral("Paraguayan Guarani"),
        QStringLiteral("Persian (Farsi, Dari)"), QStringLiteral("Polish"), QStringLiteral("Portuguese"),
        QStringLiteral("Pulaar"), QStringLiteral("Punjabi"), QStringLiteral("Pushto (Pashto)"),
        QStringLiteral("Quechua"), QStringLiteral("Romanian"), QStringLiteral("Romansch"),
        QStringLiteral("Romany (Gypsy, Danubian)"), QStringLiteral("Rundi (Kirundi, Urundi)"),
        QStringLiteral("Russian"), QStringLiteral("Rwanda (Kinyarwanda)"), QStringLiteral("Saami (sami)"),
        QStringLiteral("Samoan"), QStringLiteral("Sanskrit"), QStringLiteral("Serbian (Serbo - Croatian)"),
        QStringLiteral("Shona"), QStringLiteral("Sicilian"), QStringLiteral("Sign Language"), QStringLiteral("Sindhi"),
        QStringLiteral("Sinhalese"), QStringLiteral("Slovak"), QStringLiteral("Slovenian"), QStringLiteral("Somali"),
        QStringLiteral("Spanish"), QStringLiteral("Swahili"), QStringLiteral("Swedish"),
        QStringLiteral("Tajiki (Tajiki, Tadzhik)"), QStringLiteral("Tamil"), QStringLiteral("Tatar (Tartar)"),
        QStringLiteral("Telugu"), QStringLiteral("Tetum"), QStringLiteral("Thai"), QStringLiteral("Tibetan"),
        QStringLiteral("Tigrigna (Tigray, Tigrinya)"), QStringLiteral("Tongan"), QStringLiteral("Tswana"),
        QStringLiteral("Tumbuka"), QStringLiteral("Turkish"), QStringLiteral("Ukrainian"), QStringLiteral("Urdu"),
        QStringLiteral("Uyghur (Wighor)"), QStringLiteral("Uzbek"), QStringLiteral("Venetian"),
        QStringLiteral("Vietnamese"), QStringLiteral("Welsh"), QStringLiteral("Wolof"), QStringLiteral("Xhosa"),
        QStringLiteral("Yiddish"), QStringLiteral("Yoruba"), QStringLiteral("Zulu)")
    };
    return names;
}

TvnLanguage_Info::TvnLanguage_Info(QObject* xcOwner) : QObject(xcOwner), fsList_For_Language(F_Language_Names())
{
    F_Work_Language_Amount();
}

int TvnLanguage_Info::F_Work_Language_Amount()
{
    fsList_For_Worked_Language.clear();
    for (const QString& marker : F_sList_For_Files(gd_Language_Folder, cMarker_Prefix, QStringLiteral(".xml"))) {
        const QString name = QFileInfo(marker).completeBaseName();
        if (name.toUpper() == QStringLiteral("LANGUAGE_KOREAN")) {
            continue;
        }
        const QString language = F_Language_Name_From_Key(name.mid(cMarker_Prefix.size()));
        if (!language.isEmpty()) {
            fsList_For_Worked_Language.append(language);
        }
    }
    return static_cast<int>(fsList_For_Worked_Language.size());
}
