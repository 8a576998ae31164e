// The id table against a plain map: long runs of consecutive ids made and removed in bulk,
// the way a fight makes and ends its splashes, with removals in the middle of probe runs.
#include <gtest/gtest.h>

#include <map>

#include "platform/id_table.h"

namespace {

TEST(IdTable, AgreesWithAMapThroughGrowthAndRemovals) {
    platform::IdTable<int> table;
    std::map<int, int*> expected;
    static int values[64];
    std::uint64_t state = 12345;
    const auto below = [&](int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    int next_id = 1;
    for (int round = 0; round < 300; ++round) {
        for (int k = below(60); k > 0; --k) {
            int* v = &values[below(64)];
            table.insert(next_id, v);
            expected[next_id++] = v;
        }
        // Remove about half, oldest and newest alike.
        for (auto it = expected.begin(); it != expected.end();) {
            if (below(2) == 0) {
                table.erase(it->first);
                it = expected.erase(it);
            } else {
                ++it;
            }
        }
        table.erase(next_id + 5);  // never made
        ASSERT_EQ(table.size(), expected.size());
        for (int id = std::max(1, next_id - 400); id < next_id + 3; ++id) {
            const auto it = expected.find(id);
            ASSERT_EQ(table.find(id), it == expected.end() ? nullptr : it->second) << "round " << round << " id " << id;
        }
    }
    EXPECT_EQ(table.find(0), nullptr);
    EXPECT_EQ(table.find(-3), nullptr);
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(next_id - 1), nullptr);
}

}  // namespace
