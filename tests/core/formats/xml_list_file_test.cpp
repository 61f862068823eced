/*
 * Checks that lists of text lines, and content written by callbacks, survive a save to an XML file
 * and a load back through TvnXML_Save_n_Load. The fixture points the global folders at a temporary
 * place and names the data; a test then typically saves, and loads or parses the file to compare.
 * The data name picks the default file and is also written into the root element, where a load
 * compares it. Globals carry state between the steps: gNow_UnixTime supplies the update stamp, and
 * F_Messages holds what was shown to the user.
 */
#include "core/formats/xml_list_file.h"
#include "core/globals.h"
#include "core/words.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using vntest::F_Messages;

namespace {

class Xml_List_File : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before any save, because the default path starts with gd_Database_Folder and
        // would otherwise lie outside the temporary folder.
        vntest::P_Use_Temp_Core_Folder();
        P_Set_Word_Table({{QStringLiteral("WD0819"), QStringLiteral("The file is not valid.")}});
        fStore.P_Set_Data_Name(QStringLiteral("Favorites"));
    }

    // Gives an empty array when the file can't be opened, so a missing file and an empty one look
    // the same to the caller.
    static QByteArray F_Read(const QString& xcd_File)
    {
        QFile file(xcd_File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TvnXML_Save_n_Load fStore;
};

TEST_F(Xml_List_File, Data_Name_Sets_The_File)
{
    TvnXML_Save_n_Load store;
    EXPECT_EQ(store.aMother_Path_Name(), QString());
    store.P_Set_Data_Name(QStringLiteral("Hosts"));
    EXPECT_EQ(store.ad_XML_File(), gd_Database_Folder + QStringLiteral("Hosts/Hosts.xml"));
    store.P_Set_Data_Name(QString());  // ignored
    EXPECT_EQ(store.aData_Name(), QStringLiteral("Hosts"));
    EXPECT_EQ(store.ad_XML_File(), gd_Database_Folder + QStringLiteral("Hosts/Hosts.xml"));
    // Without a mother name the data name serves as both folder and file, as in Hosts/Hosts.xml.
    // With one, the mother name takes the folder's place and the data name is left as the file
    // name, giving Mother/Child.xml.
    store.P_Set_Mother_Path_Name(QStringLiteral("Mother"));
    store.P_Set_Data_Name(QStringLiteral("Child"));
    EXPECT_EQ(store.ad_XML_File(), gd_Database_Folder + QStringLiteral("Mother/Child.xml"));
}

TEST_F(Xml_List_File, Lines_Round_Trip)
{
    struct TCase
    {
        const char* fName;
        QStringList fSaved;
        QStringList fLoaded;
    };
    // What is saved and what comes back differ just where a line is empty or holds nothing but
    // white space: such lines are dropped, so {"a", "", "c"} returns as {"a", "c"}. Blanks around
    // real text are kept, and so are duplicates and their order.
    const QList<TCase> cases = {
        {"empty line left out", {QStringLiteral("a"), QString(), QStringLiteral("c")},
         {QStringLiteral("a"), QStringLiteral("c")}},
        {"one line", {QStringLiteral("only")}, {QStringLiteral("only")}},
        {"Unicode", {QStringLiteral("한글 도메인.kr"), QStringLiteral("Ελληνικά"), QStringLiteral("😀 emoji")},
         {QStringLiteral("한글 도메인.kr"), QStringLiteral("Ελληνικά"), QStringLiteral("😀 emoji")}},
        {"markup characters", {QStringLiteral("<i>&amp;</i> \"q\" 'a'"), QStringLiteral("a=b;c")},
         {QStringLiteral("<i>&amp;</i> \"q\" 'a'"), QStringLiteral("a=b;c")}},
        {"blanks around text", {QStringLiteral("  spaced  ")}, {QStringLiteral("  spaced  ")}},
        {"line of white space left out", {QStringLiteral("a"), QStringLiteral(" \t\n "), QStringLiteral("c")},
         {QStringLiteral("a"), QStringLiteral("c")}},
        {"repeated lines stay", {QStringLiteral("x"), QStringLiteral("x")}, {QStringLiteral("x"), QStringLiteral("x")}},
    };
    for (const TCase& test : cases) {
        // Every case writes over the same default file. This works because no case has an empty
        // list, which would leave the former case's file in place.
        fStore.P_Save_Data(&test.fSaved);
        const std::optional<QStringList> loaded = fStore.F_Load_Data();
        ASSERT_TRUE(loaded.has_value()) << test.fName;
        EXPECT_EQ(*loaded, test.fLoaded) << test.fName;
    }
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_List_File, A_Line_Of_White_Space_In_A_File_Is_Left_Out_As_A_Save_Would_Lose_It)
{
    // Only a CDATA section holds such a line; written again as text it would be dropped by the next load.
    const QString d_File = vntest::F_Temp_Folder() + QStringLiteral("blank line.xml");
    // The CDATA section keeps its line break and blank through parsing, so the loader itself has
    // to drop that item. Of three items, "a" and "c" remain.
    ASSERT_TRUE(vntest::F_Write_File(d_File, QByteArrayLiteral("<A Velnor_Data=\"Favorites\"><Value><i>a</i>"
                                                               "<i><![CDATA[\n ]]></i><i>c</i></Value></A>")));
    const QStringList expected = {QStringLiteral("a"), QStringLiteral("c")};
    EXPECT_EQ(fStore.F_Load_Data(d_File), expected);
    fStore.P_Save_Data(&expected, d_File);
    EXPECT_EQ(fStore.F_Load_Data(d_File), expected);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_List_File, Half_A_Surrogate_Pair_In_A_UTF16_File_Loads_As_The_Replacement_Character_And_Saves_So)
{
    // UTF-16 can carry half of a surrogate pair, which no UTF-8 save can write back.
    const QString d_File = vntest::F_Temp_Folder() + QStringLiteral("utf16.xml");
    // 0xDD78 is a low surrogate with no high one before it, while 0xD83D and 0xDE00 form a whole
    // pair. One line thus shows both outcomes: the lone half becomes U+FFFD and the pair passes
    // unchanged.
    const QString line = QStringLiteral("x") + QChar(0xDD78) + QStringLiteral("y") + QChar(0xD83D) + QChar(0xDE00);
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<A Velnor_Data=\"Favorites\">"
                                        "<Value><i>") + line + QStringLiteral("</i></Value></A>\n");
    // The byte order mark for little-endian UTF-16. The code units below are copied in the host's
    // own order, so mark and text agree on a little-endian machine.
    QByteArray bytes("\xFF\xFE", 2);
    // QString::size counts 16-bit code units, hence two bytes for each; the surrogate pair counts
    // as two units.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    ASSERT_TRUE(vntest::F_Write_File(d_File, bytes));

    const QStringList expected = {QStringLiteral("x") + QChar(QChar::ReplacementCharacter) + QStringLiteral("y") +
                                  QChar(0xD83D) + QChar(0xDE00)};
    EXPECT_EQ(fStore.F_Load_Data(d_File), expected) << "a whole pair stays, half of one is replaced";
    fStore.P_Save_Data(&expected, d_File);
    EXPECT_EQ(fStore.F_Load_Data(d_File), expected);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Xml_List_File, Saved_File_Has_The_Layout)
{
    const QStringList lines = {QStringLiteral("first"), QString(), QStringLiteral("third")};
    fStore.P_Save_Data(&lines);
    EXPECT_EQ(fStore.aUpdate(), gNow_UnixTime);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(F_Read(fStore.ad_XML_File())));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("A"));
    EXPECT_EQ(root.attribute(QStringLiteral("Velnor_Data")), QStringLiteral("Favorites"));
    EXPECT_EQ(root.attribute(QStringLiteral("Update")), QString::number(gNow_UnixTime));
    const QDomElement value = root.firstChildElement();
    EXPECT_EQ(value.tagName(), QStringLiteral("Value"));
    const QDomNodeList items = value.childNodes();
    // Two items for three lines, since the empty middle one is not written; "third" therefore sits
    // at index 1.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).nodeName(), QStringLiteral("i"));
    EXPECT_EQ(items.at(1).toElement().text(), QStringLiteral("third"));
}

