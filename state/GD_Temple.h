#pragma once
// The temple skills and the unspent temple points; a temple point is earned by every player level
// above the configured "TemplePoint_FromPlayerLevelGet".
#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/tables/TempleSkillSO.h"
#include "data/storage/records/TempleSkill.h"
#include "state/GD_SkillSet.h"
#include "state/records/TempleSkill.h"

namespace ramparion {

class GD_Temple : public GD_SkillSet<GD_Temple, GameData::TempleSkill> {
    friend Singleton<GD_Temple>;
    friend GD_SkillSet<GD_Temple, GameData::TempleSkill>;

  public:
    SkillMap TempleSkills;
    int32_t TemplePoint = 0;

    // max(0, player level - "TemplePoint_FromPlayerLevelGet").
    int32_t TotalTemplePoint() const;
    // Whether reaching this player level earns a temple point; agrees with TotalTemplePoint, so
    // a reload never changes the unspent points.
    static bool EarnsTemplePoint(int32_t newLevel);

  private:
    GD_Temple() = default;

    SkillMap& Skills() { return TempleSkills; }
    int32_t& Points() { return TemplePoint; }
    int32_t TotalPoints() const { return TotalTemplePoint(); }
    static const std::vector<TempleSkillSO::Row>& ConfigRows();
    static std::vector<std::shared_ptr<DiskData::TempleSkill>> StoredRows();
    static void SaveLevel(const std::string& skillName, int32_t level);
    static void ResetRows();
    void AfterLoad() {}
};

}  // namespace ramparion
