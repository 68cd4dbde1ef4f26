#pragma once
// The hero places of the field as a grid, left to right as they stand, and their neighbours.
#include <array>
#include <cstdint>
#include <vector>

namespace ramparion::GameData {

class Placeholder {
  public:
    static constexpr int32_t Rows = 2;
    static constexpr int32_t Columns = 5;
    static constexpr std::array<std::array<int32_t, Columns>, Rows> HeroPlaces = {{
        {5, 3, 1, 2, 4},
        {9, 7, 6, 8, 10},
    }};

    // The places above and below (byColumn), then left and right (byRow); empty for a place
    // that is not on the grid.
    static std::vector<int32_t> FindNearbyHeroPlaces(int32_t place, bool byRow, bool byColumn);
};

}  // namespace ramparion::GameData
