#include "core/formats/plain_word_file.h"
#include "core/formats/xml_file.h"
#include "core/words.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString cData_Name = QStringLiteral("Velnor Host Manager-Korean");
const QByteArray cHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A Velnor_Data=\"Velnor Host Manager-Korean\">\n";

QByteArray F_File(const QByteArray& xcContent)
{
    return cHead + "  <Words>\n" + xcContent + "\n  </Words>\n</A>\n";
}

// The word lines as the document reader gives them (as the language's load read every file before).
QStringList F_Document_Word_Lines(const QByteArray& xcFile, const QString& xcData_Name)
{
    const QString d_file = vntest::F_Temp_Folder() + QStringLiteral("words.xml");
    EXPECT_TRUE(vntest::F_Write_File(d_file, xcFile));
    TvnXML xml;
    xml.P_Set_File(d_file);
    QStringList lines;
    const QDomNode words = xml.F_Init_To_Open(xcData_Name);
    for (QDomElement word = words.firstChildElement(); !word.isNull(); word = word.nextSiblingElement()) {
        const QString text = F_XML_Element_Text(word);
        if (!text.isEmpty()) {
            lines.append(word.attribute(QStringLiteral("sN")) + QLatin1Char('=') + text);
        }
    }
    return lines;
}

class Plain_Word_File : public ::testing::Test
{
protected:
    // The open check's messages show without a word table.
    void SetUp() override { P_Set_Word_Table({}); }
};

TEST_F(Plain_Word_File, A_Plain_File_Gives_The_Documents_Words_And_Any_Other_File_Is_Left_To_The_Document)
{
    struct TCase
    {
        const char* what;
        QByteArray file;
        // Whether the one-pass read gives the words.
        bool is_Plain;
    };
    const TCase cases[] = {
        {"words in file order", F_File("<W sN=\"WD0001\">날짜 표시</W><W sN=\"WD0015\">도움말</W>"), true},
        {"an empty word left out",
         F_File("<W sN=\"WD0001\"></W>\n<W sN=\"WD0002\"/>\n<W sN=\"WD0003\">a</W>"), true},
        {"escapes and character references",
         F_File("<W sN=\"WD0001\">a &amp; b &lt;c&gt; &#xD55C;&#44544; &quot;q&apos;</W>"), true},
        {"line ends inside a word", F_File("<W sN=\"WD0001\">one\r\ntwo\rthree</W>"), true},
        {"spaces around a text", F_File("<W sN=\"WD0001\">  two  </W>"), true},
        {"a comment between words", F_File("<W sN=\"WD0001\">a</W><!-- note --><W sN=\"WD0002\">b</W>"), true},
        {"a word without its id", F_File("<W>a</W>"), true},
        {"no XML declaration",
         "<A Velnor_Data=\"velnor host manager-korean\"><Words><W sN=\"WD0001\">a</W></Words></A>", true},
        {"a text of spaces alone", F_File("<W sN=\"WD0001\">   </W>"), false},
        {"spaces between two escapes", F_File("<W sN=\"WD0001\">&amp; &amp;</W>"), true},
        {"CDATA", F_File("<W sN=\"WD0001\"><![CDATA[<b>]]></W>"), false},
        {"an element inside a word", F_File("<W sN=\"WD0001\">a<b>c</b>d</W>"), false},
        {"a comment inside a word", F_File("<W sN=\"WD0001\">a<!-- x -->b</W>"), false},
        {"a comment before the root",
         "<?xml version=\"1.0\"?><!-- c --><A Velnor_Data=\"Velnor Host Manager-Korean\"><W><X>a</X></W></A>", false},
        {"another data name", F_File("<W sN=\"WD0001\">a</W>").replace("-Korean", "-English"), false},
        {"another root name",
         "<B Velnor_Data=\"Velnor Host Manager-Korean\"><Words><W sN=\"WD0001\">a</W></Words></B>", false},
        {"no content element", cHead + "</A>", false},
        {"a second element in the root", cHead + "<Words><W>a</W></Words><More/></A>", false},
        {"a document type with an entity",
         "<?xml version=\"1.0\"?><!DOCTYPE A [<!ENTITY e \"x\">]><A Velnor_Data=\"Velnor Host Manager-Korean\">"
         "<Words><W sN=\"WD0001\">&e;</W></Words></A>",
         false},
        {"a processing instruction", F_File("<?pi x?><W sN=\"WD0001\">a</W>"), false},
        {"not well-formed after the words", F_File("<W sN=\"WD0001\">a</W>") + "<", false},
        {"not well-formed inside", F_File("<W sN=\"WD0001\">a</X>"), false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.what);
        const std::optional<QStringList> lines = F_Plain_Word_Lines(test.file, cData_Name);
        EXPECT_EQ(lines.has_value(), test.is_Plain);
        if (lines) {
            EXPECT_EQ(*lines, F_Document_Word_Lines(test.file, cData_Name));
            EXPECT_FALSE(lines->isEmpty());
        }
    }
}

TEST_F(Plain_Word_File, The_Shipped_Language_Files_Are_Plain_And_Give_The_Documents_Words)
{
    const QDir folder(QStringLiteral(VELNOR_SOURCE_DIR "/resources/language"));
    int read = 0;
    for (const QString& name : folder.entryList({QStringLiteral("Velnor Host Manager-*.xml")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray file = vntest::F_Read_File(folder.filePath(name));
        const QString data_name = name.chopped(4);
        const std::optional<QStringList> lines = F_Plain_Word_Lines(file, data_name);
        ASSERT_TRUE(lines.has_value());
        EXPECT_GT(lines->size(), 100);
        EXPECT_EQ(*lines, F_Document_Word_Lines(file, data_name));
        ++read;
    }
    EXPECT_EQ(read, 2);
}

}  // namespace
