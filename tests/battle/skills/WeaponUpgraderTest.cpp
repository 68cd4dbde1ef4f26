/*
 * Checks that removing weapon upgrades gives back the weapon that was there before them. A fake
 * upgrade swaps a string in a slot owned by the fixture, so the slot shows at once which upgrade
 * is on. The fake is applied by key through a unit's upgrader, through cloned passive wrappers,
 * and through a timed effect held by the unit's effect manager.
 */
#include "battle/skills/WeaponUpgrader.h"

#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/skills/EffectWeaponUpgrade.h"
#include "battle/skills/PassiveWeaponUpgrade.h"

namespace ramparion::battle_test {
namespace {

// Swaps a weapon name kept in a shared slot, restoring the one it found on removal.
class NameUpgrade : public WeaponUpgrade {
  public:
    NameUpgrade(std::string key, std::string weapon, std::string& slot)
        : WeaponUpgrade(std::move(key), {}), weapon(std::move(weapon)), slot(slot) {}
    // Saves whatever is in the slot now, so stacked upgrades must come off in reverse: over bow,
    // fire then ice, removing ice gives fire and removing fire gives bow.
    void Apply(BaseCharacterController&) override {
        previous = slot;
        slot = weapon;
    }
    void Remove(BaseCharacterController&) override { slot = previous; }
    // The clone writes to the same slot but starts with an empty saved name until it is applied
    // itself.
    std::shared_ptr<WeaponUpgrade> Clone() const override {
        return std::make_shared<NameUpgrade>(Key, weapon, slot);
    }
    std::string weapon, previous;
    std::string& slot;
};

class WeaponUpgraderTest : public BattleTest {
  protected:
    TestUnit* unit = MakeUnit(CharacterRecord{});
    std::string slot = "bow";
};

TEST_F(WeaponUpgraderTest, SameKeyTakesTheOldUpgradeOffFirst) {
    WeaponUpgrader& upgrader = *unit->EffectWeaponUpgrader();
    upgrader.Apply(std::make_shared<NameUpgrade>("skill:A", "fire", slot));
    // If fire stayed on here, ice would save fire as its previous weapon and the last removal
    // could not bring back the bow.
    upgrader.Apply(std::make_shared<NameUpgrade>("skill:A", "ice", slot));
    EXPECT_EQ(slot, "ice");
    EXPECT_EQ(upgrader.appliedUpgrades().size(), 1u);
    // A key that was not applied must leave the current upgrade alone.
    upgrader.Remove("skill:B");
    upgrader.Remove("skill:A");
    EXPECT_EQ(slot, "bow");
    EXPECT_TRUE(upgrader.appliedUpgrades().empty());
}

TEST_F(WeaponUpgraderTest, StackedPassiveUpgradesRestoreTheFirstWeaponInReverse) {
    auto first = std::make_shared<PassiveWeaponUpgrade>(
        std::make_shared<NameUpgrade>("skill:A", "fire", slot));
    auto second = std::make_shared<PassiveWeaponUpgrade>(
        std::make_shared<NameUpgrade>("skill:B", "ice", slot));
    auto a = first->ClonePassive();
    auto b = second->ClonePassive();
    a->SetTarget(unit);
    b->SetTarget(unit);
    a->Apply();
    b->Apply();
    EXPECT_EQ(slot, "ice");
    b->Remove();
    a->Remove();
    EXPECT_EQ(slot, "bow");
}

TEST_F(WeaponUpgraderTest, TimedUpgradeLastsItsDurationAndARecastKeepsItOn) {
    SkillEffectManager& effects = *unit->SkillEffectManager();
    auto cast = [&] {
        auto effect = std::make_shared<EffectWeaponUpgrade>(
            std::make_shared<NameUpgrade>("skill:BowMaster_LightningArrow_8", "lightning", slot),
            2);
        auto clone = std::static_pointer_cast<BaseSkillEffect>(effect->Clone());
        clone->SetTarget(unit);
        effects.AddEffect(clone, false);
    };
    cast();
    EXPECT_EQ(slot, "lightning");
    app.StepSeconds(1.5);
    cast();
    // Now 2.5 s after the first cast, past its 2 s, but 1 s into the recast made at 1.5 s.
    app.StepSeconds(1);
    effects.ManageEffects();
    EXPECT_EQ(slot, "lightning");
    // The recast is now 2.1 s old, so the next pass over the effects takes the upgrade off.
    app.StepSeconds(1.1);
    effects.ManageEffects();
    EXPECT_EQ(slot, "bow");
    EXPECT_TRUE(unit->EffectWeaponUpgrader()->appliedUpgrades().empty());
}

}  // namespace
}  // namespace ramparion::battle_test
