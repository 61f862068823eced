// What the system is told about room never changes what the room, or the room around it, holds; room of pages of its
// own comes zeroed and keeps what is written to it.

#include "core/page_room.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

unsigned char F_Pattern(std::size_t xcIndex)
{
    return static_cast<unsigned char>(xcIndex * 31 + 7);
}

TEST(Page_Room, Advice_On_Any_Part_Of_A_Heap_Block_Keeps_Every_Byte_Of_It)
{
    std::vector<unsigned char> bytes(3 * cHuge_Page_Size + 12345);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = F_Pattern(index);
    }
    const struct
    {
        std::size_t _Offset;
        std::size_t _Size;
    } cases[] = {
        {0, bytes.size()}, {1, 100}, {4095, 2}, {777, 2 * cHuge_Page_Size + 5}, {12, 0}, {bytes.size() - 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c._Size << " bytes at " << c._Offset);
        P_Populate_Pages(bytes.data() + c._Offset, c._Size);
        P_Advise_Huge_Pages(bytes.data() + c._Offset, c._Size);
        std::size_t changed = 0;
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            changed += bytes[index] == F_Pattern(index) ? 0 : 1;
        }
        EXPECT_EQ(changed, 0U);
    }
}

TEST(Page_Room, Mapped_Pages_Come_Zeroed_And_Keep_What_Is_Written_Through_The_Advice)
{
    const std::size_t size = 2 * cHuge_Page_Size;
    auto* room = static_cast<unsigned char*>(F_Map_Pages(size));
    ASSERT_NE(room, nullptr);
    std::vector<unsigned char> zeros(size, 0);
    EXPECT_EQ(std::memcmp(room, zeros.data(), size), 0);
    P_Advise_Huge_Pages(room, size);
    std::memset(room, 0x5A, size / 2);
    P_Populate_Pages(room + size / 4, size / 2);
    EXPECT_EQ(room[0], 0x5A);
    EXPECT_EQ(room[size / 2 - 1], 0x5A);
    EXPECT_EQ(room[size / 2], 0);
    EXPECT_EQ(std::memcmp(room + size / 2, zeros.data(), size / 2), 0);
    P_Unmap_Pages(room, size);
    P_Unmap_Pages(nullptr, size);
}

}  // namespace
