#include "controls/control_hooks.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/errors.h"
#include "core/message_functions.h"
#include "core/number_functions.h"
#include "core/shell_functions.h"
#include "core/storage/create_table.h"
#include "core/globals.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A list view with three visible columns on a form, and a temporary folder holding a 100-byte text file and a
// sub-folder.
class List_View_Files : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fForm.setObjectName(QStringLiteral("TForm_Files"));
        fView = new TvnListView(&fForm);
        fView->P_Set_Name(QStringLiteral("Files"));
        fView->setGeometry(0, 0, 500, 300);
        fView->F_Add_Column(QStringLiteral("File"), 200, Qt::AlignLeft, true, false);
        fView->F_Add_Column(QStringLiteral("Size"), 80, Qt::AlignRight, true, false);
        fView->F_Add_Column(QStringLiteral("Note"), 80, Qt::AlignLeft, true, false);
        fView->P_Create_Column();
        fFolder = vntest::F_Temp_Folder() + QStringLiteral("files/");
        QDir().mkpath(fFolder + QStringLiteral("sub"));
        fText_File = fFolder + QStringLiteral("a.txt");
        QFile file(fText_File);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
        file.close();
        vntest::F_Messages().P_Reset();
    }

    static QImage F_Image(const QIcon& xcIcon) { return xcIcon.pixmap(16, 16).toImage(); }

    QWidget fForm;
    TvnListView* fView = nullptr;
    QString fFolder;
    QString fText_File;
};

TEST_F(List_View_Files, A_File_Row_Has_The_Path_The_Desktop_Icon_And_One_Empty_Sub_Item_Per_Column)
{
    TvnListItem* row = fView->F_Insert_File(fText_File, -1, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), fText_File);
    EXPECT_EQ(row->aData()->_Name, fText_File);
    EXPECT_EQ(row->aImageIndex(), F_System_ImageIndex(fText_File, true));
    EXPECT_FALSE(row->icon(0).isNull());
    EXPECT_EQ(row->columnCount(), 4);
    for (int column = 1; column < 4; ++column) {
        EXPECT_EQ(row->text(column), QString()) << column;
    }
    EXPECT_EQ(row->aStateIndex(), -1);
}

