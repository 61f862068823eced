#include "core/formats/xml_list_file.h"

#include "core/globals.h"

#include <algorithm>

namespace {
const QString cValue_Name = QStringLiteral("Value");
const QString cItem_Name = QStringLiteral("i");

// Whether the text is nothing but XML white space (or nothing). Written as plain text such a line would not come
// back, as a reader drops text of white space only: it is left out on saving and on loading alike.
bool F_Is_XML_Blank(const QString& xcText)
{
    return std::all_of(xcText.cbegin(), xcText.cend(), [](QChar xcChar) {
        return xcChar == u' ' || xcChar == u'\t' || xcChar == u'\n' || xcChar == u'\r';
    });
}
}  // namespace

void TvnXML_Save_n_Load::P_Set_Data_Name(const QString& xcData_Name)
{
    if (xcData_Name.isEmpty()) {
        return;
    }
    fData_Name = xcData_Name;
    const QString folder = fMother_Path_Name.isEmpty() ? fData_Name : fMother_Path_Name;
    fd_XML_File = gd_Database_Folder + folder + QLatin1Char('/') + fData_Name + QStringLiteral(".xml");
}

void TvnXML_Save_n_Load::P_Save_Data(const QStringList* xcsList, const QString& xcd_File)
{
    if (xcsList && xcsList->isEmpty()) {
        return;
    }
    TvnXML xml;
    xml.P_Set_File(xcd_File.isEmpty() ? fd_XML_File : xcd_File);
    xml.P_Init_To_Save(fData_Name);
    fUpdate = xml.aUpdate();
    const QDomElement value = xml.F_Add_Node(xml.aXMLNode(), cValue_Name);
    if (fOn_Save_XMLNode) {
        fOn_Save_XMLNode(xml, value);
    } else if (xcsList) {
        for (const QString& line : *xcsList) {
            if (!F_Is_XML_Blank(line)) {
                xml.F_Add_Value(value, cItem_Name, line);
            }
        }
    }
    xml.P_Save();
}

std::optional<QStringList> TvnXML_Save_n_Load::F_Load_Data(const QString& xcd_File)
{
    std::optional<QStringList> lines;
    if (!fOn_Load_XMLNode) {
        lines.emplace();
    }
    TvnXML xml;
    xml.P_Set_File(xcd_File.isEmpty() ? fd_XML_File : xcd_File);
    const QDomNode content = xml.F_Init_To_Open(fData_Name);
    if (content.isNull()) {
        return lines;
    }
    fUpdate = xml.aUpdate();
    if (fOn_Load_XMLNode) {
        fOn_Load_XMLNode(xml, content.firstChildElement());
        return lines;
    }
    for (QDomElement item = content.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        const QString text = F_XML_Element_Text(item);
        if (!F_Is_XML_Blank(text)) {
            lines->append(text);
        }
    }
    return lines;
}
