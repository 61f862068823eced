// The pools of small blocks by size: a block of every size up to the largest pooled and beyond holds its bytes apart
// from every other, takes its size rounded up to 8, and a freed block serves the next one of its class only.

#include "core/fixed_size_pool.h"
#include "core/size_class_pools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

TEST(Size_Class_Pools, Every_Size_Takes_Its_Class_Rounded_Up_To_8_And_Larger_Ones_Come_From_The_Heap)
{
    const struct
    {
        std::size_t _Bytes;
        std::size_t _Class;
    } cases[] = {
        {0, 8}, {1, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 24}, {24, 24}, {39, 40}, {63, 64}, {64, 64}, {65, 0}, {4096, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TvnSize_Class_Pools::F_Class_Size(c._Bytes), c._Class) << c._Bytes << " bytes";
    }
}

TEST(Size_Class_Pools, Blocks_Of_Every_Size_Keep_Their_Bytes_Apart)
{
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (int round = 0; round < 50; ++round) {
        for (std::size_t bytes = 1; bytes <= 80; ++bytes) {
            auto* block = static_cast<unsigned char*>(TvnSize_Class_Pools::F_Allocate(bytes));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0U) << bytes;
            std::memset(block, static_cast<int>((bytes + static_cast<std::size_t>(round)) & 0xFF), bytes);
            blocks.emplace_back(block, bytes);
        }
    }
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const auto [block, bytes] = blocks[index];
        const auto value = static_cast<unsigned char>((bytes + index / 80) & 0xFF);
        EXPECT_TRUE(std::all_of(block, block + bytes, [&](unsigned char xcByte) { return xcByte == value; }))
            << bytes << " bytes, round " << index / 80;
    }
    for (const auto& [block, bytes] : blocks) {
        TvnSize_Class_Pools::P_Free(block, bytes);
    }
    TvnSize_Class_Pools::P_Free(nullptr, 24);
}

TEST(Size_Class_Pools, A_Freed_Block_Serves_The_Next_Block_Of_Its_Class_Only)
{
    if (!TvnFixed_Size_Pool::F_Is_Pooled()) {
        GTEST_SKIP() << "every block has a heap block of its own under the address sanitizer";
    }
    std::set<void*> freed;
    for (int index = 0; index < 20; ++index) {
        freed.insert(TvnSize_Class_Pools::F_Allocate(20));
    }
    for (void* block : freed) {
        TvnSize_Class_Pools::P_Free(block, 20);
    }
    // Another class leaves the freed blocks alone; the same class (another size in it) takes them again.
    void* other = TvnSize_Class_Pools::F_Allocate(32);
    EXPECT_EQ(freed.count(other), 0U);
    std::set<void*> again;
    for (int index = 0; index < 20; ++index) {
        again.insert(TvnSize_Class_Pools::F_Allocate(17 + static_cast<std::size_t>(index % 8)));
    }
    EXPECT_EQ(again, freed);
    TvnSize_Class_Pools::P_Free(other, 32);
    for (void* block : again) {
        TvnSize_Class_Pools::P_Free(block, 24);
    }
}

}  // namespace
