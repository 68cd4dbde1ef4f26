#pragma once
// The castle archers in memory: one upgrade level for the unit and one archer per place. An
// upgrade first adds archers up to twelve, then raises every archer's level.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/Character.h"

namespace ramparion {

class GD_CastleDefenseUnit : public BaseGD_LocalData<GD_CastleDefenseUnit> {
    friend Singleton<GD_CastleDefenseUnit>;

  public:
    static constexpr int32_t INIT_COUNT_ARCHER = 2;
    static constexpr int32_t MAX_ARCHER_NUMBER = 12;
    static constexpr int32_t kArcherId = 34;

    enum class ResultEnum { Failed = 0, Unlock = 1, Upgrade = 2 };
    struct ResultUpgrade {
        ResultEnum Result = ResultEnum::Failed;
        int32_t Place = 0;
        int32_t Level = 0;
    };

    int32_t Level = 0;
    std::vector<GameData::Character> Archers;

    void LoadFromDb() override;
    // The caller has already taken the gold.
    ResultUpgrade Upgrade();
    // Throws std::out_of_range when no band of the archer level-up table holds Level.
    int64_t GetGoldNeedForLevelUp() const;
    bool IsMaxLevel() const;
    static engine::Vector3 ConvertPositionToVector3(int32_t position);

  private:
    GD_CastleDefenseUnit() = default;
};

}  // namespace ramparion
