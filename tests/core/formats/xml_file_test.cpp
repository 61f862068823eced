#include "core/errors.h"
#include "core/formats/xml_file.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "tests/support/test_environment.h"
#include "tests/support/thread_cpu_timer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <gtest/gtest.h>

using vntest::F_Messages;
using vntest::F_Temp_Folder;

namespace {

const QString cOpen_Failure = QStringLiteral("The file is not valid.");

class Xml_File : public ::testing::Test
{
protected:
    void SetUp() override { P_Set_Word_Table({{QStringLiteral("WD0819"), cOpen_Failure}}); }

    QString F_Write(const QByteArray& xcBytes, const QString& xcName = QStringLiteral("data.xml"))
    {
        const QString d_file = F_Temp_Folder() + xcName;
        QFile file(d_file);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xcBytes);
        return d_file;
    }

    static QByteArray F_Read(const QString& xcd_File)
    {
        QFile file(xcd_File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the file for the data name "Hosts".
    static QDomNode F_Open(const QString& xcd_File, TvnXML& xvXML)
    {
        xvXML.P_Set_File(xcd_File);
        return xvXML.F_Init_To_Open(QStringLiteral("Hosts"));
    }
};

TEST_F(Xml_File, Open_Check_Accepts_The_Root_Naming_The_Data)
{
    struct TCase
    {
        const char* fName;
        QByteArray fBytes;
        qint64 fUpdate;
    };
    const QList<TCase> cases = {
        {"declaration first", R"(<?xml version="1.0"?><A Velnor_Data="Hosts" Update="1387403400"><Value/></A>)",
         1387403400},
        {"no declaration", R"(<A Velnor_Data="Hosts" Update="-5"><Value/></A>)", -5},
        {"data name in other letter case", R"(<A Velnor_Data="hOSTS" Update="7"><Value/></A>)", 7},
        {"no Update", R"(<A Velnor_Data="Hosts"><Value/></A>)", 0},
        {"Update not a number", R"(<A Velnor_Data="Hosts" Update="soon"><Value/></A>)", 0},
        {"comment before the root, no declaration", R"(<!-- x --><A Velnor_Data="Hosts"><Value/></A>)", 0},
    };
    for (const TCase& test : cases) {
        TvnXML xml;
        const QDomNode content = F_Open(F_Write(test.fBytes), xml);
        EXPECT_EQ(content.nodeName(), QStringLiteral("Value")) << test.fName;
        EXPECT_EQ(xml.aUpdate(), test.fUpdate) << test.fName;
        EXPECT_EQ(xml.aMode(), TEnum_Mode::m_Open) << test.fName;
    }
    EXPECT_TRUE(F_Messages().aShown().isEmpty()) << F_Messages().F_Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Xml_File, Open_Check_Failures_Show_One_Message_Naming_The_File)
{
    struct TCase
    {
        const char* fName;
        QByteArray fBytes;
        bool fIs_Malformed;
    };
    const QList<TCase> cases = {
        {"truncated file", R"(<?xml version="1.0"?><A Velnor_Data="Hosts" Update="1"><Value><i>a</i)", true},
        {"not XML at all", "hosts: 127.0.0.1 localhost\n", true},
        {"empty file", "", true},
        {"binary bytes", QByteArray("\x00\x01\x02\xff", 4), true},
        {"wrong root", R"(<?xml version="1.0"?><B Velnor_Data="Hosts"><Value/></B>)", false},
        {"wrong data name", R"(<?xml version="1.0"?><A Velnor_Data="Hosts2"><Value/></A>)", false},
        {"root without data name", R"(<A Update="1"><Value/></A>)", false},
        {"root without content", R"(<?xml version="1.0"?><A Velnor_Data="Hosts" Update="1"/>)", false},
        {"root holding only text", R"(<A Velnor_Data="Hosts">text</A>)", false},
        {"root in other letter case", R"(<a Velnor_Data="Hosts"><Value/></a>)", false},
        {"root behind a declaration and a comment", R"(<?xml version="1.0"?><!-- x --><A Velnor_Data="Hosts"><V/></A>)",
         false},
    };
    for (const TCase& test : cases) {
        F_Messages().P_Reset();
        TvnXML xml;
        const QString d_file = F_Write(test.fBytes);
        EXPECT_TRUE(F_Open(d_file, xml).isNull()) << test.fName;
        ASSERT_EQ(F_Messages().aShown().size(), 1) << test.fName;
        const TRecord_Message& shown = F_Messages().aShown().first();
        const QStringList lines = shown._Text.split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 2) << test.fName;
        EXPECT_EQ(lines.at(0), cOpen_Failure) << test.fName;
        EXPECT_EQ(lines.at(1), d_file) << test.fName;
        // A file that is not well-formed also says where the reading stopped.
        EXPECT_EQ(lines.size(), test.fIs_Malformed ? 3 : 2) << test.fName;
        EXPECT_EQ(shown._Message_Type, TEnum_Message_Type::mt_None) << test.fName;
        EXPECT_EQ(shown._Button_Type, TEnum_Message_Button_Type::bt_OK) << test.fName;
        EXPECT_EQ(xml.aUpdate(), 0) << test.fName;
    }
}

// A list file whose elements are nested to the depth (the root "A" counts as the first level), padded with a
// comment to at least the size.
QByteArray F_Nested(int xcDepth, qsizetype xcPadding = 0)
{
    QByteArray bytes = R"(<?xml version="1.0"?><A Velnor_Data="Hosts" Update="1">)";
    bytes += QByteArray("<n>").repeated(xcDepth - 1);
    bytes += QByteArray("</n>").repeated(xcDepth - 1);
    if (xcPadding > 0) {
        bytes += "<!--" + QByteArray(xcPadding, ' ') + "-->";
    }
    return bytes + "</A>";
}

TEST_F(Xml_File, Content_Too_Large_Or_Nested_Too_Deep_Is_Refused_At_Once_With_The_Open_Message)
{
    struct TCase
    {
        const char* fName;
        QByteArray fBytes;
        QString fReason;
    };
    const QList<TCase> cases = {
        {"nested 257 levels", F_Nested(257), QStringLiteral("Its elements are nested deeper than 256 levels.")},
        {"nested 100,000 levels", F_Nested(100000), QStringLiteral("Its elements are nested deeper than 256 levels.")},
        {"16 MB and one byte", F_Nested(2, 16 * 1024 * 1024 - F_Nested(2).size() + 1),
         QStringLiteral("The file is larger than 16 MB.")},
    };
    for (const TCase& test : cases) {
        F_Messages().P_Reset();
        const QString d_file = F_Write(test.fBytes);
        TvnXML xml;
        vntest::TThread_Cpu_Timer timer;
        EXPECT_TRUE(F_Open(d_file, xml).isNull()) << test.fName;
        EXPECT_LT(timer.F_Elapsed_Ms(), 1000) << test.fName;
        EXPECT_EQ(F_Messages().F_Texts(), QStringList{cOpen_Failure + QStringLiteral("\r\n") + d_file
                                                      + QStringLiteral("\r\n") + test.fReason})
            << test.fName;

        F_Messages().P_Reset();
        const QString text = QString::fromUtf8(test.fBytes);
        timer.P_Restart();
        EXPECT_TRUE(xml.F_Init_From_Stream(QStringLiteral("Hosts"), {text}).isNull()) << test.fName;
        EXPECT_LT(timer.F_Elapsed_Ms(), 1000) << test.fName;
        EXPECT_EQ(F_Messages().F_Texts(), QStringList{cOpen_Failure + QStringLiteral("\r\n") + test.fReason})
            << test.fName;
    }
}

TEST_F(Xml_File, Content_Nested_256_Levels_Is_Read)
{
    TvnXML xml;
    const QDomNode content = F_Open(F_Write(F_Nested(256)), xml);
    EXPECT_EQ(content.nodeName(), QStringLiteral("n"));
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_File, Missing_File_Gives_No_Content_And_No_Message)
{
    TvnXML xml;
    EXPECT_TRUE(F_Open(F_Temp_Folder() + QStringLiteral("missing.xml"), xml).isNull());
    EXPECT_TRUE(F_Open(F_Temp_Folder(), xml).isNull());  // a folder is no file
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_File, Open_Message_Has_A_Text_Without_A_Word_Table)
{
    P_Set_Word_Table({});
    TvnXML xml;
    F_Open(F_Write("<B/>"), xml);
    ASSERT_EQ(F_Messages().aShown().size(), 1);
    EXPECT_FALSE(F_Messages().aShown().first()._Text.split(QStringLiteral("\r\n")).first().isEmpty());
}

TEST_F(Xml_File, Declared_Encodings_Are_Read)
{
    const QString text = QStringLiteral("한글 호스트");
    const QString xml_text =
        QStringLiteral(R"(<?xml version="1.0" encoding="%1"?><A Velnor_Data="Hosts"><V>%2</V></A>)");
    const QList<QPair<QString, QByteArray>> cases = {
        {QStringLiteral("UTF-8"), xml_text.arg(QStringLiteral("UTF-8"), text).toUtf8()},
        {QStringLiteral("EUC-KR"), QStringEncoder("EUC-KR").encode(xml_text.arg(QStringLiteral("EUC-KR"), text))},
        {QStringLiteral("UTF-16"), QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom)
                                       .encode(xml_text.arg(QStringLiteral("UTF-16"), text))},
    };
    for (const auto& [encoding, bytes] : cases) {
        TvnXML xml;
        EXPECT_EQ(F_Open(F_Write(bytes), xml).toElement().text(), text) << encoding.toStdString();
    }
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_File, Stream_Is_Checked_Like_A_File)
{
    TvnXML xml;
    const QDomNode content = xml.F_Init_From_Stream(
        QStringLiteral("hosts"), {QStringLiteral(R"(<?xml version="1.0"?>)"),
                                  QStringLiteral(R"(<A Velnor_Data="Hosts" Update="12">)"),
                                  QStringLiteral("<Value><i>ä</i></Value>"), QStringLiteral("</A>")});
    EXPECT_EQ(content.firstChild().toElement().text(), QStringLiteral("ä"));
    EXPECT_EQ(xml.aUpdate(), 12);

    EXPECT_TRUE(xml.F_Init_From_Stream(QStringLiteral("Other"), {QStringLiteral(R"(<A Velnor_Data="Hosts"><V/></A>)")})
                    .isNull());
    EXPECT_TRUE(xml.F_Init_From_Stream(QStringLiteral("Hosts"), {QStringLiteral("<A Velnor_Data=")}).isNull());
    ASSERT_EQ(F_Messages().aShown().size(), 2);
    EXPECT_EQ(F_Messages().aShown().at(0)._Text, cOpen_Failure);
    EXPECT_TRUE(F_Messages().aShown().at(1)._Text.startsWith(cOpen_Failure + QStringLiteral("\r\n(")));
}

