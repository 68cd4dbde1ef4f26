#pragma once
// The player skills and the unspent skill points; skill points are earned one per player level up
// to a configured level.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/tables/PlayerSkillSO.h"
#include "data/storage/records/PlayerSkill.h"
#include "state/GD_SkillSet.h"
#include "state/records/PlayerSkill.h"

namespace ramparion {

class GD_PlayerSkill : public GD_SkillSet<GD_PlayerSkill, GameData::PlayerSkill> {
    friend Singleton<GD_PlayerSkill>;
    friend GD_SkillSet<GD_PlayerSkill, GameData::PlayerSkill>;

  public:
    SkillMap PlayerSkills;
    int32_t SkillPoint = 0;

    // Set at every load from the game configuration and the player-skill table.
    static inline int32_t MaxLevelPerOne = 0;
    static inline int32_t PlayerLevelRequiredInTier2 = 0;
    static inline int32_t PlayerLevelRequiredInTier3 = 0;

    // min("SkillPoint_MaxPlayerLevelGet", player level).
    int32_t TotalSkillPoint() const;

  private:
    GD_PlayerSkill() = default;

    SkillMap& Skills() { return PlayerSkills; }
    int32_t& Points() { return SkillPoint; }
    int32_t TotalPoints() const { return TotalSkillPoint(); }
    static const std::vector<PlayerSkillSO::Row>& ConfigRows();
    static std::vector<std::shared_ptr<DiskData::PlayerSkill>> StoredRows();
    static void SaveLevel(const std::string& skillName, int32_t level);
    static void ResetRows();
    void AfterLoad();
};

}  // namespace ramparion
