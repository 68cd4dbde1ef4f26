#pragma once
// A passive skill that is never cast: it carries percent bonuses on the gold or the experience
// each kill pays, which the battle's reward collector adds up for the placed bonus characters.
#include <vector>

#include "battle/rewards/IResourceBonusSkill.h"
#include "battle/skills/BaseSkillController.h"

namespace ramparion {

class ResourceBonusSkill : public BaseSkillController, public IResourceBonusSkill {
  public:
    static constexpr const char* kGold = "Gold";
    static constexpr const char* kEXP = "EXP";

    // Reads "Gold" and "EXP" from the metas once: a change of values counts after a rebuild.
    ResourceBonusSkill(BaseCharacterController* owner, Define::CharacterSkill skillId);

    // Throws std::logic_error: the bonus works through the reward collector alone.
    void Use() override;
    const std::vector<ResourceBonus>& ResourceBonuses() const override { return bonuses_; }

  private:
    std::vector<ResourceBonus> bonuses_;
};

}  // namespace ramparion
