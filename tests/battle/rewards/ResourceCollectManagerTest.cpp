/*
 * Checks what a battle pays in gold, diamonds and experience, and what of it reaches the save.
 * Kills arrive through the spawner's death event, stolen gold through a direct call, and both add
 * to a gold count for the battle. Payment needs a running battle that is not a colony battle:
 * StartBattle opens it with a count of zero, and EndBattle writes the totals and the best gold.
 * Most tests report a death by hand; one runs a real wave from spawn to victory. The last two look
 * at the floating texts shown for payments.
 */
#include "battle/rewards/ResourceCollectManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "battle/rewards/GoldCollected.h"
#include "battle/rewards/RewardTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "state/GD_MonsterWave.h"

namespace ramparion::battle_test {
namespace {

class ResourceCollectManagerTest : public RewardScene {
  protected:
    // Initialised without rosters, so bonuses in these tests come from the player and temple
    // values alone.
    ResourceCollectManagerTest() { collector->Init(); }

    // A spawned-looking monster whose death the collector is told of.
    MonsterController* Dead(float goldDrop, float xpDrop, float diamondRate = 0,
                            float diamondDrop = 0) {
        MonsterController* m = Spawn(kGrunt, {12, 0, 50});
        m->MonsterData.GoldDrop = goldDrop;
        m->MonsterData.XPDrop = xpDrop;
        m->MonsterData.DiamondDropRate = diamondRate;
        m->MonsterData.DiamondDrop = diamondDrop;
        return m;
    }
    void Died(MonsterController* m) { spawner->OnMonsterDied.Invoke(m); }

