/*
 * Opens, builds and saves the XML documents held by TvnXML. Both ways of opening drop the former
 * document in P_Activate, let F_Refusal check size and depth in a stream, and only then build the
 * tree with F_Load_Document; where a data name is given, F_Check_Root picks the content element.
 * Saving starts with P_Init_To_Save, the add methods then hang nodes on the tree, and P_Save
 * encodes and writes it. Opening and saving share fXML and fUpdate, so one object works on one
 * document at a time.
 */
#include "core/formats/xml_file.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/program_functions.h"
#include "core/unix_time.h"
#include "core/words.h"

#include <QDomCDATASection>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace {
const QString cRoot_Name = QStringLiteral("A");
const QString cData_Attribute = QStringLiteral("Velnor_Data");
const QString cUpdate_Attribute = QStringLiteral("Update");
const QString cCDATA_End = QStringLiteral("]]>");

// Whether the node is the root "A" naming the data (letter case aside).
bool F_Is_Root_Of(const QDomNode& xcNode, const QString& xcData_Name)
{
    // A node that is no element, such as the XML declaration, becomes a null element here and
    // fails the first test.
    const QDomElement element = xcNode.toElement();
    return !element.isNull() && element.tagName() == cRoot_Name && element.hasAttribute(cData_Attribute)
        && element.attribute(cData_Attribute).toUpper() == xcData_Name.toUpper();
}

// Content beyond these limits is refused before a document is built: a deep document costs far more to build than
// its size suggests.
constexpr qint64 cMax_Content_Bytes = 16 * 1024 * 1024;
constexpr int cMax_Depth = 256;

// Why the content (bytes read by their declared encoding, or a text) may not be parsed into a document: too large,
// or elements nested deeper than the limit; an empty text when it may. One streaming pass, no document.
template <class TContent>
QString F_Refusal(const TContent& xcContent, qint64 xcBytes)
{
    // Exactly 16 MB (16777216) still passes. This test comes before the reader is made, so a
    // caller can get the size message without handing over the content.
    if (xcBytes > cMax_Content_Bytes) {
        return QStringLiteral("The file is larger than %1 MB.").arg(cMax_Content_Bytes / (1024 * 1024));
    }
    QXmlStreamReader reader(xcContent);
    int depth = 0;
    // atEnd is also true after a parse error, so broken content ends the loop instead of holding
    // it.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The depth counts the elements open at this point: the 256th nested start passes, the
        // 257th is refused. The token test must stand first, as ++depth may run for start tokens
        // only.
        if (token == QXmlStreamReader::StartElement && ++depth > cMax_Depth) {
            return QStringLiteral("Its elements are nested deeper than %1 levels.").arg(cMax_Depth);
        }
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A content that is not well-formed is left to the document, which names the place and the reason.
    return QString();
}

// Parses the content (bytes read by their declared encoding, or a text) into the document: an empty text when it
// is well-formed, else the place and the reason.
template <class TContent>
QString F_Load_Document(QDomDocument& xvDocument, const TContent& xcContent)
{
    QString error;
    int line = 0;
    int column = 0;
    if (xvDocument.setContent(xcContent, &error, &line, &column)) {
        return QString();
    }
    return QStringLiteral("(%1:%2) %3").arg(line).arg(column).arg(error);
}

