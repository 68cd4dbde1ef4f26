#pragma once
// One tile of the player-skill screen: a temple tile whose picture comes from the player-skill
// table.
#include "screens/town/TempleSkill.h"

namespace ramparion {

class PlayerSkill : public TempleSkill {
  public:
    void Init(const std::string& skillName, int32_t level) override;
};

}  // namespace ramparion
