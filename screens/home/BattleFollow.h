#pragma once
// Hooks a screen component's handlers onto the scene's battle manager, and off again when the
// component goes (only while the manager still exists).
#include <cstdint>
#include <functional>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/Ref.h"

namespace ramparion {

class GameManager;

class BattleFollow {
  public:
    using OnStart = std::function<void(BattleMode, int32_t, bool)>;
    using OnEnd = std::function<void(Define::BattleEndStatus, BattleMode, int32_t, bool)>;

    // The manager of GameAccessVariable, with the handlers added under `owner` (either may be
    // empty); none when there is no manager.
    static engine::Ref<GameManager> Follow(const void* owner, OnStart onStart, OnEnd onEnd);
    static void Unfollow(const engine::Ref<GameManager>& manager, const void* owner);
};

}  // namespace ramparion