TEST_F(Xml_File, Stream_Without_Check_Gives_The_Document)
{
    TvnXML xml;
    const QDomNode document = xml.F_Init_From_Stream({QStringLiteral("<B x=\"1\"/>")});
    EXPECT_TRUE(document.isDocument());
    EXPECT_EQ(document.toDocument().documentElement().tagName(), QStringLiteral("B"));
    EXPECT_TRUE(xml.F_Init_From_Stream({QStringLiteral("<B>")}).isNull());
    EXPECT_EQ(F_Messages().aShown().size(), 1);
}

TEST_F(Xml_File, Save_Starts_The_Root_And_Creates_The_Folder)
{
    TvnXML xml;
    xml.P_Set_File(F_Temp_Folder() + QStringLiteral("new/deeper/list.xml"));
    xml.P_Init_To_Save(QStringLiteral("My List"));
    EXPECT_EQ(xml.aMode(), TEnum_Mode::m_Save);
    EXPECT_TRUE(QFileInfo(F_Temp_Folder() + QStringLiteral("new/deeper")).isDir());
    EXPECT_EQ(xml.aXMLNode().tagName(), QStringLiteral("A"));
    EXPECT_EQ(xml.aUpdate(), gNow_UnixTime);
    xml.F_Add_Value(xml.aXMLNode(), QStringLiteral("Value"), QStringLiteral("x"));
    xml.P_Save();

    const QByteArray bytes = F_Read(xml.aFile());
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0"?>)")) << bytes.constData();
    TvnXML reader;
    reader.P_Set_File(xml.aFile());
    EXPECT_EQ(reader.F_Init_To_Open(QStringLiteral("my list")).toElement().text(), QStringLiteral("x"));
    EXPECT_EQ(reader.aUpdate(), gNow_UnixTime);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_File, Save_Writes_The_Chosen_Encoding)
{
    const QString text = QStringLiteral("가나 ABC");
    struct TCase
    {
        TEnum_XML_Encoding_Type fEncoding;
        QByteArray fText_Bytes;  // how the text stands in the file
    };
    const QList<TCase> cases = {
        {TEnum_XML_Encoding_Type::e_None, text.toUtf8()},
        {TEnum_XML_Encoding_Type::e_UTF_8, text.toUtf8()},
        {TEnum_XML_Encoding_Type::e_EUC_KR, QByteArray("\xb0\xa1\xb3\xaa ABC")},
        {TEnum_XML_Encoding_Type::e_UTF_16, QByteArray()},
    };
    for (const TCase& test : cases) {
        const QString name = F_Enum_Name(test.fEncoding);
        TvnXML xml(test.fEncoding);
        xml.P_Set_File(F_Temp_Folder() + name + QStringLiteral(".xml"));
        xml.P_Init_To_Save(QStringLiteral("Hosts"));
        xml.F_Add_Value(xml.aXMLNode(), QStringLiteral("V"), text);
        xml.P_Save();
        const QByteArray bytes = F_Read(xml.aFile());
        if (!test.fText_Bytes.isEmpty()) {
            EXPECT_TRUE(bytes.contains(test.fText_Bytes)) << name.toStdString();
            const QString declared = F_XML_Encoding_Text(test.fEncoding, false);
            EXPECT_EQ(bytes.contains("encoding"), !declared.isEmpty()) << name.toStdString();
            EXPECT_TRUE(bytes.contains(declared.toLatin1())) << name.toStdString();
        } else {
            EXPECT_TRUE(bytes.startsWith("\xff\xfe")) << name.toStdString();  // UTF-16 with its byte-order mark
        }
        TvnXML reader;
        EXPECT_EQ(F_Open(xml.aFile(), reader).toElement().text(), text) << name.toStdString();
    }
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_File, Save_That_Cannot_Write_Raises_And_Keeps_The_Old_File)
{
    const QString d_blocker = F_Write("not a folder", QStringLiteral("blocker"));
    TvnXML xml;
    xml.P_Set_File(d_blocker + QStringLiteral("/list.xml"));
    xml.P_Init_To_Save(QStringLiteral("Hosts"));
    EXPECT_THROW(xml.P_Save(), EFile_Error);

    TvnXML folder_as_file;
    folder_as_file.P_Set_File(F_Temp_Folder());
    folder_as_file.P_Init_To_Save(QStringLiteral("Hosts"));
    EXPECT_THROW(folder_as_file.P_Save(), EFile_Error);
    EXPECT_EQ(F_Read(d_blocker), QByteArray("not a folder"));
}