    // Reads the save back as the next start of the game would.
    static void ReloadFromSave() {
        GD_Inventory::Instance().OwnedResources.clear();
        GD_Inventory::Instance().LoadFromDb();
        // Memory is filled with impossible values first, so a field that was not saved cannot pass
        // on what the battle left there.
        GD_Player::Instance().EXP = -1;
        GD_Player::Instance().MaxGoldCollected = -1;
        GD_Player::Instance().LoadFromDb();
    }
};

struct KillCase {
    const char* name;
    // The two bonuses are percentages of the drop, while the temple's gold is a flat amount for
    // each kill.
    float goldDrop, xpDrop, bonusGold, bonusEXP, templeGoldPerKill;
    int64_t gold, exp;
};

class KillPaymentTest : public ResourceCollectManagerTest,
                        public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillPaymentTest, PaysGoldAndExperienceWithTheBonusesTruncated) {
    const KillCase& c = GetParam();
    state.player["BonusGold"] = c.bonusGold;
    state.player["BonusEXP"] = c.bonusEXP;
    state.temple["GoldPerKill"] = c.templeGoldPerKill;
    StartBattle(BattleMode::Normal);
    int64_t gold = Gold(), exp = Exp();
    Died(Dead(c.goldDrop, c.xpDrop));
    EXPECT_EQ(Gold() - gold, c.gold);
    EXPECT_EQ(Exp() - exp, c.exp);
    // With one kill in a fresh battle, the battle's count equals that kill's payment, temple gold
    // included.
    EXPECT_EQ(collector->goldCollectPerBattle(), c.gold);
    EXPECT_EQ(Diamonds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, KillPaymentTest,
                         ::testing::Values(KillCase{"GoldBonusAndTemple", 10, 0, 25, 0, 3, 15, 0},
                                           KillCase{"ExperienceBonus", 0, 7, 0, 50, 0, 0, 10},
                                           KillCase{"NoBonus", 12.9f, 4.9f, 0, 0, 0, 12, 4},
                                           KillCase{"FractionsTruncate", 9, 3, 25, 10, 2.9f, 13, 3},
                                           KillCase{"TempleAloneOnZeroDrop", 0, 0, 50, 0, 4, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DiamondCase {
    const char* name;
    float rate;
    int kills;
    // Bounds on the number of kills that paid, not on diamonds. The test doubles them, since a
    // paying kill gives 2.
    int64_t minDiamonds, maxDiamonds;
};

class DiamondChanceTest : public ResourceCollectManagerTest,
                          public ::testing::WithParamInterface<DiamondCase> {};

TEST_P(DiamondChanceTest, DropRateIsAPercentChance) {
    const DiamondCase& c = GetParam();
    StartBattle(BattleMode::Normal);
    MonsterController* m = Dead(0, 0, c.rate, 2.7f);
    for (int i = 0; i < c.kills; ++i) Died(m);
    // Whole diamonds only: 2.7 pays 2.
    EXPECT_EQ(Diamonds() % 2, 0);
    // The bounds leave room for chance. At 1 percent, 10000 kills pay about 100 times with a
    // standard deviation near 10, so 60 to 140 is four deviations either way; rates 100 and 0
    // allow no spread.
    EXPECT_GE(Diamonds(), 2 * c.minDiamonds);
    EXPECT_LE(Diamonds(), 2 * c.maxDiamonds);
    EXPECT_EQ(collector->goldCollectPerBattle(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, DiamondChanceTest,
                         ::testing::Values(DiamondCase{"Always", 100, 300, 300, 300},
                                           DiamondCase{"Never", 0, 300, 0, 0},
                                           DiamondCase{"OneInAHundred", 1, 10000, 60, 140},
                                           DiamondCase{"Half", 50, 2000, 900, 1100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceCollectManagerTest, StolenGoldCountsForTheBattleWithoutBonus) {
    state.player["BonusGold"] = 100;
    state.temple["GoldPerKill"] = 5;
    StartBattle(BattleMode::Normal);
    ASSERT_EQ(IResourceCollectManager::Current(), collector);
    // The player's 100 percent bonus would turn 7 into 14 if it applied to stolen gold.
    IResourceCollectManager::Current()->IncreaseGoldOnSteal(7, {12, 0, 40});
    EXPECT_EQ(Gold(), 7);
    Died(Dead(10, 0));
    // The stolen 7, then the drop of 10 doubled by the bonus, then 5 from the temple: 32.
    EXPECT_EQ(Gold(), 7 + 10 + 10 + 5);
    EXPECT_EQ(collector->goldCollectPerBattle(), 32);
}

TEST_F(ResourceCollectManagerTest, ABattleEndWritesTheRewardsAndTheBestGold) {
    StartBattle(BattleMode::Normal);
    Died(Dead(40, 6, 100, 3));
    // A lost battle still keeps what it earned. The check after the reload sees saved values, not
    // those in memory.
    EndBattle(Define::BattleEndStatus::Lose);
    EXPECT_EQ(collector->battleMode(), BattleMode::None);
    ReloadFromSave();
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(Exp(), 6);
    EXPECT_EQ(GD_Player::Instance().MaxGoldCollected, 40);

    // A poorer battle keeps the best gold, and starts counting from zero.
    StartBattle(BattleMode::Normal);
    EXPECT_EQ(collector->goldCollectPerBattle(), 0);
    Died(Dead(5, 0));
    EndBattle(Define::BattleEndStatus::GiveUp);
    ReloadFromSave();
    // Gold adds up over battles, 40 + 5, while the best gold stays at the larger single battle.
    EXPECT_EQ(Gold(), 45);
    EXPECT_EQ(GD_Player::Instance().MaxGoldCollected, 40);
}

TEST_F(ResourceCollectManagerTest, TheBattleGoldDoesNotWrapPastThirtyTwoBits) {
    StartBattle(BattleMode::Normal);
    const int32_t big = std::numeric_limits<int32_t>::max();
    collector->IncreaseGoldOnSteal(big, {});
    // The sum is 4294967294, which would read as -2 in a signed 32-bit count. The expected value
    // is widened before doubling for the same reason.
    collector->IncreaseGoldOnSteal(big, {});
    EXPECT_EQ(collector->goldCollectPerBattle(), 2 * static_cast<int64_t>(big));
    EndBattle(Define::BattleEndStatus::Win);
    EXPECT_EQ(GD_Player::Instance().MaxGoldCollected, 2 * static_cast<int64_t>(big));
}

TEST_F(ResourceCollectManagerTest, AColonyBattlePaysNothingButStillSaves) {
    StartBattle(BattleMode::Colony);
    Died(Dead(10, 10, 100, 1));
    // Each payment call is tried directly too, since the refusal must hold for callers that do not
    // come through a monster's death.
    collector->IncreaseGoldOnSteal(9, {});
    collector->IncreaseGoldOnKill(9, {});
    collector->IncreaseDiamond(9, {});
    collector->IncreaseEXP(9, false);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Exp(), 0);
    // Gold earned elsewhere during the battle (the town) is written at its end.
    GD_Inventory::Instance().ChangeGoldOnlyInMemory(25, true);
    EndBattle(Define::BattleEndStatus::Win);
    ReloadFromSave();
    EXPECT_EQ(Gold(), 25);
}

TEST_F(ResourceCollectManagerTest, NothingIsPaidBetweenBattles) {
    // The fixture has called Init but no battle has started, so neither a reported kill nor stolen
    // gold may pay.
    Died(Dead(10, 10));
    collector->IncreaseGoldOnSteal(3, {});
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Exp(), 0);
}

TEST_F(ResourceCollectManagerTest, KillsOfASpawnedWaveArePaidAsTheyDie) {
    std::vector<MonsterSO::Row> rows = Config().MonsterSO.Rows();
    for (MonsterSO::Row& row : rows)
        if (row.Id == kGrunt) {
            row.GoldDrop = "2*level";
            row.XPDrop = "3";
            // Has to run again after the drop texts change, so that the row takes up the new
            // formulas.
            row.OnDeserialized();
        }
    Config().MonsterSO.SetRows(rows);
    MakeCastle(1e6f);
    // Two grunts of level 4 and 5, the second 0.2 s later. With 2*level they drop 8 and 10 gold,
    // with 3 experience each.
    GD_MonsterWave::Instance().MonsterWaves.push_back({1, {{kGrunt, 4, 0}, {kGrunt, 5, 0.2f}}});
    StartBattle(BattleMode::Normal);
    spawner->StartSpawnMonsters(1, 0);
    // Killing starts once both monsters are out, so neither payment is missed.
    StepUntil([&] { return spawner->spawnCompleted; });
    KillAllAlive();
    AwaitEnd();
    EXPECT_EQ(endings, std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Win});
    ReloadFromSave();
    EXPECT_EQ(Gold(), 8 + 10);
    EXPECT_EQ(Exp(), 6);
    EXPECT_EQ(GD_Player::Instance().MaxGoldCollected, 18);
}

TEST_F(ResourceCollectManagerTest, EachPaymentFloatsItsTextOverTheMonster) {
    // The text prefab is set here so that payments have something to show; the payment tests above
    // run without setting one.
    collector->prfGoldCollected =
        std::make_shared<engine::Prefab>(GoldCollected::kPrefabAddress, GoldCollected::Build);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({12, 20, 20});
    cameraObject->transform().LookAt({12, 0, 45});

    StartBattle(BattleMode::Normal);
    Died(Dead(12, 0, 100, 2));
    // Long enough for both texts to be on screen. After 0.6 s more they must have removed
    // themselves.
    app.StepSeconds(0.35);
    std::vector<GoldCollected*> texts = app.world().FindAll<GoldCollected>(false);
    ASSERT_EQ(texts.size(), 2u);
    std::vector<std::string> shown;
    for (GoldCollected* t : texts) {
        EXPECT_EQ(t->transform().parent(), &collector->transform());
        shown.push_back(t->textGold->text());
        if (t->textGold->text() == "+2") {
            EXPECT_EQ(t->textGold->color(), ResourceCollectManager::kDiamondColor);
        }
    }
    // Sorted so that the comparison does not depend on the order in which the world lists the
    // texts.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"+12", "+2"}));
    app.StepSeconds(0.6);
    EXPECT_TRUE(app.world().FindAll<GoldCollected>(false).empty());
}

TEST_F(ResourceCollectManagerTest, TheTextsLeaveTheBattlesRandomStreamAlone) {
    collector->prfGoldCollected =
        std::make_shared<engine::Prefab>(GoldCollected::kPrefabAddress, GoldCollected::Build);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    StartBattle(BattleMode::Normal);
    // A copy of the battle's generator in its current state, taken after the battle starts and
    // before the first text. If a text drew from the shared generator, the two would no longer
    // give the same next number.
    engine::Random expected = engine::Random::Default();
    collector->IncreaseGoldOnKill(5, {12, 0, 30});
    collector->IncreaseGoldOnKill(7, {12, 0, 31});
    app.StepSeconds(0.35);
    // Shows that the texts really appeared; without them the comparison below would hold for no
    // reason.
    EXPECT_EQ(app.world().FindAll<GoldCollected>(false).size(), 2u);
    // The wide range makes it very unlikely that two generators out of step agree by chance.
    EXPECT_EQ(engine::Random::Default().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

}  // namespace
}  // namespace ramparion::battle_test
