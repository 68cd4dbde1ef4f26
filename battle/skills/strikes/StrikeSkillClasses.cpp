#include "battle/skills/strikes/StrikeSkillClasses.h"

#include "battle/skills/strikes/AssassinSlash.h"
#include "battle/skills/strikes/DuoPunch.h"
#include "battle/skills/strikes/HammerSlash.h"
#include "battle/skills/strikes/LightSpear.h"
#include "data/config/Define/Character.h"

namespace ramparion {

void AddStrikeSkillClasses(SkillTable& table) {
    using CS = Define::CharacterSkill;
    using C = Define::Character;
    auto add = [&table](C character, CS skill, SkillFactory::Builder build) {
        AddSkillClass(table, static_cast<int32_t>(character), skill, std::move(build));
    };
    add(C::Ninjian, CS::Ninjian_AssassinSlash_91, SkillFactory::Of<AssassinSlash>());
    add(C::Paladin, CS::Paladin_HammerSlash_105, SkillFactory::Of<HammerSlash>());
    add(C::Hazel, CS::Hazel_LightSpear_107, SkillFactory::Of<LightSpear>());
    add(C::Mekakame, CS::Mekakame_DuoPunch_109, SkillFactory::Of<DuoPunch>());
}

}  // namespace ramparion