TEST_F(Xml_File, Adding_Values_Follows_Their_Type)
{
    for (const bool is_blank_n_zero : {false, true}) {
        TvnXML xml;
        xml.P_Set_Is_Save_Blank_n_Zero(is_blank_n_zero);
        xml.P_Set_File(F_Temp_Folder() + QStringLiteral("values.xml"));
        xml.P_Init_To_Save(QStringLiteral("Hosts"));
        const QDomElement root = xml.aXMLNode();
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("Empty"), QString()).isNull(), !is_blank_n_zero);
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("Zero"), 0).isNull(), !is_blank_n_zero);
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("Number"), -42).text(), QStringLiteral("-42"));
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("Big"), qint64(4102444800)).text(),
                  QStringLiteral("4102444800"));
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("Text"), "literal").text(), QStringLiteral("literal"));
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("Yes"), true).text(), QStringLiteral("true"));
        EXPECT_EQ(xml.F_Add_Value(root, QStringLiteral("No"), false).text(), QStringLiteral("false"));
        EXPECT_TRUE(xml.F_Add_CDATA(root, QStringLiteral("Blank"), QString()).isNull());
        EXPECT_FALSE(xml.F_Add_Node(root, QStringLiteral("Node")).hasChildNodes());
        const QDateTime moment(QDate(2013, 12, 19), QTime(14, 30, 0));
        EXPECT_EQ(xml.F_Add_Time(root, QStringLiteral("Time"), moment).text(),
                  QString::number(F_UnixTime_From_DateTime(moment)));
    }
}

