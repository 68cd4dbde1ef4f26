#pragma once
// What melee weapons and bullet heads hand stolen gold to: the battle's reward collector, which
// registers itself as the current one while a battle scene holds it.
#include <cstdint>

#include "engine/core/Math.h"

namespace ramparion {

class IResourceCollectManager {
  public:
    virtual ~IResourceCollectManager() = default;

    // Adds gold to the battle's in-memory gold and shows it at the position.
    virtual void IncreaseGoldOnSteal(int32_t gold, engine::Vector3 position) = 0;

    // Null while no collector is registered: stolen gold then goes nowhere.
    static IResourceCollectManager* Current() { return current_; }
    // The collector must outlive its registration; nullptr unregisters.
    static void SetCurrent(IResourceCollectManager* collector) { current_ = collector; }

  private:
    static inline IResourceCollectManager* current_ = nullptr;
};

}  // namespace ramparion
