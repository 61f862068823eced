// The pool of equal-sized room: every object has room of its own, aligned and as large as asked, room freed serves
// later objects, and threads taking and freeing room at once never get the same room twice.

#include "core/fixed_size_pool.h"
#include "core/host_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(Fixed_Size_Pool, Gives_Distinct_Aligned_Room_Of_The_Size_Asked_Across_Many_Blocks)
{
    // The sizes run from less than a pointer through odd ones to an exact multiple of 16, so
    // rounding is needed for some and not for others.
    for (const std::size_t size : {std::size_t{1}, std::size_t{24}, std::size_t{105}, std::size_t{112}}) {
        SCOPED_TRACE(size);
        TvnFixed_Size_Pool pool(size);
        EXPECT_GE(pool.aSize(), size);
        std::vector<unsigned char*> rooms;
        // Far more than one block holds: the heap's first block and several blocks of pages of their own.
        const int count = static_cast<int>(3 * 1024 * 1024 / pool.aSize());
        for (int index = 0; index < count; ++index) {
            auto* room = static_cast<unsigned char*>(pool.F_Allocate());
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(room) % alignof(std::max_align_t), 0U);
            // Fills the size asked with the low byte of the index. The fills are checked only
            // after all rooms are taken, so a later room overlapping an earlier one would have
            // spoiled it.
            std::memset(room, index & 0xFF, size);
            rooms.push_back(room);
        }
        for (int index = 0; index < count; ++index) {
            const unsigned char* room = rooms[static_cast<std::size_t>(index)];
            EXPECT_TRUE(std::all_of(room, room + size, [&](unsigned char xcByte) { return xcByte == (index & 0xFF); }))
                << index;
        }
        // Fills repeat every 256 rooms, so two of them could overlap unnoticed. In address order,
        // comparing neighbours is enough to show that no two rooms are closer than the size asked.
        std::vector<unsigned char*> sorted = rooms;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t index = 1; index < sorted.size(); ++index) {
            EXPECT_GE(sorted[index] - sorted[index - 1], static_cast<std::ptrdiff_t>(size));
        }
        for (unsigned char* room : rooms) {
            pool.P_Free(room);
        }
    }
}

TEST(Fixed_Size_Pool, Rounds_Up_To_The_Alignment_Asked_And_Never_Below_A_Pointer)
{
    const struct
    {
        std::size_t _Size;
        std::size_t _Alignment;
        std::size_t _Room;
    } cases[] = {
        {24, 8, 24}, {17, 8, 24}, {1, 8, 8}, {1, 1, 8}, {24, alignof(std::max_align_t), 32}, {112, 8, 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c._Size << " bytes aligned for " << c._Alignment);
        TvnFixed_Size_Pool pool(c._Size, c._Alignment);
        EXPECT_EQ(pool.aSize(), c._Room);
        std::vector<void*> rooms;
        for (int index = 0; index < 3000; ++index) {
            rooms.push_back(pool.F_Allocate());
            // The alignment asked may be smaller than that of a pointer, in which case the
            // pointer's still holds.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(rooms.back()) % std::max(c._Alignment, alignof(void*)), 0U);
        }
        for (void* room : rooms) {
            pool.P_Free(room);
        }
    }
}

TEST(Fixed_Size_Pool, Room_Freed_Serves_The_Next_Objects)
{
    TvnFixed_Size_Pool pool(112);
    std::vector<void*> rooms;
    for (int index = 0; index < 100; ++index) {
        rooms.push_back(pool.F_Allocate());
    }
    // Half of the rooms stay taken, so the pool has to hand out exactly the freed ones and neither
    // a taken nor a new one.
    const std::set<void*> freed(rooms.begin(), rooms.begin() + 50);
    for (void* room : freed) {
        pool.P_Free(room);
    }
    // Freeing null must have no effect. Were it kept as a free room, it would turn up among the
    // rooms handed out next.
    pool.P_Free(nullptr);
    std::set<void*> again;
    for (int index = 0; index < 50; ++index) {
        again.insert(pool.F_Allocate());
    }
    // Which rooms come back is certain only when pooling is on. Otherwise the test just asks for
    // 50 distinct ones, since the set would drop a duplicate.
    if (TvnFixed_Size_Pool::F_Is_Pooled()) {
        EXPECT_EQ(again, freed);
    }
    EXPECT_EQ(again.size(), 50U);
    for (void* room : again) {
        pool.P_Free(room);
    }
    for (auto room = rooms.begin() + 50; room != rooms.end(); ++room) {
        pool.P_Free(*room);
    }
}

