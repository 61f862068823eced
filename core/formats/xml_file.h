#pragma once
// The program's own XML files (language files, list files) share one layout: the root element "A" carries the
// name of the data it holds ("Velnor_Data") and the Unix second at which the file was started ("Update"); its first
// child element holds the content. TvnXML starts such a file for saving, adds elements and attributes by type and
// writes it; it opens a file or an XML text only after checking that its root names the expected data.
//
// A file without a declared encoding is read as UTF-8 (the system encoding); a declared encoding (UTF-16, EUC-KR,
// ...) is honoured. A file that fails the open check, is not well-formed or cannot be read shows one message
// through the message functions and gives no content; nothing of it reaches the caller as an error. So does a file
// (or text) larger than 16 MB or with elements nested deeper than 256 levels, refused before a document is built.

#include "core/enums.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <concepts>

class QWidget;

// The name an encoding is declared with ("UTF-8", "UTF-16", "EUC-KR"). For e_None an empty text, or for display
// the word text that stands for "none".
QString F_XML_Encoding_Text(TEnum_XML_Encoding_Type xcEncoding, bool xcIs_For_Display);

// A text as the program's files can hold it: a half of a surrogate pair without its other half (which a UTF-16 file
// may carry) becomes the replacement character, so the text saves and loads back unchanged.
QString F_XML_Text(QString xvText);
// The element's text (all its text, as QDomElement::text gives it) as above.
QString F_XML_Element_Text(const QDomElement& xcElement);

class TvnXML
{
public:
    explicit TvnXML(TEnum_XML_Encoding_Type xcEncoding = TEnum_XML_Encoding_Type::e_None);

    // The form that owns the messages of the open check.
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    // When set, empty texts and zero numbers are written as elements too.
    bool aIs_Save_Blank_n_Zero() const { return fIs_Save_Blank_n_Zero; }
    void P_Set_Is_Save_Blank_n_Zero(bool xcIs_Save_Blank_n_Zero) { fIs_Save_Blank_n_Zero = xcIs_Save_Blank_n_Zero; }
    const QString& aFile() const { return fFile; }
    void P_Set_File(const QString& xcd_File) { fFile = xcd_File; }
    TEnum_Mode aMode() const { return fMode; }
    // The root element once a save was started.
    const QDomElement& aXMLNode() const { return fXMLNode; }
    // The root's "Update": the Unix second at which the save was started, or the value of an accepted file (0 when
    // it has none or it is not an integer).
    qint64 aUpdate() const { return fUpdate; }

    // Loads aFile and checks its root for the data name (letter case aside); the content element (the root's first
    // child element) on success. A missing file gives a null node without a message.
    QDomNode F_Init_To_Open(const QString& xcData_Name);
    // The same on an XML text given as lines.
    QDomNode F_Init_From_Stream(const QString& xcData_Name, const QStringList& xcLines);
    // The document node of an XML text, without a check; a null node (and the message) when it is not well-formed.
    QDomNode F_Init_From_Stream(const QStringList& xcLines);
    // A new empty document; its document node.
    QDomNode F_Init();

    // Starts a new document for aFile (its folder is created when missing): the XML declaration with the chosen
    // encoding and the root "A" with "Velnor_Data" = data name and "Update" = gNow_UnixTime.
    void P_Init_To_Save(const QString& xcData_Name);
    // Writes the document to aFile in the chosen encoding (UTF-8 when none is chosen), replacing the file only once
    // it is written whole. Raises EFile_Error naming the file and the reason when it cannot be written.
    void P_Save();

    // Each adds under the parent element and returns the new element, or a null element when nothing was added.
    QDomElement F_Add_Node(const QDomNode& xcParent, const QString& xcName);
    // Nothing for an empty text unless aIs_Save_Blank_n_Zero.
    QDomElement F_Add_Value(const QDomNode& xcParent, const QString& xcName, const QString& xcText);
    // The decimal text; nothing for 0 unless aIs_Save_Blank_n_Zero.
    QDomElement F_Add_Value(const QDomNode& xcParent, const QString& xcName, qint64 xcValue);
    // "true" or "false". (Only a real bool picks this one, never a pointer or a text literal.)
    QDomElement F_Add_Value(const QDomNode& xcParent, const QString& xcName, std::same_as<bool> auto xcValue)
    {
        return F_Add_Boolean(xcParent, xcName, xcValue);
    }
    // The signed Unix seconds of the moment.
    QDomElement F_Add_Time(const QDomNode& xcParent, const QString& xcName, const QDateTime& xcDateTime);
    // An element whose content is the text as CDATA; nothing for an empty text. A text holding "]]>" is split over
    // several CDATA sections, so it reads back unchanged.
    QDomElement F_Add_CDATA(const QDomNode& xcParent, const QString& xcName, const QString& xcText);

    // Only a non-empty text is written.
    void P_Add_Attribute(const QDomNode& xcParent, const QString& xcName, const QString& xcText);
    // Always written.
    void P_Add_Attribute(const QDomNode& xcParent, const QString& xcName, qint64 xcValue);
    // Written ("true") only for True.
    void P_Add_Attribute(const QDomNode& xcParent, const QString& xcName, std::same_as<bool> auto xcValue)
    {
        P_Add_Boolean_Attribute(xcParent, xcName, xcValue);
    }

private:
    QDomElement F_Add_Boolean(const QDomNode& xcParent, const QString& xcName, bool xcValue);
    void P_Add_Boolean_Attribute(const QDomNode& xcParent, const QString& xcName, bool xcValue);
    QDomElement F_Append_Element(const QDomNode& xcParent, const QString& xcName, const QString& xcText);
    // Starts an empty document in the mode.
    void P_Activate(TEnum_Mode xcMode);
    // The open check on the parsed document: the content element of the accepted root, else a null node and the
    // open message.
    QDomNode F_Check_Root(const QString& xcData_Name, const QString& xcSource);
    // The message of a failed open: the word text, then the file (when there is one) and the reason on lines of
    // their own.
    void P_Show_Open_Failure(const QString& xcSource, const QString& xcReason = QString()) const;
    QByteArray F_Encoded_Document() const;

    QWidget* fForm = nullptr;
    bool fIs_Save_Blank_n_Zero = false;
    QDomDocument fXML;
    TEnum_Mode fMode = TEnum_Mode::m_Open;
    TEnum_XML_Encoding_Type fEncoding;
    QString fFile;
    QDomElement fXMLNode;
    qint64 fUpdate = 0;
};
