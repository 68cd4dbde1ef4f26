// Every shipped weapon-upgrade and strike skill, on its owner put on a place of a booted new game,
// is built by the skill factory and acts in a short real battle; the cast skills are cast through
// the skill module whenever they may be, as the skill buttons will.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/attack/PrimaryMeleeWeapon.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/characters/CharacterPrefabs.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/skills/effects/BeamChainCtrl.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "state/GD_Castle.h"
#include "state/GD_Character.h"

namespace ramparion::app {
namespace {

using CT = Define::CharacterType;
using BH = Define::BulletHead;
using AT = Define::SkillActivateType;

// What shows that a skill acts: its owner's bullet head, its owner's melee weapon, lightning arrows
// from its owner, its effect on the field, or the melee weapon of a unit its owner summons (the
// summon skills' part is played here: a unit is summoned and inherits the skills).
enum class Sign { BulletHead, MeleeWeapon, LightningArrows, StrikeEffect, SummonedMelee };

// One row of the table below. The add-ons are unlocked along with the skill and their number is
// compared with what the factory attached. The head is read only when the sign is BulletHead, so
// other rows leave it at None.
struct SkillCase {
    int32_t skill;
    int32_t owner;
    CT type;
    std::vector<int32_t> addons;
    Sign sign;
    BH head = BH::None;
};

// googletest finds this by argument-dependent lookup and prints a failing case as "skill 13", for
// example, where it would otherwise dump the struct's raw bytes.
void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << "skill " << c.skill;
}

class SkillInBattle : public ::testing::TestWithParam<SkillCase> {
  protected:
    // The body runs after the members are built, so the runner is ready for use. The seed is set
    // ahead of Boot so that random draws made while booting start from it as well.
    SkillInBattle() {
        engine::Random::Default().SetSeed(3);
        runner.Boot();
    }
    // A destructor's body runs before its members are destroyed, so background jobs finish while
    // the application and the save still exist.
    ~SkillInBattle() override { app.workers().WaitIdle(); }

    // Puts the owner on place 1 of its kind with the skill and its add-ons unlocked.
    BaseCharacterController* Equip(const SkillCase& c) {
        std::vector<int32_t> skills{c.skill};
        skills.insert(skills.end(), c.addons.begin(), c.addons.end());
        auto& owned = GD_Character::Instance().Characters;
        // The new game may already own this character. Dropping that record first leaves the one
        // added next as the only record with the owner's id, carrying just the skills of the case.
        std::erase_if(owned, [&](const GameData::Character& r) { return r.Id == c.owner; });
        owned.emplace_back(c.owner, 10, 1, c.type, skills);
        // The assignment replaces the whole list of unlocked places, leaving place 1 as the only
        // one. Heroes need no such line here.
        if (c.type == CT::Leader) GD_Castle::Instance().LeaderPlacesUnlocked = {1};
        if (c.type == CT::Tower) GD_Castle::Instance().TowerPlacesUnlocked = {1};
        BaseCharacterManager* manager = runner.gameManager().GetCharacterManager(c.type);
        engine::Task<void> equip = manager->Equip(c.owner, 1);
        // Equipping is a task that may need several frames, so the application is stepped until it
        // completes. The limit of 60 steps turns a stuck task into a failed expectation instead of
        // an endless loop.
        for (int i = 0; i < 60 && !equip.IsCompleted(); ++i) app.Step();
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer. The caller stops the test itself when it gets null.
        EXPECT_TRUE(equip.IsCompleted() && !equip.IsFaulted());
        return manager->GetCharacterInPlace(1);
    }

    // A unit of the owner's as its summon skill makes one: in front of it, with copies of its
    // inheritable skills, weapons on.
    static CharacterCanMoveController* Summon(BaseCharacterController& summoner) {
        constexpr int32_t kHolyKnight = 36;
        engine::GameObject* go = CharacterPrefabs::BuildMoving(kHolyKnight, nullptr);
        go->transform().SetPosition(summoner.transform().position() + engine::Vector3{0, 0, 4});
        auto* unit = go->GetComponent<CharacterCanMoveController>();
        // The record's own skill list is empty, so skills reach this unit only through
        // InheritSkills below. The weapon upgrades are applied after that call so that they cover
        // the inherited skills.
        unit->Init(GameData::Character(kHolyKnight, 10, 0, CT::Leader, {}), CT::SummonUnit);
        unit->SkillManagerModule()->InheritSkills(summoner.SkillManagerModule()->UnlockedSkills());
        unit->ApplyPassiveWeaponUpgrades();
        return unit;
    }

