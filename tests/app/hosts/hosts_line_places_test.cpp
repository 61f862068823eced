// The places of the hosts file section's lines, kept in blocks, follow every splice the hosts list makes (an add on
// top, a change or a delete anywhere) as the lines' own sizes do: a line's block place always adds up to the bytes
// of the lines above it, and the walk it leaves stays within a block however many lines are added on top.

#include "app/hosts/hosts_line_places.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The places agree with the sizes: each line's block place is the sizes above it.
void P_Expect_Places_Of(const TvnHosts_Line_Places& xcPlaces, const std::vector<qsizetype>& xcSizes)
{
    ASSERT_EQ(xcPlaces.aCount(), static_cast<qsizetype>(xcSizes.size()));
    ASSERT_EQ(xcPlaces.aBytes(), std::accumulate(xcSizes.begin(), xcSizes.end(), qsizetype(0)));
    for (qsizetype line = 0; line <= static_cast<qsizetype>(xcSizes.size()); ++line) {
        const TvnHosts_Line_Places::TBlock_Place place = xcPlaces.F_Block_Place(line);
        ASSERT_GE(place._Lines_Above, 0) << line;
        ASSERT_LT(place._Lines_Above, TvnHosts_Line_Places::cBlock_Lines) << line;
        ASSERT_LE(place._Lines_Above, line) << line;
        const auto first = static_cast<std::size_t>(line - place._Lines_Above);
        const qsizetype block_Above = std::accumulate(xcSizes.begin(), xcSizes.begin() + static_cast<std::ptrdiff_t>(first), qsizetype(0));
        ASSERT_EQ(place._Bytes_Above, block_Above) << line;
    }
}

TEST(Hosts_Line_Places, Every_Splice_Keeps_The_Places_Of_The_Lines)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<qsizetype> size_Of(16, 300);
    std::vector<qsizetype> sizes;
    TvnHosts_Line_Places places;
    // Made from the top, as a check of the section makes them: several blocks and a part of one.
    for (int line = 0; line < 3 * TvnHosts_Line_Places::cBlock_Lines + 17; ++line) {
        sizes.push_back(size_Of(random));
        places.P_Append(sizes.back());
    }
    P_Expect_Places_Of(places, sizes);
    for (int step = 0; step < 2000; ++step) {
        const int kind = static_cast<int>(random() % 4);
        if (kind == 0 || sizes.empty()) {
            // An add: the newest line goes on top.
            sizes.insert(sizes.begin(), size_Of(random));
            places.P_Splice(0, 0, sizes.front());
        } else {
            const auto line = static_cast<qsizetype>(random() % sizes.size());
            const qsizetype old_Size = sizes[static_cast<std::size_t>(line)];
            if (kind == 1) {
                sizes.erase(sizes.begin() + line);
                places.P_Splice(line, old_Size, 0);
            } else {
                sizes[static_cast<std::size_t>(line)] = size_Of(random);
                places.P_Splice(line, old_Size, sizes[static_cast<std::size_t>(line)]);
            }
        }
        if (step % 97 == 0) {
            P_Expect_Places_Of(places, sizes);
        }
    }
    P_Expect_Places_Of(places, sizes);
}

TEST(Hosts_Line_Places, Lines_Deleted_To_None_And_Added_Again)
{
    TvnHosts_Line_Places places;
    std::vector<qsizetype> sizes;
    P_Expect_Places_Of(places, sizes);
    for (qsizetype size : {20, 30, 40}) {
        places.P_Splice(0, 0, size);
        sizes.insert(sizes.begin(), size);
    }
    P_Expect_Places_Of(places, sizes);
    while (!sizes.empty()) {
        places.P_Splice(1 % static_cast<qsizetype>(sizes.size()), sizes[1 % sizes.size()], 0);
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(1 % sizes.size()));
        P_Expect_Places_Of(places, sizes);
    }
    // A splice past the lines that is no add changes nothing.
    places.P_Splice(0, 25, 0);
    P_Expect_Places_Of(places, sizes);
    places.P_Splice(0, 0, 50);
    P_Expect_Places_Of(places, {50});
}

}  // namespace
