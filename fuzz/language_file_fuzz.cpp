// The language loader on any language file. Oracle: every word it takes is "id=text" with a non-empty text; the
// words of an accepted file, written again in the language file layout and loaded, give the same word table.

#include "core/formats/xml_file.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/words.h"
#include "fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>

namespace {

const QString cLanguage = QStringLiteral("English");

QString F_Language_File()
{
    return gd_Language_Folder + gProgram_Name + QLatin1Char('-') + cLanguage + QStringLiteral(".xml");
}

void P_Write_Language_File(const QByteArray& xcBytes)
{
    QFile file(F_Language_File());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        vnfuzz::P_Fail("the language file can be written");
    }
    file.write(xcBytes);
}

// The words as the shipped language files hold them: "W" elements with the id in "sN" under "Words".
void P_Save_Words(const QStringList& xcWords)
{
    TvnXML xml;
    xml.P_Set_File(F_Language_File());
    xml.P_Init_To_Save(gProgram_Name + QLatin1Char('-') + cLanguage);
    const QDomElement words = xml.F_Add_Node(xml.aXMLNode(), QStringLiteral("Words"));
    for (const QString& word : xcWords) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        // A CDATA section keeps every text but one with a carriage return, which reads back as a line feed there.
        const QString text = word.mid(equals + 1);
        const QDomElement element = text.contains(u'\r') ? xml.F_Add_Value(words, QStringLiteral("W"), text)
                                                          : xml.F_Add_CDATA(words, QStringLiteral("W"), text);
        xml.P_Add_Attribute(element, QStringLiteral("sN"), word.left(equals));
    }
    xml.P_Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    if (gd_Language_Folder.isEmpty()) {
        gProgram_Name = QStringLiteral("Velnor Host Manager");
        gd_Language_Folder = vnfuzz::F_Folder() + QStringLiteral("Language/");
        QDir().mkpath(gd_Language_Folder);
    }
    P_Write_Language_File(vnfuzz::F_Bytes(xcData, xcSize));
    TvnLanguage language;
    language.P_Set_Language(cLanguage);
    const int messages = vnfuzz::F_Take_Message_Count();
    const QStringList words = gsList_For_Word;
    vnfuzz::P_Check(messages <= 1, "a refused file shows at most one message");
    if (messages == 1) {
        vnfuzz::P_Check(words.isEmpty(), "a refused file gives no words");
    }
    for (const QString& word : words) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        vnfuzz::P_Check(equals >= 0 && equals < word.size() - 1, "a word is an id, \"=\" and a non-empty text");
    }
    if (words.isEmpty()) {
        return 0;
    }

    P_Save_Words(words);
    language.P_Set_Language(cLanguage);
    vnfuzz::P_Check(vnfuzz::F_Take_Message_Count() == 0, "a written language file is accepted");
    vnfuzz::P_Check_Equal(words.join(QLatin1Char('\n')), gsList_For_Word.join(QLatin1Char('\n')),
                          "written words load back unchanged");
    return 0;
}
