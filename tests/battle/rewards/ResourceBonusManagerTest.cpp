/*
 * Checks how bonuses carried by characters' skills add to the player's own gold and experience
 * percentages. Characters already in a roster count when the manager is built; later ones come and
 * go through the equip and take-off events of their roster's event source. The manager has to
 * remember what each character added, so that repeated events or rebuilt skills cannot unbalance
 * the totals. The last test follows the sum through the collector into the payment for a kill.
 */
#include "battle/rewards/ResourceBonusManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/boosts/CharacterManagerEvents.h"
#include "battle/rewards/IResourceBonusSkill.h"
#include "battle/rewards/RewardTestSupport.h"
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/SkillManagerModule.h"
#include "data/config/tables/CharacterSkillSO.h"

namespace ramparion::battle_test {
namespace {

// A skill carrying resource bonuses; inheritable so a test can hand it to a unit's skill module.
class BonusSkill : public BaseSkillController, public IResourceBonusSkill {
  public:
    // Takes the list by value and moves it in, so the skill owns its bonuses whatever the caller
    // does with its own list.
    BonusSkill(BaseCharacterController* owner, int32_t id, std::vector<ResourceBonus> bonuses)
        : BaseSkillController(owner, static_cast<Define::CharacterSkill>(id)),
          bonuses_(std::move(bonuses)) {}
    bool CanBeInherited() const override { return true; }
    // Copies the full derived object, so a clone keeps its bonuses along with the owner and id
    // held by the base.
    std::shared_ptr<BaseSkillController> Clone() const override {
        return std::make_shared<BonusSkill>(*this);
    }
    void Use() override {}
    const std::vector<ResourceBonus>& ResourceBonuses() const override { return bonuses_; }

  private:
    std::vector<ResourceBonus> bonuses_;
};

class ResourceBonusManagerTest : public RewardScene {
  protected:
    using Rosters = std::vector<ResourceBonusManager::Roster>;
    // Jack, Jill and the trophy are characters whose bonuses count. The archer is the
    // counterexample: it can carry the same kind of skill and adds nothing.
    static constexpr int32_t kJack = 19, kJill = 20, kTrophy = 33, kArcher = 5;
    static constexpr int32_t kSkill = 100;

    ResourceBonusManagerTest() {
        // The test skill needs a config row under its id. SetRows puts in this one row, so it must
        // run before a character is given the skill.
        CharacterSkillSORow row;
        row.Id = kSkill;
        row.ActivateType = Define::SkillActivateType::Passive;
        Config().CharacterSkillSO.SetRows({row});
        // Base percentages that belong to the player and not to a character. Totals fall back to 5
        // and 2 when nobody is equipped.
        state.player["BonusGold"] = 5;
        state.player["BonusEXP"] = 2;
    }

    // A placed unit whose unlocked skills carry these bonuses (none: its skill is locked).
    BaseCharacterController* Character(int32_t id, std::vector<ResourceBonus> bonuses) {
        CharacterRecord record;
        record.Id = id;
        TestUnit* unit = MakeUnit(record, 7, true, "Character");
        if (!bonuses.empty()) {
            // The list is moved into the skill here, so the emptiness check has to come first.
            auto skill = std::make_shared<BonusSkill>(unit, kSkill, std::move(bonuses));
            unit->SkillManagerModule()->InheritSkills({skill});
        }
        return unit;
    }