TEST_F(Xml_List_File, Empty_List_Leaves_An_Existing_File)
{
    const QStringList lines = {QStringLiteral("kept")};
    fStore.P_Save_Data(&lines);
    const QByteArray before = F_Read(fStore.ad_XML_File());
    const QStringList empty;
    // Saving an empty list is no way to clear the data: the file keeps its former bytes and the
    // next load still returns "kept".
    fStore.P_Save_Data(&empty);
    EXPECT_EQ(F_Read(fStore.ad_XML_File()), before);
    EXPECT_EQ(fStore.F_Load_Data(), QStringList{QStringLiteral("kept")});
}

TEST_F(Xml_List_File, Other_File_Argument_And_Its_Update)
{
    const QString d_file = vntest::F_Temp_Folder() + QStringLiteral("export/Favorites 1387431000.xml");
    const QStringList lines = {QStringLiteral("x")};
    gNow_UnixTime = 1387431000;
    fStore.P_Save_Data(&lines, d_file);
    EXPECT_TRUE(QFileInfo::exists(d_file));
    EXPECT_FALSE(QFileInfo::exists(fStore.ad_XML_File()));

    // With the clock back at 0, the stamp that the reader reports can't come from the current time
    // and must have been read from the file.
    gNow_UnixTime = 0;
    TvnXML_Save_n_Load reader;
    // The file was saved under "Favorites"; loading it as "favorites" shows that the data name is
    // compared without regard to letter case.
    reader.P_Set_Data_Name(QStringLiteral("favorites"));
    EXPECT_EQ(reader.F_Load_Data(d_file), lines);
    EXPECT_EQ(reader.aUpdate(), 1387431000);
}

