/*
 * Finds a place by scanning the grid and collects its direct neighbours, vertical ones before
 * horizontal ones; diagonals are left out.
 */
#include "state/records/Placeholder.h"

namespace ramparion::GameData {

std::vector<int32_t> Placeholder::FindNearbyHeroPlaces(int32_t place, bool byRow, bool byColumn) {
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = 0; c < Columns; ++c) {
            if (HeroPlaces[r][c] != place) continue;
            std::vector<int32_t> nearby;
            if (byColumn) {
                if (r > 0) nearby.push_back(HeroPlaces[r - 1][c]);
                // Only the first row looks down: the grid has two rows.
                if (r == 0) nearby.push_back(HeroPlaces[r + 1][c]);
            }
            if (byRow) {
                // Both ends of a row are checked: place 5 in column 0 yields only 3, place 1
                // yields 3 and then 2.
                if (c > 0) nearby.push_back(HeroPlaces[r][c - 1]);
                if (c < Columns - 1) nearby.push_back(HeroPlaces[r][c + 1]);
            }
            return nearby;
        }
    }
    return {};
}

}  // namespace ramparion::GameData