TEST(Fixed_Size_Pool, Threads_Taking_And_Freeing_Room_At_Once_Never_Share_Room)
{
    TvnFixed_Size_Pool pool(48);
    constexpr int cThreads = 4;
    constexpr int cRounds = 2000;
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so no lock is needed, and the result is judged on
    // the main thread.
    std::vector<int> faults(cThreads, 0);
    for (int thread = 0; thread < cThreads; ++thread) {
        // The thread number is captured by value because the loop changes it while the threads
        // run.
        threads.emplace_back([&pool, &faults, thread] {
            std::vector<unsigned char*> mine;
            for (int round = 0; round < cRounds; ++round) {
                auto* room = static_cast<unsigned char*>(pool.F_Allocate());
                // The marks run from 1 to 4, so zeroed memory cannot pass for a thread's own.
                std::memset(room, thread + 1, 48);
                mine.push_back(room);
                // Every third round gives back the oldest room, so taking and freeing overlap
                // between threads. Of 2000 rooms 666 are freed here, and the other 1334 are
                // checked at the end.
                if (round % 3 == 2) {
                    pool.P_Free(mine.front());
                    mine.erase(mine.begin());
                }
            }
            for (unsigned char* room : mine) {
                faults[static_cast<std::size_t>(thread)] +=
                    std::all_of(room, room + 48, [&](unsigned char xcByte) { return xcByte == thread + 1; }) ? 0 : 1;
                pool.P_Free(room);
            }
        });
    }
    // All threads must have ended before their counts are read.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(faults, std::vector<int>(cThreads, 0));
}

TEST(Fixed_Size_Pool, Host_Entries_Live_In_Their_Pool_And_Keep_Their_Values)
{
    // The entries are held by their base type, so destroying one goes through the base.
    std::vector<std::unique_ptr<TData_Work_Mother>> entries;
    for (int index = 0; index < 3000; ++index) {
        auto entry = std::make_unique<TData_Host_Manager>();
        entry->_Unique_ID = QString::number(index);
        entry->_IP = QStringLiteral("10.0.%1.%2").arg(index / 256).arg(index % 256);
        entry->_Domain = QStringLiteral("host-number-%1.example").arg(index);
        entry->_Is_Use = index % 2 == 0;
        entries.push_back(std::move(entry));
    }
    // Freed through the base, as the object list frees them; the room freed serves copies.
    for (std::size_t index = 0; index < entries.size(); index += 2) {
        // Each even entry becomes a copy of the odd one after it, which exists because the count
        // is even. The copy is built before the old entry is freed, so it can use room freed in an
        // earlier turn.
        entries[index] = std::make_unique<TData_Host_Manager>(*F_As_Host_Entry(entries[index + 1].get()));
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const TData_Host_Manager* entry = F_As_Host_Entry(entries[index].get());
        ASSERT_NE(entry, nullptr);
        // Setting the lowest bit gives the entry the values came from: 4 and 5 both lead to 5. The
        // sources are therefore odd, and _Is_Use was set only for even numbers.
        const int source = static_cast<int>(index | 1U);
        EXPECT_EQ(entry->_Unique_ID.F_Text(), QString::number(source));
        EXPECT_EQ(entry->_IP.F_Text(), QStringLiteral("10.0.%1.%2").arg(source / 256).arg(source % 256));
        EXPECT_EQ(entry->_Domain.F_Text(), QStringLiteral("host-number-%1.example").arg(source));
        EXPECT_FALSE(entry->_Is_Use);
    }
}

}  // namespace
