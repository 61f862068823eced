// The store of a row model's places: whatever the inserts, appends and erases, at either end or between, with or
// without room taken first, it holds the places a vector would, in the same order; places entering below the first,
// into room taken for them, and places erased near either end move no place that stays.

#include "controls/views/row_places.h"

#include "controls/views/list_item.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

// The row made for a place and the id of its record share one field: 16 bytes on a 64-bit machine.
static_assert(sizeof(void*) != 8 || sizeof(TvnRow_Place) == 16, "a row's place takes 16 bytes");

// The rows made for every third place, kept for the test's run.
std::vector<std::unique_ptr<TvnListItem>>& F_Made_Rows()
{
    static std::vector<std::unique_ptr<TvnListItem>> rows;
    return rows;
}

TvnRow_Place F_Place(int xcNumber)
{
    TvnRow_Place place;
    place._Kept_Serial = xcNumber;
    // Long enough to be kept outside the field: a place that moves carries its block along.
    place.P_Set_Unique_ID(TvnCompact_Text(QStringLiteral("place number %1").arg(xcNumber)));
    place.P_Set_Is_Data_To_Come(true);
    // A place with its row made moves the row along, and the row keeps the id.
    if (xcNumber % 3 == 0) {
        place.P_Set_Item(F_Made_Rows().emplace_back(std::make_unique<TvnListItem>()).get());
    }
    return place;
}

std::vector<TvnRow_Place> F_Places(int xcFirst, int xcCount)
{
    std::vector<TvnRow_Place> places;
    for (int number = xcFirst; number < xcFirst + xcCount; ++number) {
        places.push_back(F_Place(number));
    }
    return places;
}

std::vector<int> F_Numbers(const TvnRow_Places& xcPlaces)
{
    std::vector<int> numbers;
    for (const TvnRow_Place& place : xcPlaces) {
        EXPECT_EQ(place.aUnique_ID().F_Text(), QStringLiteral("place number %1").arg(place._Kept_Serial));
        EXPECT_EQ(place.aItem() != nullptr, place._Kept_Serial % 3 == 0) << place._Kept_Serial;
        numbers.push_back(place._Kept_Serial);
    }
    return numbers;
}

TEST(Row_Places, Hold_What_A_Vector_Holds_Through_Any_Inserts_And_Erases)
{
    struct TCase
    {
        const char* _Name;
        std::size_t _Room_Before;
        std::size_t _Room_After;
    };
    for (const TCase& xcCase : {TCase{"no room taken", 0, 0}, TCase{"room below", 300, 0}, TCase{"room above", 0, 300},
                                TCase{"both", 40, 40}}) {
        std::mt19937 random(11);
        TvnRow_Places places;
        places.P_Reserve(xcCase._Room_Before, xcCase._Room_After);
        std::vector<int> expected;
        int next = 0;
        for (int step = 0; step < 400; ++step) {
            const auto size = expected.size();
            const int kind = static_cast<int>(random() % 6);
            if (kind == 5) {
                places.P_Append(F_Place(next));
                expected.push_back(next++);
                continue;
            }
            if (kind == 0 && size > 0) {
                const std::size_t at = random() % size;
                places.P_Erase(at);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                continue;
            }
            // At the bottom, on top, or between; one place or a slice of them.
            const std::size_t at = kind == 1 ? 0 : kind == 2 ? size : random() % (size + 1);
            const int count = random() % 3 == 0 ? static_cast<int>(random() % 40) : 1;
            places.P_Insert(at, F_Places(next, count));
            for (int number = next; number < next + count; ++number) {
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at + (number - next)), number);
            }
            next += count;
            ASSERT_EQ(F_Numbers(places), expected) << xcCase._Name << ", step " << step;
        }
        TvnRow_Places moved = std::move(places);
        EXPECT_TRUE(places.empty()) << xcCase._Name;
        EXPECT_EQ(F_Numbers(moved), expected) << xcCase._Name;
    }
}

TEST(Row_Places, Places_Entering_Into_Room_Below_Or_Erased_Near_An_End_Move_None_That_Stays)
{
    TvnRow_Places places(F_Places(0, 10));
    places.P_Reserve(1000, 16);
    const TvnRow_Place* const top = &places[places.size() - 1];
    const TvnRow_Place* const bottom = &places[0];
    for (int slice = 0; slice < 10; ++slice) {
        places.P_Insert(0, F_Places(100 + slice * 100, 100));
    }
    EXPECT_EQ(places.size(), 1010U);
    EXPECT_EQ(places.F_Room_Before(), 0U);
    EXPECT_EQ(&places[places.size() - 1], top) << "a place moved for rows entering below";
    EXPECT_EQ(&places[1000], bottom);
    places.P_Insert(places.size(), F_Places(5000, 1));
    EXPECT_EQ(&places[places.size() - 2], top) << "a place moved for a row added on top";

    places.P_Erase(1);
    EXPECT_EQ(&places[places.size() - 2], top) << "the places above moved for an erase near the bottom";
    places.P_Erase(places.size() - 1);
    EXPECT_EQ(&places[places.size() - 1], top);
    EXPECT_EQ(places[0]._Kept_Serial, 1000);
    EXPECT_EQ(places[1]._Kept_Serial, 1002);
}

}  // namespace