TEST_F(List_View_Files, A_Folder_Row_Shows_The_Generic_Folder_Icon)
{
    TvnListItem* row = fView->F_Insert_File(fFolder + QStringLiteral("sub"), -1, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(F_Image(row->icon(0)), F_Image(QFileIconProvider().icon(QFileIconProvider::Folder)));
}

TEST_F(List_View_Files, The_Size_Option_Gives_One_Sub_Item_With_The_Size_Text)
{
    fView->P_Set_Is_Show_File_Size(true);
    fView->P_Set_Default_StateIndex(2);
    TvnListItem* row = fView->F_Insert_File(fText_File, -1, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(1), QStringLiteral("100 Bytes"));
    EXPECT_EQ(row->text(2), QString());
    EXPECT_EQ(row->aStateIndex(), 2);
}

TEST_F(List_View_Files, The_Caption_Follows_The_Options)
{
    struct TCase
    {
        const char* _Name;
        bool _Is_Just_Extension;
        bool _Is_Omit_Path;
        QString _Path;
        QString _Caption;
    };
    const QString folder_path = QStringLiteral("/data/music/");
    const QList<TCase> cases{
        {"whole path", false, false, QStringLiteral("/data/a.txt"), QStringLiteral("/data/a.txt")},
        {"file name", false, true, QStringLiteral("/data/a.txt"), QStringLiteral("a.txt")},
        {"path ending in a slash", false, true, folder_path, folder_path},
        {"extension", true, true, QStringLiteral("/data/b.tar.gz"), QStringLiteral(".gz")},
    };
    for (const TCase& c : cases) {
        fView->P_Free_Data_with_No_Warning();
        fView->P_Set_Is_Just_Extension(c._Is_Just_Extension);
        fView->P_Set_Is_Omit_Path(c._Is_Omit_Path);
        TvnListItem* row = fView->F_Insert_File(c._Path, -1, false);
        ASSERT_NE(row, nullptr) << c._Name;
        EXPECT_EQ(row->text(0), c._Caption) << c._Name;
    }
}

TEST_F(List_View_Files, A_Missing_File_Gets_The_Missing_Image_Only_When_Checked_And_Not_Just_Extensions)
{
    const QString missing = fFolder + QStringLiteral("gone.txt");
    fView->P_Set_ImageIndex_for_Missing(9);
    EXPECT_EQ(fView->F_Insert_File(missing, -1, false)->aImageIndex(), F_System_ImageIndex(missing, true));

    fView->P_Free_Data_with_No_Warning();
    fView->P_Set_Is_Check_Missing_File(true);
    EXPECT_EQ(fView->F_Insert_File(missing, -1, false)->aImageIndex(), 9);
    EXPECT_EQ(fView->F_Insert_File(fText_File, -1, false)->aImageIndex(), F_System_ImageIndex(fText_File, true));

    fView->P_Free_Data_with_No_Warning();
    fView->P_Set_Is_Just_Extension(true);
    EXPECT_EQ(fView->F_Insert_File(missing, -1, false)->aImageIndex(), F_System_ImageIndex(missing, true));
}

TEST_F(List_View_Files, The_Filter_And_A_Second_Insert_Of_A_Path_Refuse_The_Row)
{
    fView->P_Set_sList_For_Filter({QStringLiteral(".txt"), QStringLiteral(".log")});
    EXPECT_NE(fView->F_Insert_File(QStringLiteral("/data/README.TXT"), -1, false), nullptr);
    EXPECT_EQ(fView->F_Insert_File(QStringLiteral("/data/letter.doc"), -1, false), nullptr);
    EXPECT_EQ(fView->F_Insert_File(QStringLiteral("/data/noextension"), -1, false), nullptr);
    EXPECT_EQ(fView->F_Insert_File(QStringLiteral("/data/readme.txt"), -1, false), nullptr);
    EXPECT_EQ(fView->F_sList_of_Item_Name(), QStringList{QStringLiteral("/data/README.TXT")});
}

TEST_F(List_View_Files, Lists_Of_Names_And_Extensions)
{
    fView->P_Insert_By_StringList({QStringLiteral("/d/One.mp3"), QStringLiteral("/d/two.Wav"),
                                   QStringLiteral("/d/one.MP3"), QStringLiteral("/d/three")},
                                  false, 4);
    EXPECT_EQ(fView->F_sList_of_Item_Name(),
              (QStringList{QStringLiteral("/d/One.mp3"), QStringLiteral("/d/two.Wav"), QStringLiteral("/d/three")}));
    EXPECT_EQ(fView->F_Item(0)->aImageIndex(), 4);
    EXPECT_EQ(fView->F_sList_of_File_Extension(),
              (QStringList{QStringLiteral(".MP3"), QStringLiteral(".WAV"), QString()}));

    EXPECT_FALSE(fView->F_Is_Change_By_Compare_With_sList(
        {QStringLiteral("/d/three"), QStringLiteral("/d/One.mp3"), QStringLiteral("/d/two.Wav")}));
    EXPECT_TRUE(fView->F_Is_Change_By_Compare_With_sList(
        {QStringLiteral("/d/three"), QStringLiteral("/d/one.mp3"), QStringLiteral("/d/two.Wav")}));
    EXPECT_TRUE(fView->F_Is_Change_By_Compare_With_sList({QStringLiteral("/d/three")}));

    EXPECT_EQ(fView->aCurrent_d_File(), QString());
    fView->P_Select(1);
    EXPECT_EQ(fView->aCurrent_d_File(), QStringLiteral("/d/two.Wav"));
}

TEST_F(List_View_Files, The_Desktop_Icon_Is_Given_To_Lines_Of_Files_Without_An_Image)
{
    fView->P_Insert_By_StringList({fText_File}, true, -1);
    fView->P_Insert_By_StringList({QStringLiteral("plain")}, false, -1);
    EXPECT_EQ(fView->F_Item(0)->aImageIndex(), F_System_ImageIndex(fText_File, true));
    EXPECT_EQ(fView->F_Item(1)->aImageIndex(), -1);
}

// ---- Dropping files ----

// Plays the message unit's inserter: records what it was handed and inserts every path into the list.
class TFake_File_Inserter : public IFile_Inserter
{
public:
    TFake_File_Inserter() { P_Install_File_Inserter(this); }
    ~TFake_File_Inserter() override { P_Install_File_Inserter(nullptr); }
    TFake_File_Inserter(const TFake_File_Inserter&) = delete;
    TFake_File_Inserter& operator=(const TFake_File_Inserter&) = delete;

    int F_Insert_Files_With_Report(const TRecord_Insert_Files& xcRecord) override
    {
        _Records << xcRecord;
        int inserted = 0;
        if (auto* view = qobject_cast<TvnListView*>(xcRecord._View)) {
            for (const QString& file : xcRecord._sList) {
                inserted += view->F_Insert_File(file, -1, xcRecord._Is_Message) ? 1 : 0;
            }
        }
        return inserted;
    }

    QList<TRecord_Insert_Files> _Records;
};

TEST_F(List_View_Files, Dropped_Files_Go_Through_The_File_Inserter)
{
    TFake_File_Inserter inserter;
    fView->P_Set_Is_Use_Drag_In(true);
    fView->P_Set_Is_Just_Extension(false);
    const QString folder = fFolder + QStringLiteral("sub");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(fText_File), QUrl::fromLocalFile(folder)});
    EXPECT_TRUE(fView->F_Is_Drop_Accepted(nullptr, &mime));

    // As the desktop delivers a drop: the drag enters the view, then drops.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fView->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fView->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_EQ(inserter._Records.size(), 1);
    const TRecord_Insert_Files& record = inserter._Records.first();
    EXPECT_EQ(record._sList, (QStringList{fText_File, folder}));
    EXPECT_EQ(record._View, fView);
    EXPECT_FALSE(record._Is_Clear);
    EXPECT_TRUE(record._Is_Message);
    EXPECT_EQ(fView->F_sList_of_Item_Name(), (QStringList{fText_File, folder}));
}

