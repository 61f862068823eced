/*
 * Walks a word file token by token and turns its word elements into "name=text" lines. A place
 * variable records how far into the expected nesting the reader has come; each token either fits
 * that place or ends the pass with nullopt. Lines gathered up to then are dropped with it, so the
 * caller gets the whole list or nothing.
 */
#include "core/formats/plain_word_file.h"

#include "core/formats/xml_file.h"

#include <QXmlStreamReader>

namespace {

const QString cWord_File_Root = QStringLiteral("A");
const QString cWord_File_Data_Attribute = QStringLiteral("Velnor_Data");
const QString cWord_Id_Attribute = QStringLiteral("sN");

// Where the reader stands in a plain file.
enum class TWord_File_Place { Before_Root, In_Root, In_Content, In_Word, After_Content, After_Root };

}  // namespace

std::optional<QStringList> F_Plain_Word_Lines(const QByteArray& xcContent, const QString& xcData_Name)
{
    QXmlStreamReader reader(xcContent);
    // Names as the document reader takes them: qualified, with no namespace processing.
    reader.setNamespaceProcessing(false);
    QStringList lines;
    // A root, a content element and one word with sN 5 and text Hi take the place through In_Root,
    // In_Content, In_Word, In_Content, After_Content and After_Root, and give "5=Hi".
    TWord_File_Place place = TWord_File_Place::Before_Root;
    QString word_Name;
    QString word_Text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            break;
        case QXmlStreamReader::EndDocument:
            if (place != TWord_File_Place::After_Root) {
                return std::nullopt;
            }
            break;
        case QXmlStreamReader::StartElement:
            if (place == TWord_File_Place::Before_Root) {
                const QXmlStreamAttributes attributes = reader.attributes();
                // An absent attribute reads as an empty text, which an empty xcData_Name would
                // match; hence the separate hasAttribute test.
                if (reader.qualifiedName() != cWord_File_Root || !attributes.hasAttribute(cWord_File_Data_Attribute) ||
                    attributes.value(cWord_File_Data_Attribute).toString().toUpper() != xcData_Name.toUpper()) {
                    return std::nullopt;
                }
                place = TWord_File_Place::In_Root;
            } else if (place == TWord_File_Place::In_Root) {
                place = TWord_File_Place::In_Content;
            } else if (place == TWord_File_Place::In_Content) {
                // The word element's own name is not checked. Without an "sN" the name is empty
                // and the line starts with "=".
                word_Name = reader.attributes().value(cWord_Id_Attribute).toString();
                word_Text.clear();
                place = TWord_File_Place::In_Word;
            } else {
                return std::nullopt;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (place == TWord_File_Place::In_Word) {
                if (!word_Text.isEmpty()) {
                    lines.append(word_Name + QLatin1Char('=') + F_XML_Text(word_Text));
                }
                place = TWord_File_Place::In_Content;
            } else if (place == TWord_File_Place::In_Content) {
                place = TWord_File_Place::After_Content;
            } else if (place == TWord_File_Place::After_Content) {
                place = TWord_File_Place::After_Root;
            } else {
                return std::nullopt;
            }
            break;
        case QXmlStreamReader::Characters:
            // Outside a word, plain white space such as indentation is skipped and other text ends
            // the pass. Inside a word the text is appended, so a word arriving in several tokens
            // stays whole; white space alone falls through to the refusal below.
            if (place == TWord_File_Place::In_Word && !reader.isCDATA() && !reader.isWhitespace()) {
                word_Text += reader.text();
            } else if (!reader.isWhitespace() || reader.isCDATA() || place == TWord_File_Place::In_Word) {
                return std::nullopt;
            }
            break;
        case QXmlStreamReader::Comment:
            if (place != TWord_File_Place::In_Content) {
                return std::nullopt;
            }
            break;
        default:
            // A document type, an entity reference, a processing instruction or an error.
            return std::nullopt;
        }
    }
    if (reader.hasError() || place != TWord_File_Place::After_Root) {
        return std::nullopt;
    }
    return lines;
}
