#pragma once
// Builder of the lucky wheel, with the address it is registered under.
#include "engine/core/GameObject.h"

namespace engine {
class AssetRegistry;
}

namespace ramparion {

class WheelPrefabs {
  public:
    static constexpr const char* kSpinWheel = "SpinWheel.prefab";
    static constexpr int kSlotCount = 8;

    static void Register(engine::AssetRegistry& registry);
    static engine::GameObject* BuildSpinWheel(engine::GameObject* parent);
};

}  // namespace ramparion