TEST_F(List_View_Files, A_Drop_Without_Local_Files_Is_Refused)
{
    TFake_File_Inserter inserter;
    fView->P_Set_Is_Use_Drag_In(true);
    QMimeData mime;
    mime.setText(QStringLiteral("just text"));
    mime.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    EXPECT_FALSE(fView->F_Is_Drop_Accepted(nullptr, &mime));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fView->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    fView->P_Drop(nullptr, &mime, QPoint(10, 10));
    EXPECT_TRUE(inserter._Records.isEmpty());
    EXPECT_EQ(fView->F_Count(), 0);
}

// ---- Dragging rows ----

class List_View_Drag : public List_View_Files
{
protected:
    void SetUp() override
    {
        List_View_Files::SetUp();
        fView->P_Set_Is_Multi_Select(true);
        for (const char* name : {"A", "B", "C", "D"}) {
            fView->F_Add_Title(QString::fromLatin1(name), -1, -1);
        }
        fView->aOn_Swap_ListItem = [this](TvnListItem* xcDrag, TvnListItem* xcOver) {
            fSwaps << std::pair{xcDrag ? xcDrag->text(0) : QString(), xcOver ? xcOver->text(0) : QString()};
        };
    }

    void P_Select_Rows(std::initializer_list<int> xcIndexes)
    {
        fView->clearSelection();
        for (const int index : xcIndexes) {
            fView->F_Item(index)->setSelected(true);
        }
    }

    QStringList F_Captions() const
    {
        QStringList captions;
        for (int index = 0; index < fView->F_Count(); ++index) {
            captions << fView->F_Item(index)->text(0);
        }
        return captions;
    }

    QPoint F_Row_Point(int xcIndex) const { return fView->visualItemRect(fView->F_Item(xcIndex)).center(); }

    QMimeData fRows_Mime;
    QList<std::pair<QString, QString>> fSwaps;
};

TEST_F(List_View_Drag, Own_Rows_Move_Before_The_Row_They_Are_Dropped_On)
{
    fView->P_Set_Is_DragDrop_Itself(true);
    ASSERT_TRUE(fView->F_Is_Drop_Accepted(fView, &fRows_Mime));
    TData_ListItem* data_of_d = fView->F_Item(3)->aData();
    P_Select_Rows({1, 3});
    fView->P_Drop(fView, &fRows_Mime, F_Row_Point(0));
    EXPECT_EQ(F_Captions(), (QStringList{"B", "D", "A", "C"}));
    EXPECT_EQ(fView->F_Item(1)->aData(), data_of_d);
    EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"0"});
    EXPECT_EQ(fSwaps, (QList<std::pair<QString, QString>>{{"B", "A"}}));
}