TEST_F(Xml_File, Attributes_Follow_Their_Type)
{
    TvnXML xml;
    xml.P_Set_File(F_Temp_Folder() + QStringLiteral("attributes.xml"));
    xml.P_Init_To_Save(QStringLiteral("Hosts"));
    const QDomElement node = xml.F_Add_Node(xml.aXMLNode(), QStringLiteral("N"));
    xml.P_Add_Attribute(node, QStringLiteral("Empty"), QString());
    xml.P_Add_Attribute(node, QStringLiteral("Text"), QStringLiteral("a\"b<c"));
    xml.P_Add_Attribute(node, QStringLiteral("Zero"), 0);
    xml.P_Add_Attribute(node, QStringLiteral("True"), true);
    xml.P_Add_Attribute(node, QStringLiteral("False"), false);
    xml.P_Save();

    TvnXML reader;
    const QDomElement read = F_Open(xml.aFile(), reader).toElement();
    EXPECT_FALSE(read.hasAttribute(QStringLiteral("Empty")));
    EXPECT_EQ(read.attribute(QStringLiteral("Text")), QStringLiteral("a\"b<c"));
    EXPECT_EQ(read.attribute(QStringLiteral("Zero")), QStringLiteral("0"));
    EXPECT_EQ(read.attribute(QStringLiteral("True")), QStringLiteral("true"));
    EXPECT_FALSE(read.hasAttribute(QStringLiteral("False")));
}

