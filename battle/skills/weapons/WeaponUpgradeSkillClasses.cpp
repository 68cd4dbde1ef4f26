/*
 * Enters the weapon-upgrade skills in the factory's table, one entry for each pair of unit and
 * skill id. The class decides which head, weapon or shooter is used, while the id goes into the
 * upgrade's key, so one class can serve several units.
 */
#include "battle/skills/weapons/WeaponUpgradeSkillClasses.h"

#include "battle/skills/weapons/BigSlash.h"
#include "battle/skills/weapons/BurningAttack.h"
#include "battle/skills/weapons/GoldStealBullet.h"
#include "battle/skills/weapons/GoldStealMelee.h"
#include "battle/skills/weapons/HPStealBullet.h"
#include "battle/skills/weapons/HPStealMelee.h"
#include "battle/skills/weapons/IceHit.h"
#include "battle/skills/weapons/IceKnight.h"
#include "battle/skills/weapons/JoyBomb.h"
#include "battle/skills/weapons/LightningArrow.h"
#include "battle/skills/weapons/MountainFury.h"
#include "battle/skills/weapons/MultipleShoot.h"
#include "battle/skills/weapons/Syncope.h"
#include "battle/skills/weapons/WildFire.h"
#include "data/config/Define/Character.h"

namespace ramparion {

void AddWeaponUpgradeSkillClasses(SkillTable& table) {
    using CS = Define::CharacterSkill;
    using C = Define::Character;
    AddSkillClass(table, C::BowMaster, CS::BowMaster_LightningArrow_8,
                  SkillFactory::Of<LightningArrow>());
    // This skill and the lightning arrows work together: a "BulletCount" of 3 applied here sets
    // the module's target count to 3, and a lightning shooter built after that starts from the
    // same 3.
    AddSkillClass(table, C::BowMaster, CS::BowMaster_Multipleshoot_11,
                  SkillFactory::Of<MultipleShoot>());
    AddSkillClass(table, C::BowieElf, CS::BowieElf_HPSteal_13, SkillFactory::Of<HPStealBullet>());
    // Shares its class with the entry above, yet the keys differ, as each contains its own skill's
    // member name.
    AddSkillClass(table, C::Crossbow, CS::Crossbow_HPSteal_113, SkillFactory::Of<HPStealBullet>());
    AddSkillClass(table, C::IceMage, CS::IceMage_IceHit_22, SkillFactory::Of<IceHit>());
    AddSkillClass(table, C::FrozenTower, CS::FrozenTower_IceHit_115, SkillFactory::Of<IceHit>());
    AddSkillClass(table, C::FireMage, CS::FireMage_WildFire_33, SkillFactory::Of<WildFire>());
    AddSkillClass(table, C::Robotic, CS::Robotic_BurningAttack_42,
                  SkillFactory::Of<BurningAttack>());
    AddSkillClass(table, C::DaggerLady, CS::DaggerLady_GoldSteal_95,
                  SkillFactory::Of<GoldStealBullet>());
    AddSkillClass(table, C::Cannon, CS::Cannon_JoyBomb_117, SkillFactory::Of<JoyBomb>());
    // From here on the skills change melee weapons, which works only on walking units; the bullet
    // heads above need stationary shooters. Entered for the wrong sort of unit, such a skill would
    // leave it unchanged.
    AddSkillClass(table, C::Knight, CS::Knight_IceKnight_55, SkillFactory::Of<IceKnight>());
    AddSkillClass(table, C::Fairy, CS::Fairy_MountainFury_67, SkillFactory::Of<MountainFury>());
    // The Fairy's second melee skill: a module holds one weapon at a time, so with both upgrades
    // applied the later one is in use and keeps the earlier as its prevWeapon.
    AddSkillClass(table, C::Fairy, CS::Fairy_HPSteal_70, SkillFactory::Of<HPStealMelee>());
    AddSkillClass(table, C::LittleMan, CS::LittleMan_BigSlash_82, SkillFactory::Of<BigSlash>());
    AddSkillClass(table, C::Matthew, CS::Matthew_Syncope_102, SkillFactory::Of<Syncope>());
    AddSkillClass(table, C::Tony, CS::Tony_GoldSteal_103, SkillFactory::Of<GoldStealMelee>());
}

}  // namespace ramparion
