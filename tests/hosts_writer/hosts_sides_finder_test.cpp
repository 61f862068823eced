// The lines above and below the program's section found in a hosts file handed over in pieces are the bytes that
// the whole file gives, however the file is cut, whatever stands around the section or mimics its lines.

#include "hosts_writer/hosts_section_text.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace hosts_sides_finder_test {

const QByteArray cDash = "#--------------------------------------------------------------------------------";
const QByteArray cAdded = "#\tAdded by Velnor Host Manager : 2013-12-19 14:30:00";
const QByteArray cClosing = "#\tEnd of the entries added by Velnor Host Manager";
// The full opening of a section: dash line, "Added by" line, dash line and an empty line. Rows
// that need a damaged opening build it from the parts instead.
const QByteArray cHead = cDash + "\n" + cAdded + "\n" + cDash + "\n\n";

// The sides found when the file is handed over in pieces of that size.
TvnHosts_Sides_Finder::TSides F_Found(const QByteArray& xcFile, qsizetype xcPiece)
{
    TvnHosts_Sides_Finder finder;
    // The last piece may be shorter: 10 bytes in pieces of 7 are handed over as 7 and 3. An empty
    // file makes no P_Add call at all, and F_End must still give its sides.
    for (qsizetype at = 0; at < xcFile.size(); at += xcPiece) {
        finder.P_Add(QByteArrayView(xcFile).sliced(at, std::min(xcPiece, xcFile.size() - at)));
    }
    return finder.F_End();
}

// Whether every cut of the file finds the whole file's sides.
void P_Expect_Same_Sides(const QByteArray& xcFile, const std::string& xcWhat)
{
    // The functions that see the whole file at once are the reference, so these tests check
    // agreement and not particular bytes.
    const QByteArray above = F_Hosts_Bytes_Above_Section(xcFile);
    const QByteArray below = F_Hosts_Bytes_Below_Section(xcFile);
    // Pieces of one byte cut every line and split each CR LF pair, while 4096 exceeds every file
    // in the table below and so hands each over in one go. The sizes between move the cuts to
    // other places within the marker lines.
    for (const qsizetype piece : {qsizetype{1}, qsizetype{2}, qsizetype{3}, qsizetype{7}, qsizetype{50},
                                  qsizetype{64}, qsizetype{4096}}) {
        const TvnHosts_Sides_Finder::TSides sides = F_Found(xcFile, piece);
        EXPECT_EQ(sides._Above, above) << xcWhat << ", pieces of " << piece;
        EXPECT_EQ(sides._Below, below) << xcWhat << ", pieces of " << piece;
    }
}

TEST(Hosts_Sides_Finder, Every_Kind_Of_File_Gives_The_Sides_Of_The_Whole_File)
{
    const QByteArray system = "127.0.0.1 localhost\n::1 localhost\n";
    const QByteArray lines = "10.0.0.1             a.example\n# 10.0.0.2             b.example\n";
    // Many rows are near misses, where a marker line has text before or after it, ends in a CR
    // alone, stands in the wrong place or is cut by the end of the file. A finder working on
    // pieces has to hold such bytes back until it can tell, and must then put them on the right
    // side.
    const struct
    {
        const char* _What;
        QByteArray _File;
    } cases[] = {
        {"empty", ""},
        {"no section", system},
        {"no section, no last line end", "::1 localhost"},
        {"the section between lines", system + cHead + lines + cClosing + "\n" + "10.9.9.9 other.example\n"},
        {"the section first", cHead + lines + cClosing + "\n"},
        {"no closing line", system + cHead + lines},
        {"the closing line ends the file", system + cHead + lines + cClosing},
        {"CR LF line ends", system + cDash + "\r\n" + cAdded + "\r\n" + lines + cClosing + "\r\nbelow\r\n"},
        {"a closing line with a CR alone at the end", system + cHead + lines + cClosing + "\r"},
        {"a closing line with more text", system + cHead + lines + cClosing + " x\n" + lines + cClosing + "\nb\n"},
        {"a closing line inside a line", system + cHead + "x" + cClosing + "\n" + cClosing + "\nbelow\n"},
        {"a closing line above the section", cClosing + "\n" + system + cHead + lines + cClosing + "\nb\n"},
        {"a dash line inside a line", "x" + cDash + "\n" + cAdded + "\n" + system + cHead + cClosing + "\n"},
        {"a dash line without Added by", cDash + "\nnot added\n" + system + cHead + lines + cClosing + "\n"},
        {"a dash line with a CR alone", cDash + "\r" + cAdded + "\n" + system + cHead + cClosing + "\n"},
        {"two sections", system + cHead + lines + cClosing + "\n" + cHead + lines + cClosing + "\nb\n"},
        {"Added by cut by the file's end", system + cDash + "\n" + cAdded.left(10)},
        {"a dash line ends the file", system + cDash},
    };
    for (const auto& file : cases) {
        P_Expect_Same_Sides(file._File, file._What);
    }
}

TEST(Hosts_Sides_Finder, Random_Files_Of_The_Section_s_Pieces_Give_The_Sides_Of_The_Whole_File)
{
    // The whole opening is a piece of its own, because drawing its parts in the right order by
    // chance would be rare. The single marker lines and line ends supply the damaged forms.
    const std::vector<QByteArray> pieces{cDash,  cAdded, cClosing, "\n",    "\r\n",  "\r", "x",
                                         "10.0.0.1             a.example", "#",     "\t", cHead};
    // A fixed seed draws the same files on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int file_Number = 0; file_Number < 3000; ++file_Number) {
        QByteArray file;
        // The count is drawn once, when the loop starts. It may be 0, which tests an empty file.
        for (int piece = std::uniform_int_distribution<int>(0, 24)(random); piece > 0; --piece) {
            file += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        // The size starts at 1, since F_Found would never advance with pieces of 0 bytes.
        const TvnHosts_Sides_Finder::TSides sides =
            F_Found(file, std::uniform_int_distribution<qsizetype>(1, 97)(random));
        // Stops at the first file that differs and prints it, so that it can be added as a row to
        // the table above.
        ASSERT_EQ(sides._Above, F_Hosts_Bytes_Above_Section(file)) << file.toStdString();
        ASSERT_EQ(sides._Below, F_Hosts_Bytes_Below_Section(file)) << file.toStdString();
    }
}

}  // namespace hosts_sides_finder_test