    // Members are destroyed in reverse order: first the runner, which refers to the application,
    // then the application, and last the save.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
};

TEST_P(SkillInBattle, BuildsAndActs) {
    const SkillCase& c = GetParam();
    BaseCharacterController* unit = Equip(c);
    ASSERT_NE(unit, nullptr);
    // The reference turns false once the unit is destroyed, which can happen during the battle.
    // The callback tests it before touching the unit or its skill.
    engine::Ref<BaseCharacterController> owner(unit);
    BaseSkillController* skill =
        unit->SkillManagerModule()->FindSkill(static_cast<Define::CharacterSkill>(c.skill));
    ASSERT_NE(skill, nullptr) << "the factory built the class";
    EXPECT_EQ(skill->Addons.size(), c.addons.size());
    // An instantiated prefab carries its prefab's name with "(Clone)" added, so this is the name
    // to look for in the world. Only the StrikeEffect sign uses it.
    const std::string effectName =
        engine::Prefab::NameOf(
            DatabaseConfigManager::Instance().CharacterSkillSO.GetById(c.skill).PrfAddress) +
        "(Clone)";

    engine::Ref<CharacterCanMoveController> summoned;
    int casts = 0;
    // Far enough in the past that the first cast is not held back: at time 0 the gap is already
    // 100, above the 12 required.
    double lastCast = -100;
    bool seen = false;
    // The callback polls during the battle. A sign may be visible for only part of it, so seen is
    // never reset once it is true.
    BattleRunner::BattleLine line = runner.PlayNormalBattle(1, 40, [&] {
        BaseCharacterController* self = owner.get();
        if (!self) return;
        SkillManagerModule& skills = *self->SkillManagerModule();
        double now = app.time().time();
        if (skill->ActivateType == AT::Active || skill->ActivateType == AT::AutoActive) {
            // Two conditions limit casting: the module must allow it, and more than 12 seconds
            // must have passed since the last cast. After a cast at 5, the next can come only
            // after 17. Skills of other activation types skip this block and have to show without
            // a cast.
            if (now - lastCast > 12 && skills.CanCastSkillNow(skill->ActivateType)) {
                if (skill->ActivateType == AT::Active)
                    skills.CastActiveDirectSkill();
                else
                    skills.CastAutoActiveSkill();
                ++casts;
                lastCast = now;
            }
        }
        switch (c.sign) {
            case Sign::BulletHead:
                // The cast result is used unchecked, so a row with this sign must name an owner
                // that is a CharacterNotMoveController. The melee sign needs a
                // CharacterCanMoveController in the same way.
                seen = seen || dynamic_cast<CharacterNotMoveController*>(self)
                                       ->attackModule()
                                       ->BulletShooter->BulletHeadType() == c.head;
                break;
            case Sign::MeleeWeapon:
                // The sign is that the weapon is no longer a PrimaryMeleeWeapon; which upgraded
                // type replaced it is not checked.
                seen = seen || !dynamic_cast<const PrimaryMeleeWeapon*>(
                                   dynamic_cast<CharacterCanMoveController*>(self)
                                       ->attackModule()
                                       ->Weapon.get());
                break;
            case Sign::LightningArrows:
                seen = seen || dynamic_cast<CharacterNotMoveController*>(self)
                                       ->attackModule()
                                       ->BulletShooter->BulletHeadType() == BH::LightningArrowHead;
                break;
            case Sign::StrikeEffect:
                seen = seen || app.world().FindByName(effectName) != nullptr;
                break;
            case Sign::SummonedMelee:
                // One summoned unit is kept at a time. If it is destroyed, the reference turns
                // false and the next callback summons another.
                if (!summoned) summoned = Summon(*self);
                if (CharacterCanMoveController* s = summoned.get())
                    seen = seen || !dynamic_cast<const PrimaryMeleeWeapon*>(
                                       s->attackModule()->Weapon.get());
                break;
        }
    });
    // Win and loss both pass; what matters is that the battle reached an end and that at least one
    // monster was killed.
    EXPECT_NE(line.result, Define::BattleEndStatus::None);
    EXPECT_GT(line.kills, 0);
    EXPECT_TRUE(seen) << "the skill showed in the battle";
    // These two signs also need at least one cast by the loop above. For the others the count is
    // not looked at, so a passive skill passes with zero casts.
    if (c.sign == Sign::LightningArrows || c.sign == Sign::StrikeEffect) {
        EXPECT_GT(casts, 0);
    }
}

// Each row gives skill, owner, owner's type, add-ons, sign and, for BulletHead, the expected head.
// {13, 3, CT::Hero, {15}, ...} puts skill 13 with add-on 15 on hero 3. An owner may appear in
// several rows, as 12 does, because each case boots its own game.
const SkillCase kCases[] = {
    {8, 2, CT::Hero, {}, Sign::LightningArrows},
    {11, 2, CT::Hero, {}, Sign::BulletHead, BH::SkillBulletHead},
    {13, 3, CT::Hero, {15}, Sign::BulletHead, BH::HPStealBulletHead},
    {22, 4, CT::Hero, {}, Sign::BulletHead, BH::SkillBulletHead},
    {33, 6, CT::Hero, {}, Sign::BulletHead, BH::AoEOnHitBulletHead},
    {42, 7, CT::Hero, {}, Sign::BulletHead, BH::AoEOnCritBulletHead},
    {95, 18, CT::Hero, {}, Sign::BulletHead, BH::GoldStealBulletHead},
    {113, 27, CT::Tower, {}, Sign::BulletHead, BH::HPStealBulletHead},
    {115, 28, CT::Tower, {}, Sign::BulletHead, BH::SkillBulletHead},
    {117, 29, CT::Tower, {}, Sign::BulletHead, BH::AoEOnHitBulletHead},
    {55, 9, CT::Hero, {}, Sign::SummonedMelee},
    {67, 12, CT::Hero, {69}, Sign::SummonedMelee},
    {70, 12, CT::Hero, {}, Sign::SummonedMelee},
    {82, 15, CT::Hero, {83}, Sign::SummonedMelee},
    {102, 21, CT::Leader, {}, Sign::MeleeWeapon},
    {103, 22, CT::Leader, {104}, Sign::MeleeWeapon},
    {91, 17, CT::Hero, {92, 93}, Sign::StrikeEffect},
    {105, 23, CT::Leader, {}, Sign::StrikeEffect},
    {107, 24, CT::Leader, {}, Sign::StrikeEffect},
    {109, 25, CT::Leader, {}, Sign::StrikeEffect},
};

INSTANTIATE_TEST_SUITE_P(ShippedSkills, SkillInBattle, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // Gives names such as "Skill8". googletest requires them to be
                             // unique, so a skill id may stand in the table only once.
                             return "Skill" + std::to_string(info.param.skill);
                         });

}  // namespace
}  // namespace ramparion::app
