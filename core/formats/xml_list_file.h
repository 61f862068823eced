#pragma once
// A list of text lines kept in an XML file of the program's layout: under the root "A" the element "Value" holds
// one element "i" per line. A save or load event, when assigned, writes or reads the content itself instead.

#include "core/formats/xml_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TvnXML_Save_n_Load
{
public:
    // Called with the XML object and a node: on save the "Value" element, on load the first item element.
    using TEvent_For_XMLNode = std::function<void(TvnXML& xvXML, const QDomNode& xcNode)>;

    const QString& ad_XML_File() const { return fd_XML_File; }
    void P_Set_d_XML_File(const QString& xcd_XML_File) { fd_XML_File = xcd_XML_File; }
    const QString& aData_Name() const { return fData_Name; }
    // An empty name is ignored. Otherwise the file becomes gd_Database_Folder + folder + "/" + name + ".xml", the
    // folder being aMother_Path_Name when that is set, else the name itself.
    void P_Set_Data_Name(const QString& xcData_Name);
    const QString& aMother_Path_Name() const { return fMother_Path_Name; }
    void P_Set_Mother_Path_Name(const QString& xcMother_Path_Name) { fMother_Path_Name = xcMother_Path_Name; }
    // The "Update" of the last file saved or loaded.
    qint64 aUpdate() const { return fUpdate; }
    const TEvent_For_XMLNode& aOn_Save_XMLNode() const { return fOn_Save_XMLNode; }
    void P_Set_On_Save_XMLNode(TEvent_For_XMLNode xcEvent) { fOn_Save_XMLNode = std::move(xcEvent); }
    const TEvent_For_XMLNode& aOn_Load_XMLNode() const { return fOn_Load_XMLNode; }
    void P_Set_On_Load_XMLNode(TEvent_For_XMLNode xcEvent) { fOn_Load_XMLNode = std::move(xcEvent); }

    // Writes the list (lines that are empty or white space only left out) or, with a save event, what the event
    // adds; an empty file means ad_XML_File. A given list that is empty writes nothing, so an existing file stays as
    // it is. Raises EFile_Error when the file cannot be written.
    void P_Save_Data(const QStringList* xcsList, const QString& xcd_File = QString());
    // The lines of the file that hold more than white space, in file order (empty when the file is missing or fails
    // the open check); with a load event the event reads the content and no list is made. An empty file means
    // ad_XML_File.
    std::optional<QStringList> F_Load_Data(const QString& xcd_File = QString());

private:
    QString fd_XML_File;
    QString fData_Name;
    QString fMother_Path_Name;
    qint64 fUpdate = 0;
    TEvent_For_XMLNode fOn_Save_XMLNode;
    TEvent_For_XMLNode fOn_Load_XMLNode;
};
