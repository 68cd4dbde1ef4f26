#include "battle/GameManager.h"

#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"

namespace ramparion::battle_test {
namespace {

class GameManagerTest : public BattleTest {
  protected:
    GameManagerTest() {
        gm->OnDangerousMonstersExist.Add([this] { log.push_back("exist"); });
        gm->OnDangerousMonstersClear.Add([this] { log.push_back("clear"); });
    }
    GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    std::vector<std::string> log;
};

TEST_F(GameManagerTest, SummoneesAreTrackedOnlyWhileTheBattleGoesOn) {
    TestUnit* a = MakeUnit(CharacterRecord{});
    TestUnit* b = MakeUnit(CharacterRecord{});
    for (BattleState s : {BattleState::None, BattleState::Ready, BattleState::Ended}) {
        gm->SetBattleState(s);
        gm->AddAliveSummonee(a);
    }
    EXPECT_TRUE(gm->AliveSummonees().empty());
    gm->SetBattleState(BattleState::GoingOn);
    gm->AddAliveSummonee(a);
    gm->AddAliveSummonee(b);
    gm->RemoveAliveSummonee(a);
    gm->RemoveAliveSummonee(a);
    ASSERT_EQ(gm->AliveSummonees().size(), 1u);
    EXPECT_EQ(gm->AliveSummonees()[0].get(), b);
}

TEST_F(GameManagerTest, DangerZoneEventsFireOnEveryEntryAndEveryEmptying) {
    TestUnit* a = MakeUnit(MonsterRecord{});
    TestUnit* b = MakeUnit(MonsterRecord{});
    gm->AddDangerousMonster(a);
    gm->AddDangerousMonster(b);
    gm->RemoveDangerousMonster(a);
    gm->RemoveDangerousMonster(b);
    gm->RemoveDangerousMonster(b);
    EXPECT_EQ(log, (std::vector<std::string>{"exist", "exist", "clear", "clear"}));
    gm->AddDangerousMonster(a);
    gm->ClearBattleLists();
    EXPECT_TRUE(gm->DangerousMonsters().empty());
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(GameManagerTest, DestroyedMonsterDoesNotHoldTheZoneOpen) {
    TestUnit* a = MakeUnit(MonsterRecord{});
    TestUnit* b = MakeUnit(MonsterRecord{});
    gm->AddDangerousMonster(a);
    gm->AddDangerousMonster(b);
    engine::DestroyImmediate(a->gameObject());
    gm->RemoveDangerousMonster(b);
    EXPECT_TRUE(gm->DangerousMonsters().empty());
    EXPECT_EQ(log.back(), "clear");
}

TEST_F(GameManagerTest, DestroyingTheManagerKeepsOnlyTheUiCamera) {
    auto& access = GameAccessVariable::Instance();
    access.GameManager = gm;
    auto* camera = engine::GameObject::Create("CameraUI")->AddComponent<engine::Camera>();
    access.CameraUI = camera;
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    engine::GameObject* bullets = engine::GameObject::Create("BulletOPParent");
    gm->SetGround(ground);
    gm->SetBulletOPParent(bullets);
    EXPECT_EQ(gm->Ground(), ground);
    EXPECT_EQ(gm->BulletOPParent(), &bullets->transform());
    engine::DestroyImmediate(gm->gameObject());
    EXPECT_FALSE(access.GameManager);
    EXPECT_EQ(access.CameraUI.get(), camera);
}

TEST_F(GameManagerTest, StartsWithNoBattle) {
    EXPECT_EQ(gm->BattleState(), BattleState::None);
    EXPECT_EQ(gm->battleMode, BattleMode::None);
    EXPECT_EQ(gm->battleLevel, 0);
    EXPECT_FALSE(gm->Initialized());
    EXPECT_EQ(gm->PassiveAttributeBoostRegistry(), nullptr);
}

}  // namespace
}  // namespace ramparion::battle_test
