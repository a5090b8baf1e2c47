/*
 * Pins down that overwriting a key keeps its place in the iteration order.
 */
#include <gmock/gmock.h>

#include "Logic/OrderedMap.h"

namespace {

using namespace testing;

TEST(OrderedMap, KeysKeepThePlaceOfTheirFirstInsertion) {
    OrderedMap<int, int> map{{9, 1}, {2, 2}, {5, 3}};
    map.insert_or_assign(9, 10);
    EXPECT_FALSE(map.try_emplace(5, 30).second);
    EXPECT_EQ(map.erase(2), 1U);
    EXPECT_THROW(map.at(2), std::out_of_range);
    // The erased key returns at the end, starting from 0.
    map[2] += 4;

    EXPECT_THAT(map, ElementsAre(Pair(9, 10), Pair(5, 3), Pair(2, 4)));
}

} // namespace
