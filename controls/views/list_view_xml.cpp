// The rows of TvnListView saved to and loaded from an XML file of the program's layout:
//   <A Velnor_Data="ListView" Update="...">
//     <Rows>
//       <Row Columns="3" Checked="true">
//         <Caption>...</Caption> <S1>...</S1> <S2>...</S2>          texts of the caption and the sub-items
//         <ImageIndex>..</ImageIndex> <StateIndex>..</StateIndex>
//         <Name/> <Unique_ID/> <ID/> <Alias/> <Other_Text/> <Hint/>   the row's data
// Empty texts and zero numbers are left out and read back as such.

#include "controls/views/list_view.h"

#include "controls/form_access.h"
#include "core/formats/xml_file.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

// Saving and loading share these names, so renaming one makes a file saved before lose that value
// on load: the element is no longer found and reads as empty.
const QString cData_Name = QStringLiteral("ListView");
const QString cRows = QStringLiteral("Rows");
const QString cRow = QStringLiteral("Row");
const QString cColumns = QStringLiteral("Columns");
const QString cChecked = QStringLiteral("Checked");
const QString cCaption = QStringLiteral("Caption");
// The column's number is appended, so column 2 is kept as S2; column 0 has its text under Caption
// instead.
const QString cSub_Item = QStringLiteral("S");
const QString cImageIndex = QStringLiteral("ImageIndex");
const QString cStateIndex = QStringLiteral("StateIndex");

// The data fields of a row by their element names.
const std::array<std::pair<QString, QString TData_ListItem::*>, 6> cData_Fields{{
    {QStringLiteral("Name"), &TData_ListItem::_Name},
    {QStringLiteral("Unique_ID"), &TData_ListItem::_Unique_ID},
    {QStringLiteral("ID"), &TData_ListItem::_ID},
    {QStringLiteral("Alias"), &TData_ListItem::_Alias},
    {QStringLiteral("Other_Text"), &TData_ListItem::_Other_Text},
    {QStringLiteral("Hint"), &TData_ListItem::_Hint},
}};

// A missing child gives a null element whose text is empty, which is how values left out on saving
// come back as empty texts, or as 0 after toInt().
QString F_Child_Text(const QDomElement& xcRow, const QString& xcName)
{
    return xcRow.firstChildElement(xcName).text();
}

}  // namespace

void TvnListView::P_on_Save_XML(QObject* /*Sender*/, const QString& xcd_File)
{
    // A handler, once set, takes the saving over completely: nothing is written here unless it
    // does so itself.
    if (aOn_Save_XML) {
        aOn_Save_XML(this, xcd_File);
    } else {
        F_Save_To_XML_File(fd_XML_File);
    }
}

bool TvnListView::F_Save_To_XML_File(const QString& xcd_File)
{
    // Has to come before the loop, which writes just the rows that F_Count() covers.
    P_Need_Every_Row();
    TvnXML xml;
    xml.P_Set_File(xcd_File.isEmpty() ? fd_XML_File : xcd_File);
    xml.P_Init_To_Save(cData_Name);
    const QDomElement rows = xml.F_Add_Node(xml.aXMLNode(), cRows);
    for (int index = 0; index < F_Count(); ++index) {
        const TvnListItem* row = F_Item(index);
        const QDomElement element = xml.F_Add_Node(rows, cRow);
        // Empty sub-items leave no element, so the count can't be told from the children. A row of
        // 3 columns with an empty S1 writes only S2, and Columns="3" still makes the load ask for
        // both.
        xml.P_Add_Attribute(element, cColumns, qint64(row->columnCount()));
        xml.P_Add_Attribute(element, cChecked, row->checkState(0) == Qt::Checked);
        xml.F_Add_Value(element, cCaption, row->text(0));
        for (int column = 1; column < row->columnCount(); ++column) {
            xml.F_Add_Value(element, cSub_Item + QString::number(column), row->text(column));
        }
        xml.F_Add_Value(element, cImageIndex, qint64(row->aImageIndex()));
        xml.F_Add_Value(element, cStateIndex, qint64(row->aStateIndex()));
        // A row without a data object writes none of these fields; loaded again, it has one with
        // empty texts.
        if (const TData_ListItem* row_data = row->aData()) {
            for (const auto& [name, field] : cData_Fields) {
                xml.F_Add_Value(element, name, row_data->*field);
            }
        }
    }
    xml.P_Save();
    return true;
}

bool TvnListView::F_Load_From_XML_File(const QString& xcd_File)
{
    const QString file = xcd_File.isEmpty() ? fd_XML_File : xcd_File;
    // Checked before the rows are freed, so a missing file leaves the list as it was.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return false;
    }
    // The update ends on every way out, a failed open included.
    const bool is_updating = updatesEnabled();
    setUpdatesEnabled(false);
    // Puts back the state found on entry rather than plain true, so a caller that had already
    // switched updates off keeps them off.
    const auto end_update = qScopeGuard([this, is_updating] { setUpdatesEnabled(is_updating); });
    P_Free_Data_with_No_Warning();
    TvnXML xml;
    xml.P_Set_Form(F_Form_Of(this));
    xml.P_Set_File(file);
    const QDomNode content = xml.F_Init_To_Open(cData_Name);
    if (content.isNull()) {
        return false;
    }
    for (QDomElement element = content.firstChildElement(cRow); !element.isNull();
         element = element.nextSiblingElement(cRow)) {
        TvnListItem* row = F_Add(QString(), -1);
        for (const auto& [name, field] : cData_Fields) {
            row->aData()->*field = F_Child_Text(element, name);
        }
        row->setText(0, F_Child_Text(element, cCaption));
        // A missing or unreadable count gives 0, and the row then gets its caption alone.
        const int columns = element.attribute(cColumns).toInt();
        for (int column = 1; column < columns; ++column) {
            row->setText(column, F_Child_Text(element, cSub_Item + QString::number(column)));
        }
        // An index of 0 was left out and returns as 0 through the empty text, while -1 was written
        // and returns as -1.
        row->P_Set_ImageIndex(F_Child_Text(element, cImageIndex).toInt());
        row->P_Set_StateIndex(F_Child_Text(element, cStateIndex).toInt());
        // Without checkboxes the saved state is ignored; with them, anything but the exact text
        // "true" means unchecked.
        if (fIs_Checkboxes) {
            P_Set_Checked(row, element.attribute(cChecked) == QLatin1String("true"));
        }
    }
    return true;
}