    // One event source per roster. As fixture members they outlive a manager created inside a test
    // body, which can still unsubscribe from them.
    CharacterManagerEvents heroes, towers;
};

TEST_F(ResourceBonusManagerTest, AddsTheBonusesOfPlacedAndEquippedBonusCharacters) {
    BaseCharacterController* jill = Character(kJill, {{"Jill:Gold", "Gold", 10}});
    BaseCharacterController* trophy =
        Character(kTrophy, {{"Trophy:Gold", "Gold", 4}, {"Trophy:EXP", "EXP", 30}});
    // Jill and the trophy are handed over as already placed, so they must count without an equip
    // event.
    ResourceBonusManager bonus(Rosters{{&heroes, {jill}}, {&towers, {trophy}}});
    EXPECT_FLOAT_EQ(bonus.Gold(), 5 + 10 + 4);
    EXPECT_FLOAT_EQ(bonus.EXP(), 2 + 30);

    BaseCharacterController* jack =
        Character(kJack, {{"Jack:EXP", "EXP", 20}, {"Jack:Rock", "Rock", 50}});
    // Equipping later adds to the same totals: experience goes from 32 to 52, while Jack's 50 for
    // Rock is dropped.
    heroes.OnCharacterEquip.Invoke(jack, 2);
    EXPECT_FLOAT_EQ(bonus.EXP(), 2 + 30 + 20);
    // Only the two known resources exist.
    EXPECT_EQ(bonus.skillBonuses().size(), 2u);

    towers.OnCharacterTakeOff.Invoke(trophy, 1);
    EXPECT_FLOAT_EQ(bonus.Gold(), 5 + 10);
    EXPECT_FLOAT_EQ(bonus.EXP(), 2 + 20);
    heroes.OnCharacterTakeOff.Invoke(jill, 1);
    heroes.OnCharacterTakeOff.Invoke(jack, 2);
    EXPECT_FLOAT_EQ(bonus.Gold(), 5);
    EXPECT_FLOAT_EQ(bonus.EXP(), 2);
}

TEST_F(ResourceBonusManagerTest, IgnoresLockedSkillsOtherCharactersAndRepeats) {
    ResourceBonusManager bonus(Rosters{{&heroes, {}}, {&towers, {}}});
    // Shares its id with the counted Jill but has no unlocked skill, so the id alone must not
    // bring a bonus.
    BaseCharacterController* lockedJill = Character(kJill, {});
    BaseCharacterController* archer = Character(kArcher, {{"Archer:Gold", "Gold", 40}});
    BaseCharacterController* jill = Character(kJill, {{"Jill:Gold", "Gold", 10}});
    heroes.OnCharacterEquip.Invoke(lockedJill, 1);
    towers.OnCharacterEquip.Invoke(archer, 2);
    EXPECT_FLOAT_EQ(bonus.Gold(), 5);
    // These two never added anything, so taking them off must not subtract: the archer's 40 would
    // leave -35.
    towers.OnCharacterTakeOff.Invoke(archer, 2);
    heroes.OnCharacterTakeOff.Invoke(lockedJill, 1);
    EXPECT_FLOAT_EQ(bonus.Gold(), 5);

    // Reported twice, counted once; taken off twice, given back once.
    heroes.OnCharacterEquip.Invoke(jill, 3);
    heroes.OnCharacterEquip.Invoke(jill, 3);
    // Counting the repeat would give 25 here, and giving back twice would end at -5.
    EXPECT_FLOAT_EQ(bonus.Gold(), 15);
    heroes.OnCharacterTakeOff.Invoke(jill, 3);
    heroes.OnCharacterTakeOff.Invoke(jill, 3);
    EXPECT_FLOAT_EQ(bonus.Gold(), 5);
}

TEST_F(ResourceBonusManagerTest, ATakeOffGivesBackWhatTheEquipAdded) {
    BaseCharacterController* jill = Character(kJill, {{"Jill:Gold", "Gold", 10}});
    ResourceBonusManager bonus(Rosters{{&heroes, {}}});
    heroes.OnCharacterEquip.Invoke(jill, 1);
    // Its skills were rebuilt without the bonus while it stood there.
    jill->SkillManagerModule()->InheritSkills({});
    // Reading the skills again at this point would find nothing to give back and leave 15. The
    // amount has to come from what was recorded at the equip.
    heroes.OnCharacterTakeOff.Invoke(jill, 1);
    EXPECT_FLOAT_EQ(bonus.Gold(), 5);
}

TEST_F(ResourceBonusManagerTest, ADiscardedManagerHearsNoMore) {
    BaseCharacterController* jill = Character(kJill, {{"Jill:Gold", "Gold", 10}});
    // Held by pointer so that the manager can be destroyed while its event sources live on.
    auto bonus = std::make_unique<ResourceBonusManager>(Rosters{{&heroes, {}}, {&towers, {}}});
    bonus.reset();
    EXPECT_TRUE(heroes.OnCharacterEquip.Empty());
    EXPECT_TRUE(towers.OnCharacterTakeOff.Empty());
    // With no listener left this reaches nobody. A subscription left behind would call into the
    // destroyed manager.
    heroes.OnCharacterEquip.Invoke(jill, 1);
}

TEST_F(ResourceBonusManagerTest, EquippedBonusCharactersRaiseTheKillRewards) {
    BaseCharacterController* jill = Character(kJill, {{"Jill:Gold", "Gold", 45}});
    BaseCharacterController* jack = Character(kJack, {{"Jack:EXP", "EXP", 48}});
    collector->Init(Rosters{{&heroes, {jill}}, {&towers, {}}});
    // Sent after Init and through the other roster, so the collector must follow events as well as
    // the characters it started with.
    towers.OnCharacterEquip.Invoke(jack, 4);
    StartBattle(BattleMode::Normal);
    MonsterController* m = Spawn(kGrunt, {12, 0, 50});
    m->MonsterData.GoldDrop = 10;
    m->MonsterData.XPDrop = 10;
    // Reports the death directly, with the monster unharmed, so the payment depends on its two
    // drop values and the bonuses.
    spawner->OnMonsterDied.Invoke(m);
    // Gold 5 + 45 = 50 %, experience 2 + 48 = 50 %.
    EXPECT_EQ(Gold(), 15);
    EXPECT_EQ(Exp(), 15);
}

}  // namespace
}  // namespace ramparion::battle_test
