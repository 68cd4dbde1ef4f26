#pragma once
// What the game scene loads onto the map at start: the character managers and the town's
// building loader both put their stored objects in place through it.
#include <cstdint>

#include "engine/core/Task.h"

namespace ramparion {

class ILoadObjectToMap {
  public:
    virtual ~ILoadObjectToMap() = default;

    // Replaces what this loader placed before by what is stored now.
    virtual engine::Task<void> LoadToMap() = 0;
    virtual void TakeOff(int32_t id, int32_t place) = 0;
    virtual void MovePlace(int32_t id, int32_t oldPlace, int32_t newPlace) = 0;
    virtual engine::Task<void> Equip(int32_t id, int32_t place) = 0;

  protected:
    ILoadObjectToMap() = default;
    ILoadObjectToMap(const ILoadObjectToMap&) = default;
    ILoadObjectToMap& operator=(const ILoadObjectToMap&) = default;
};

}  // namespace ramparion
