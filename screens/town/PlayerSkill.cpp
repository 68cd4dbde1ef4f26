/*
 * Sets up a tile with the picture address found under the skill's name.
 */
#include "screens/town/PlayerSkill.h"

#include "data/config/DatabaseConfigManager.h"

namespace ramparion {

void PlayerSkill::Init(const std::string& skillName, int32_t level) {
    Setup(skillName, level,
          SkillRowNamed(DatabaseConfigManager::Instance().PlayerSkillSO, skillName).ImageAddress);
}

}  // namespace ramparion