TEST_F(List_View_Drag, A_Drop_Below_The_Rows_Appends_And_A_Drop_On_A_Moved_Row_Moves_Nothing)
{
    fView->P_Set_Is_DragDrop_Itself(true);
    P_Select_Rows({0});
    fView->P_Drop(fView, &fRows_Mime, QPoint(5, 280));
    EXPECT_EQ(F_Captions(), (QStringList{"B", "C", "D", "A"}));
    EXPECT_EQ(fSwaps, (QList<std::pair<QString, QString>>{{"A", QString()}}));

    P_Select_Rows({1, 2});
    fView->P_Drop(fView, &fRows_Mime, F_Row_Point(2));
    EXPECT_EQ(F_Captions(), (QStringList{"B", "C", "D", "A"}));
}

TEST_F(List_View_Drag, The_View_Refuses_Its_Own_Rows_Unless_Allowed)
{
    EXPECT_FALSE(fView->F_Is_Drop_Accepted(fView, &fRows_Mime));
    P_Select_Rows({3});
    fView->P_Drop(fView, &fRows_Mime, F_Row_Point(0));
    EXPECT_EQ(F_Captions(), (QStringList{"A", "B", "C", "D"}));
}

TEST_F(List_View_Drag, Rows_Of_A_Listed_View_Go_To_The_Drag_In_Event_But_A_Tree_Is_Refused)
{
    TvnListView source(&fForm);
    source.F_Add_Title(QStringLiteral("x"), -1, -1);
    source.F_Add_Title(QStringLiteral("y"), -1, -1);
    source.P_Select(1);
    TvnTreeView tree(&fForm);
    TvnListView stranger(&fForm);
    EXPECT_FALSE(fView->F_Is_Drop_Accepted(&source, &fRows_Mime));
    fView->aList_For_DragDrop() << &source << &tree;
    EXPECT_TRUE(fView->F_Is_Drop_Accepted(&source, &fRows_Mime));
    EXPECT_FALSE(fView->F_Is_Drop_Accepted(&tree, &fRows_Mime));
    EXPECT_FALSE(fView->F_Is_Drop_Accepted(&stranger, &fRows_Mime));

    QStringList dropped;
    QObject* dropped_from = nullptr;
    fView->aOn_Drag_In = [&](QObject* xcSource, QList<TvnListItem*>& xvList) {
        dropped_from = xcSource;
        for (const TvnListItem* row : xvList) {
            dropped << row->text(0);
        }
    };
    fView->P_Drop(&source, &fRows_Mime, F_Row_Point(0));
    EXPECT_EQ(dropped_from, &source);
    EXPECT_EQ(dropped, QStringList{"y"});
    EXPECT_EQ(fView->F_Count(), 4);
}

TEST_F(List_View_Drag, The_End_Of_A_Drag_Tells_Inside_From_Outside_With_The_Edges_Inside)
{
    int inside = 0;
    int outside = 0;
    qsizetype carried = 0;
    fView->aOn_Drag_Inside = [&](QList<TvnListItem*>& xvList) {
        ++inside;
        carried = xvList.size();
    };
    fView->aOn_Drag_Outside = [&](QList<TvnListItem*>&) { ++outside; };
    P_Select_Rows({0, 2});
    fView->P_End_Drag(QPoint(fView->width(), fView->height()));
    EXPECT_EQ(std::pair(inside, outside), std::pair(1, 0));
    EXPECT_EQ(carried, 2);
    fView->P_End_Drag(QPoint(0, 0));
    EXPECT_EQ(std::pair(inside, outside), std::pair(2, 0));
    fView->P_End_Drag(QPoint(fView->width() + 1, 10));
    fView->P_End_Drag(QPoint(10, -1));
    EXPECT_EQ(std::pair(inside, outside), std::pair(2, 2));
}

// ---- XML ----

