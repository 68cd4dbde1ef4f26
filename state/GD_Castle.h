#pragma once
// The castle in memory: its level and stats, the hero, leader and tower places its level has
// opened, the gold price of the next level and where each kind of place stands on the field.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/CastleUnlockPlace.h"
#include "state/records/Character.h"

namespace ramparion {

class GD_Castle : public BaseGD_LocalData<GD_Castle> {
    friend Singleton<GD_Castle>;

  public:
    static constexpr int32_t kCastleId = 35;

    GameData::Character Castle;
    std::vector<int32_t> HeroPlacesUnlocked;
    std::vector<int32_t> LeaderPlacesUnlocked;
    std::vector<int32_t> TowerPlacesUnlocked;
    engine::Event<int32_t> OnLevelUp;  // (level)

    // Drops every OnLevelUp listener: the gates and the home screen subscribe after the load.
    void LoadFromDb() override;
    // Appends the places the current level newly opens and returns only those.
    GameData::CastleUnlockPlace CalculatePlacesUnlock();
    void UpdateLevel(int32_t level);
    // Throws std::out_of_range when no band of the castle level-up table holds the level.
    int64_t GetGoldNeedForLevelUp() const;
    bool IsMaxLevel() const;

    // Throw std::out_of_range for a place below 1.
    static engine::Vector3 ConvertPositionToVector3ForHeroPlace(int32_t position);
    // Needs the unlocked leader places, so it reads the loaded castle.
    static engine::Vector3 ConvertPositionToVector3ForLeaderPlace(int32_t place);
    static engine::Vector3 ConvertPositionToVector3ForTowerPlace(int32_t place);
    static engine::Vector3 ConvertPositionToVector3ForTownPlace(int32_t place);

  private:
    GD_Castle() = default;
};

}  // namespace ramparion