TEST_F(Xml_List_File, Missing_Or_Foreign_File_Loads_Empty)
{
    // A file that does not exist is no error: the result is an empty list, not nullopt, and no
    // message appears.
    EXPECT_EQ(fStore.F_Load_Data(), QStringList());
    EXPECT_TRUE(F_Messages().aShown().isEmpty());

    TvnXML_Save_n_Load other;
    other.P_Set_Data_Name(QStringLiteral("Other"));
    const QStringList lines = {QStringLiteral("x")};
    other.P_Save_Data(&lines);
    // The root element names "Other" while fStore expects "Favorites", so the content is refused.
    // The list is empty as for a missing file, but here a message gives the path.
    EXPECT_EQ(fStore.F_Load_Data(other.ad_XML_File()), QStringList());
    // Stops the test on a wrong count, because first() may not be called on an empty list.
    ASSERT_EQ(F_Messages().aShown().size(), 1);
    EXPECT_TRUE(F_Messages().aShown().first()._Text.contains(other.ad_XML_File()));
}

TEST_F(Xml_List_File, Events_Write_And_Read_The_Content)
{
    // On a save the callback receives the Value element itself and adds its own children to it.
    // The second Entry gets neither Name nor Size, to show how absent parts read back.
    fStore.P_Set_On_Save_XMLNode([](TvnXML& xvXML, const QDomNode& xcNode) {
        EXPECT_EQ(xcNode.nodeName(), QStringLiteral("Value"));
        const QDomElement entry = xvXML.F_Add_Node(xcNode, QStringLiteral("Entry"));
        xvXML.P_Add_Attribute(entry, QStringLiteral("Name"), QStringLiteral("이름"));
        xvXML.F_Add_Value(entry, QStringLiteral("Size"), 3);
        xvXML.F_Add_Node(xcNode, QStringLiteral("Entry"));
    });
    fStore.P_Save_Data(nullptr);

    QStringList seen;
    // On a load the callback receives the first child of Value, not Value as on a save, so it
    // walks the siblings from there. fStore keeps this callback with its reference to seen, so no
    // load may follow once seen is gone.
    fStore.P_Set_On_Load_XMLNode([&seen](TvnXML& xvXML, const QDomNode& xcNode) {
        // The update stamp has already been read from the root when the callback runs.
        EXPECT_NE(xvXML.aUpdate(), 0);
        for (QDomElement entry = xcNode.toElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            seen.append(entry.attribute(QStringLiteral("Name")) + QLatin1Char('/')
                        + entry.firstChildElement(QStringLiteral("Size")).text());
        }
    });
    // With a load callback set, the content goes to the callback and no list is returned; nullopt
    // tells this apart from an empty list.
    EXPECT_EQ(fStore.F_Load_Data(), std::nullopt);
    // The bare Entry yields "/", as a missing attribute and a missing child element both read as
    // empty strings.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("이름/3"), QStringLiteral("/")}));
}

TEST_F(Xml_List_File, No_List_And_No_Event_Writes_An_Empty_Value)
{
    fStore.P_Save_Data(nullptr);
    EXPECT_TRUE(QString::fromUtf8(F_Read(fStore.ad_XML_File())).contains(QStringLiteral("<Value/>")));
    // An empty Value without a callback loads as an empty list, not as nullopt.
    EXPECT_EQ(fStore.F_Load_Data(), QStringList());
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

}  // namespace
