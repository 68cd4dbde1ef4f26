/*
 * Checks the lookup of neighbouring hero places by row, by column or both.
 */
#include "state/records/Placeholder.h"

#include <gtest/gtest.h>

#include <vector>

namespace ramparion::GameData {
namespace {

TEST(PlaceholderTest, FindNearbyHeroPlaces) {
    struct Case {
        int32_t place;
        bool byRow;
        bool byColumn;
        std::vector<int32_t> nearby;
    };
    // The order of the result counts. Place 5 gives 3 by row and 9 by column; with both switches
    // off, or for places 0 and 11, the list is empty.
    const Case cases[] = {
        {1, true, true, {6, 3, 2}}, {5, true, false, {3}},      {5, false, true, {9}},
        {4, true, true, {10, 2}},   {7, true, true, {3, 9, 6}}, {10, true, false, {8}},
        {6, false, false, {}},      {11, true, true, {}},       {0, true, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Placeholder::FindNearbyHeroPlaces(c.place, c.byRow, c.byColumn), c.nearby)
            << "place " << c.place << " byRow " << c.byRow << " byColumn " << c.byColumn;
    }
}

}  // namespace
}  // namespace ramparion::GameData
