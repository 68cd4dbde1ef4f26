#pragma once
// Reward animation inside a popup: resource icons burst out around a screen point, fly to their
// counter, and the popup closes when the last one arrives.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ramparion {

class VisualRewardFx : public engine::Component {
  public:
    static constexpr float kScatter = 100.0f;

    // Addresses of the icon prefabs.
    std::string prfRewardGold = "RewardIconGold.prefab";
    std::string prfRewardDiamond = "RewardIconDiamond.prefab";
    std::string prfRewardRock = "RewardIconRock.prefab";
    int32_t amountPiece = 10;

    // Throws std::invalid_argument for a resource other than 1 (diamond), 2 (gold), 3 (rock),
    // before any icon is made.
    void Init(int32_t resourceId, engine::Vector3 source, engine::Vector3 des);

    int32_t ArrivedCount() const { return arrived_; }

  private:
    void OnIconArrived(engine::GameObject* icon);

    int32_t arrived_ = 0;
};

}  // namespace ramparion
