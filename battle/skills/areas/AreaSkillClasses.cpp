/*
 * Fills the skill table with the aimed area skills, tying a character id and a skill value to a
 * factory for the class that carries the skill out. Each concrete class is named in its Of<> call,
 * which is why its header is included here; another area skill needs both the include and a call.
 */
#include "battle/skills/areas/AreaSkillClasses.h"

#include "battle/skills/areas/ArrowRain.h"
#include "battle/skills/areas/Boomeknife.h"
#include "battle/skills/areas/Earthquake.h"
#include "battle/skills/areas/IceZone.h"
#include "battle/skills/areas/LavaCircle.h"
#include "battle/skills/areas/Meteor.h"
#include "battle/skills/areas/Rocket.h"
#include "battle/skills/areas/RockieBall.h"
#include "data/config/Define/Character.h"

namespace ramparion {

void AddAreaSkillClasses(SkillTable& table) {
    using CS = Define::CharacterSkill;
    using C = Define::Character;
    // The table call is given the character as a plain int32_t, while the skill stays an enum
    // value.
    auto id = [](C c) { return static_cast<int32_t>(c); };
    AddSkillClass(table, id(C::BowMaster), CS::BowMaster_ArrowRain_9,
                  SkillFactory::Of<ArrowRain>());
    AddSkillClass(table, id(C::IceMage), CS::IceMage_IceZone_19, SkillFactory::Of<IceZone>());
    // EarthMage has two entries, as FireMage does below; only the skill value tells them apart.
    AddSkillClass(table, id(C::EarthMage), CS::EarthMage_Earthquake_24,
                  SkillFactory::Of<Earthquake>());
    AddSkillClass(table, id(C::EarthMage), CS::EarthMage_RockieBall_25,
                  SkillFactory::Of<RockieBall>());
    AddSkillClass(table, id(C::FireMage), CS::FireMage_Meteor_30, SkillFactory::Of<Meteor>());
    AddSkillClass(table, id(C::FireMage), CS::FireMage_LavaCircle_35,
                  SkillFactory::Of<LavaCircle>());
    AddSkillClass(table, id(C::Robotic), CS::Robotic_Rocket_37, SkillFactory::Of<Rocket>());
    AddSkillClass(table, id(C::DaggerLady), CS::DaggerLady_Boomeknife_94,
                  SkillFactory::Of<Boomeknife>());
}

}  // namespace ramparion