TEST_F(List_View_Files, Rows_Read_Back_From_The_XML_File_As_They_Were_Saved)
{
    const QString xml_file = fFolder + QStringLiteral("rows.xml");
    fView->P_Set_Is_Checkboxes(true);
    TParameter_ListItem first;
    first._Name = QStringLiteral("alpha <&> \"one\"");
    first._Unique_ID = QStringLiteral("100");
    first._ID = QStringLiteral("7");
    first._Alias = QStringLiteral("별칭");
    first._Other_Text = QStringLiteral("other");
    first._Hint = QStringLiteral("hint");
    TvnListItem* row = fView->F_Add(first, -1);
    row->setText(1, QStringLiteral("10.0.0.1"));
    row->setText(3, QStringLiteral("last"));
    row->P_Set_ImageIndex(0);
    row->P_Set_StateIndex(3);
    fView->P_Set_Checked(row, true);
    TvnListItem* second = fView->F_Add(QStringLiteral("200"), -1);
    second->P_Set_ImageIndex(-1);
    fView->P_Set_d_XML_File(xml_file);
    EXPECT_TRUE(fView->F_Save_To_XML_File(QString()));

    TvnListView loaded(&fForm);
    loaded.P_Set_Is_Checkboxes(true);
    loaded.F_Add_Title(QStringLiteral("stale"), -1, -1);
    ASSERT_TRUE(loaded.F_Load_From_XML_File(xml_file));
    EXPECT_TRUE(loaded.updatesEnabled());
    ASSERT_EQ(loaded.F_Count(), 2);
    const TvnListItem* back = loaded.F_Item(0);
    EXPECT_EQ(back->text(0), first._Name);
    EXPECT_EQ(back->text(1), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(back->text(2), QString());
    EXPECT_EQ(back->text(3), QStringLiteral("last"));
    EXPECT_EQ(back->aImageIndex(), 0);
    EXPECT_EQ(back->aStateIndex(), 3);
    EXPECT_TRUE(loaded.F_Is_Checked(0));
    EXPECT_FALSE(loaded.F_Is_Checked(1));
    const TData_ListItem& data = *back->aData();
    EXPECT_EQ((QStringList{data._Name, data._Unique_ID, data._ID, data._Alias, data._Other_Text, data._Hint}),
              (QStringList{first._Name, first._Unique_ID, first._ID, first._Alias, first._Other_Text, first._Hint}));
    EXPECT_EQ(loaded.F_Item(1)->aData()->_Unique_ID, QStringLiteral("200"));
    EXPECT_EQ(loaded.F_Item(1)->aImageIndex(), -1);
    EXPECT_EQ(loaded.F_Item(1)->text(0), QString());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(List_View_Files, A_Broken_XML_File_Answers_False_And_Still_Ends_The_Update)
{
    const QString broken = fFolder + QStringLiteral("broken.xml");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<A Velnor_Data=\"ListView\"><Rows><Row>");
    file.close();
    fView->F_Add_Title(QStringLiteral("kept until the load"), -1, -1);

    EXPECT_FALSE(fView->F_Load_From_XML_File(broken));
    EXPECT_TRUE(fView->updatesEnabled());
    EXPECT_EQ(fView->F_Count(), 0);
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
}

TEST_F(List_View_Files, A_Missing_XML_File_Answers_False_And_Keeps_The_Rows)
{
    fView->F_Add_Title(QStringLiteral("kept"), -1, -1);
    EXPECT_FALSE(fView->F_Load_From_XML_File(fFolder + QStringLiteral("none.xml")));
    EXPECT_FALSE(fView->F_Load_From_XML_File(QString()));
    EXPECT_EQ(fView->F_Count(), 1);
    EXPECT_TRUE(fView->updatesEnabled());
}

TEST_F(List_View_Files, The_Save_Event_Takes_The_Place_Of_The_Own_Save)
{
    fView->P_Set_d_XML_File(fFolder + QStringLiteral("own.xml"));
    fView->P_on_Save_XML(nullptr, QStringLiteral("ignored.xml"));
    EXPECT_TRUE(QFile::exists(fFolder + QStringLiteral("own.xml")));

    QStringList saves;
    fView->aOn_Save_XML = [&](QObject* xcSender, const QString& xcd_File) {
        EXPECT_EQ(xcSender, fView);
        saves << xcd_File;
    };
    fView->P_on_Save_XML(nullptr, QStringLiteral("given.xml"));
    EXPECT_EQ(saves, QStringList{QStringLiteral("given.xml")});
}

}  // namespace