TEST_F(Xml_File, CDATA_Round_Trips_Any_Text)
{
    const QStringList texts = {QStringLiteral("<b>bold</b> & more"), QStringLiteral("a]]>b"),
                               QStringLiteral("]]>]]>"), QStringLiteral("끝]]"), QStringLiteral("줄\n바꿈")};
    TvnXML xml;
    xml.P_Set_File(F_Temp_Folder() + QStringLiteral("cdata.xml"));
    xml.P_Init_To_Save(QStringLiteral("Hosts"));
    const QDomElement value = xml.F_Add_Node(xml.aXMLNode(), QStringLiteral("Value"));
    for (const QString& text : texts) {
        xml.F_Add_CDATA(value, QStringLiteral("c"), text);
    }
    xml.P_Save();

    TvnXML reader;
    QStringList read;
    for (QDomElement item = F_Open(xml.aFile(), reader).firstChildElement(); !item.isNull();
         item = item.nextSiblingElement()) {
        read.append(item.text());
    }
    EXPECT_EQ(read, texts);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_File, Encoding_Texts)
{
    P_Set_Word_Table({{QStringLiteral("WD0012"), QStringLiteral("없음")}});
    const QList<std::tuple<TEnum_XML_Encoding_Type, QString, QString>> cases = {
        {TEnum_XML_Encoding_Type::e_None, QString(), QStringLiteral("없음")},
        {TEnum_XML_Encoding_Type::e_UTF_8, QStringLiteral("UTF-8"), QStringLiteral("UTF-8")},
        {TEnum_XML_Encoding_Type::e_UTF_16, QStringLiteral("UTF-16"), QStringLiteral("UTF-16")},
        {TEnum_XML_Encoding_Type::e_EUC_KR, QStringLiteral("EUC-KR"), QStringLiteral("EUC-KR")},
    };
    for (const auto& [encoding, declared, shown] : cases) {
        EXPECT_EQ(F_XML_Encoding_Text(encoding, false), declared);
        EXPECT_EQ(F_XML_Encoding_Text(encoding, true), shown);
    }
}

}  // namespace
