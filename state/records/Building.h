#pragma once
// One owned town building (a Define::Building id) and its place: 1000 the gold-mine slot, 1001
// the storage slot, other positive numbers town places, 0 or less not placed.
#include <cstdint>

namespace ramparion::GameData {

struct Building {
    int32_t Id = 0;
    int32_t Place = 0;

    Building() = default;
    Building(int32_t id, int32_t place) : Id(id), Place(place) {}
    bool operator==(const Building&) const = default;
};

}  // namespace ramparion::GameData