QString F_Bool_Text(bool xcValue)
{
    return xcValue ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

QString F_XML_Encoding_Text(TEnum_XML_Encoding_Type xcEncoding, bool xcIs_For_Display)
{
    switch (xcEncoding) {
    case TEnum_XML_Encoding_Type::e_UTF_8:
        return QStringLiteral("UTF-8");
    case TEnum_XML_Encoding_Type::e_UTF_16:
        return QStringLiteral("UTF-16");
    case TEnum_XML_Encoding_Type::e_EUC_KR:
        return QStringLiteral("EUC-KR");
    case TEnum_XML_Encoding_Type::e_None:
        break;
    }
    // Only e_None gets here. P_Init_To_Save asks with False and takes the empty text as a sign to
    // declare no encoding.
    return xcIs_For_Display ? F_Word(QStringLiteral("WD0012")) : QString();
}

// Works unit by unit on its own copy and keeps the length. For the units D83D DE00 DE00 the first
// two are a pair and are stepped over together; the third has no partner and becomes U+FFFD.
QString F_XML_Text(QString xvText)
{
    for (qsizetype index = 0; index < xvText.size(); ++index) {
        const QChar unit = xvText.at(index);
        if (unit.isHighSurrogate() && index + 1 < xvText.size() && xvText.at(index + 1).isLowSurrogate()) {
            ++index;
        } else if (unit.isSurrogate()) {
            xvText[index] = QChar::ReplacementCharacter;
        }
    }
    return xvText;
}

QString F_XML_Element_Text(const QDomElement& xcElement)
{
    return F_XML_Text(xcElement.text());
}

TvnXML::TvnXML(TEnum_XML_Encoding_Type xcEncoding) : fEncoding(xcEncoding) {}

QDomNode TvnXML::F_Init()
{
    // Handing the current mode back in resets the document and the root element but leaves the
    // mode as it was.
    P_Activate(fMode);
    return fXML;
}

// Nodes taken from the former document do not belong to the new one, so callers must fetch theirs
// again. fXMLNode stays null until P_Init_To_Save sets it.
void TvnXML::P_Activate(TEnum_Mode xcMode)
{
    fMode = xcMode;
    fXML = QDomDocument();
    fXMLNode = QDomElement();
}

QDomNode TvnXML::F_Init_To_Open(const QString& xcData_Name)
{
    // Tested before P_Activate, so a missing file, or a folder of that name, leaves the current
    // document and mode untouched.
    if (!QFileInfo(fFile).isFile()) {
        return {};
    }
    P_Activate(TEnum_Mode::m_Open);
    QFile file(fFile);
    if (!file.open(QIODevice::ReadOnly)) {
        P_Show_Open_Failure(fFile, file.errorString());
        return {};
    }
    // Looks at the size before readAll, so an oversized file is not pulled into memory. The empty
    // array is enough because F_Refusal returns at its size test.
    if (file.size() > cMax_Content_Bytes) {
        P_Show_Open_Failure(fFile, F_Refusal(QByteArray(), file.size()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Checks again with the number of bytes really read, which need not equal the size reported
    // before.
    QString error = F_Refusal(bytes, bytes.size());
    if (error.isEmpty()) {
        error = F_Load_Document(fXML, bytes);
    }
    if (!error.isEmpty()) {
        P_Show_Open_Failure(fFile, error);
        return {};
    }
    return F_Check_Root(xcData_Name, fFile);
}

QDomNode TvnXML::F_Init_From_Stream(const QString& xcData_Name, const QStringList& xcLines)
{
    // The other overload fills fXML, which F_Check_Root then reads. If it fails it has already
    // shown its message, so the root check is skipped and no second one appears.
    return F_Init_From_Stream(xcLines).isNull() ? QDomNode() : F_Check_Root(xcData_Name, QString());
}

QDomNode TvnXML::F_Init_From_Stream(const QStringList& xcLines)
{
    P_Activate(TEnum_Mode::m_Open);
    const QString text = xcLines.join(QLatin1Char('\n'));
    QString error = F_Refusal(text, text.size());
    if (error.isEmpty()) {
        error = F_Load_Document(fXML, text);
    }
    if (!error.isEmpty()) {
        P_Show_Open_Failure(QString(), error);
        return {};
    }
    return fXML;
}

QDomNode TvnXML::F_Check_Root(const QString& xcData_Name, const QString& xcSource)
{
    // The root is the first top-level node, or the second one when the XML declaration comes first.
    QDomNode root = fXML.firstChild();
    // Just these two nodes are tried: with both a declaration and a comment before the root, the
    // root is the third node and the open fails.
    if (!F_Is_Root_Of(root, xcData_Name)) {
        root = root.nextSibling();
    }
    // The root may be a null node here; its first child element is then null too, and the test
    // below catches both.
    const QDomElement content = root.firstChildElement();
    if (!F_Is_Root_Of(root, xcData_Name) || content.isNull()) {
        P_Show_Open_Failure(xcSource);
        return {};
    }
    // Set only after the root is accepted, so a refused document leaves the former value in place.
    fUpdate = root.toElement().attribute(cUpdate_Attribute).toLongLong();
    return content;
}

void TvnXML::P_Show_Open_Failure(const QString& xcSource, const QString& xcReason) const
{
    QString text = F_Word(QStringLiteral("WD0819"));
    if (text.isEmpty()) {
        // The word table may be the one that failed to load; the message must still say something.
        text = QStringLiteral("파일을 읽을 수 없습니다.");
    }
    for (const QString& detail : {xcSource, xcReason}) {
        if (!detail.isEmpty()) {
            text += cLine_Break + detail;
        }
    }
    TRecord_Message record;
    record._Mother_Form = fForm;
    record._Text = text;
    F_Show_Message_Record(record);
}

void TvnXML::P_Init_To_Save(const QString& xcData_Name)
{
    P_Activate(TEnum_Mode::m_Save);
    // The folder comes from fFile, so P_Set_File must be called before this method.
    F_Check_n_Create_Folder(QFileInfo(fFile).absolutePath());
    QString declaration = QStringLiteral("version=\"1.0\"");
    const QString encoding = F_XML_Encoding_Text(fEncoding, false);
    if (!encoding.isEmpty()) {
        declaration += QStringLiteral(" encoding=\"%1\"").arg(encoding);
    }
    // QDom takes the declaration as a processing instruction named "xml". It must be appended
    // before the root, since XML allows it only at the very start.
    fXML.appendChild(fXML.createProcessingInstruction(QStringLiteral("xml"), declaration));
    fXMLNode = fXML.createElement(cRoot_Name);
    fXML.appendChild(fXMLNode);
    fUpdate = gNow_UnixTime;
    // fXMLNode refers to the same node that was just appended, so attributes set now still reach
    // the document.
    fXMLNode.setAttribute(cData_Attribute, xcData_Name);
    fXMLNode.setAttribute(cUpdate_Attribute, fUpdate);
}

QByteArray TvnXML::F_Encoded_Document() const
{
    const QString text = fXML.toString(2);
    switch (fEncoding) {
    case TEnum_XML_Encoding_Type::e_UTF_16:
        // The byte order mark tells a reader which byte order the UTF-16 units have.
        return QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom).encode(text);
    case TEnum_XML_Encoding_Type::e_EUC_KR:
        return QStringEncoder("EUC-KR").encode(text);
    case TEnum_XML_Encoding_Type::e_None:
    case TEnum_XML_Encoding_Type::e_UTF_8:
        break;
    }
    return text.toUtf8();
}

void TvnXML::P_Save()
{
    const QByteArray bytes = F_Encoded_Document();
    QSaveFile file(fFile);
    // The order matters: QSaveFile writes to a temporary file and commit puts it in place of the
    // old one. A failed open or a short write stops the chain before commit, so the old file
    // survives.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw EFile_Error(QStringLiteral("The file \"%1\" could not be saved: %2").arg(fFile, file.errorString()));
    }
}

// The add methods all end here. The text goes in as a text node, so characters such as "&" are
// escaped on saving; an empty text adds no node at all.
QDomElement TvnXML::F_Append_Element(const QDomNode& xcParent, const QString& xcName, const QString& xcText)
{
    QDomElement element = fXML.createElement(xcName);
    if (!xcText.isEmpty()) {
        element.appendChild(fXML.createTextNode(xcText));
    }
    // A QDomNode is a handle: the copy can be changed, unlike the const parameter, yet it refers
    // to the same node, so the child lands in the caller's tree.
    QDomNode parent = xcParent;
    parent.appendChild(element);
    return element;
}

QDomElement TvnXML::F_Add_Node(const QDomNode& xcParent, const QString& xcName)
{
    return F_Append_Element(xcParent, xcName, QString());
}

QDomElement TvnXML::F_Add_Value(const QDomNode& xcParent, const QString& xcName, const QString& xcText)
{
    if (xcText.isEmpty() && !fIs_Save_Blank_n_Zero) {
        return {};
    }
    return F_Append_Element(xcParent, xcName, xcText);
}

QDomElement TvnXML::F_Add_Value(const QDomNode& xcParent, const QString& xcName, qint64 xcValue)
{
    if (xcValue == 0 && !fIs_Save_Blank_n_Zero) {
        return {};
    }
    return F_Append_Element(xcParent, xcName, QString::number(xcValue));
}

// Does not look at fIs_Save_Blank_n_Zero: False is written as "false", whereas a zero number may
// be left out.
QDomElement TvnXML::F_Add_Boolean(const QDomNode& xcParent, const QString& xcName, bool xcValue)
{
    return F_Append_Element(xcParent, xcName, F_Bool_Text(xcValue));
}

QDomElement TvnXML::F_Add_Time(const QDomNode& xcParent, const QString& xcName, const QDateTime& xcDateTime)
{
    return F_Append_Element(xcParent, xcName, QString::number(F_UnixTime_From_DateTime(xcDateTime)));
}

QDomElement TvnXML::F_Add_CDATA(const QDomNode& xcParent, const QString& xcName, const QString& xcText)
{
    // An empty text is left out here even when fIs_Save_Blank_n_Zero is set.
    if (xcText.isEmpty()) {
        return {};
    }
    QDomElement element = F_Append_Element(xcParent, xcName, QString());
    // "]]>" would end the section early: each section but the last ends after "]]", the next one starts with ">".
    QStringList parts = xcText.split(cCDATA_End);
    // "a]]>b" splits into "a" and "b" and is stored as the sections "a]]" and ">b"; read one after
    // the other they give the text back. A text without the end mark makes one section.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts.at(i);
        if (i > 0) {
            part.prepend(QLatin1Char('>'));
        }
        if (i + 1 < parts.size()) {
            part.append(QStringLiteral("]]"));
        }
        element.appendChild(fXML.createCDATASection(part));
    }
    return element;
}

void TvnXML::P_Add_Attribute(const QDomNode& xcParent, const QString& xcName, const QString& xcText)
{
    // An empty text does not remove an attribute of that name set earlier.
    if (!xcText.isEmpty()) {
        xcParent.toElement().setAttribute(xcName, xcText);
    }
}

void TvnXML::P_Add_Attribute(const QDomNode& xcParent, const QString& xcName, qint64 xcValue)
{
    xcParent.toElement().setAttribute(xcName, xcValue);
}

void TvnXML::P_Add_Boolean_Attribute(const QDomNode& xcParent, const QString& xcName, bool xcValue)
{
    // False leaves no trace in the file, so a reader has to take a missing attribute as False.
    if (xcValue) {
        xcParent.toElement().setAttribute(xcName, F_Bool_Text(true));
    }
}
