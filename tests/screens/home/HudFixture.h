#pragma once
// The battle HUD over the shipped tables at the 1920 x 1080 reference size: the home
// screen with the boss bar and the speed and auto buttons, the HP bars and status icons, the
// popups, a battle manager whose battles the test starts and ends, the battlefield's camera
// looking down the lane, and the player's stock in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/BattleTestSupport.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/IBattlePlayerState.h"
#include "battle/StatsModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/SingletonRegistry.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/FrameworkPrefabs.h"
#include "screens/battlefield/BattlefieldFixture.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleHud.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/EffectOnSelfUIManager.h"
#include "screens/home/HPBarManager.h"
#include "screens/home/HomeUI.h"
#include "screens/home/features/BtnAutoFeatureUnlock.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion::hud_test {

using battlefield_test::StandingUnit;

class HudFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static constexpr const char* kSpeedButton =
        "CanvasHomeUI/HomeUI/CastleBottomWhenPlay/BattleSpeedUI/BtnSpeed";
    static constexpr const char* kAutoButton =
        "CanvasHomeUI/HomeUI/CastleBottomWhenPlay/BattleAutoUI/BtnAuto";

    HudFixture() {
        IBattlePlayerState::SetCurrent(&playerState);
        KlButton::ResetForTest();
        engine::GameObject::Create("[DatabaseConfigManager]")
            ->AddComponent<DatabaseConfigManager>()
            ->LoadTables(engine::AssetsDir() / "config");
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
        engine::AssetRegistry& registry = engine::AssetRegistry::Current();
        FrameworkPrefabs::Register(registry);
        // Every button clicks through the sound service, as in the game.
        registry.Instantiate(AudioPrefabs::kAudioManager);
        BattleHud::RegisterPrefabs(registry);
        BattleHud::EnsurePopupShell(registry);

        view = engine::GameObject::Create("Battlefield")->AddComponent<BattlefieldView>();
        view->ShowView(BattlefieldView::View::Battle, true);

        GameAccessVariable& access = GameAccessVariable::Instance();
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        access.GameManager = gm;
        gm->SetBattleState(BattleState::Ready);

        BattleHud::BuildHud(nullptr);
        access.HPBarManager = app.world().FindAll<HPBarManager>().front();
        access.EffectOnSelfUIManager = app.world().FindAll<EffectOnSelfUIManager>().front();
        bars()->Init();
        icons()->Init();
        // A player who has unlocked the auto button.
        GD_Player::Instance().Level = BtnAutoFeatureUnlock::kLevel;
        engine::GameObject* canvas = BattleHud::BuildCanvas("CanvasHomeUI", nullptr, 0);
        home = BattleHud::BuildHomeUI(canvas)->GetComponent<HomeUI>();
        access.HomeUI = home;
        access.BattleSpeedUI = app.world().FindAll<BattleSpeedUI>(true).front();
        access.BattleAutoUI = app.world().FindAll<BattleAutoUI>(true).front();
        home->Init();
        speed()->Init();
        autoUi()->Init();
        SetStock(Define::Resource::X3SpeedSecond, 0);
        SetStock(Define::Resource::AutoBattleSecond, 0);
        app.Step();
    }
    ~HudFixture() override {
        app.time().SetTimeScale(1);
        IBattlePlayerState::SetCurrent(nullptr);
        SingletonRegistry::ResetAllForTest();
        DatabaseConfigManager::ResetForTest();
    }

    HPBarManager* bars() {
        return static_cast<HPBarManager*>(GameAccessVariable::Instance().HPBarManager.get());
    }
    EffectOnSelfUIManager* icons() {
        return static_cast<EffectOnSelfUIManager*>(
            GameAccessVariable::Instance().EffectOnSelfUIManager.get());
    }
    BattleSpeedUI* speed() { return GameAccessVariable::Instance().BattleSpeedUI.get(); }
    BattleAutoUI* autoUi() { return GameAccessVariable::Instance().BattleAutoUI.get(); }

    static void SetStock(Define::Resource resource, int64_t amount) {
        GD_Inventory& inventory = GD_Inventory::Instance();
        const int32_t id = static_cast<int32_t>(resource);
        inventory.ChangeResourceOnlyInMemory(id, amount - inventory.GetResource(id).Amount, false);
    }
    static int64_t Stock(Define::Resource resource) {
        return GD_Inventory::Instance().GetResource(static_cast<int32_t>(resource)).Amount;
    }

    // What the battle manager does at a start and at an end, without a battle.
    void StartBattle(BattleMode mode = BattleMode::Normal) {
        gm->battleMode = mode;
        gm->SetBattleState(BattleState::GoingOn);
        gm->OnBattleStart.Invoke(mode, 1, false);
    }
    void EndBattle(BattleMode mode = BattleMode::Normal,
                   Define::BattleEndStatus status = Define::BattleEndStatus::Win) {
        gm->SetBattleState(BattleState::Ended);
        gm->OnBattleEnd.Invoke(status, mode, 1, false);
        gm->SetBattleState(BattleState::Ready);
    }

    float timeScale() { return app.time().timeScale(); }
    // A tap through the real hit test once the node can take it (a popup may still be
    // showing), then the game button's one-click lock runs out.
    void Tap(const std::string& path) {
        for (int i = 0; i < 60 && !driver.CanTap(path); ++i) app.Step();
        driver.Tap(path);
        app.StepSeconds(0.12);
    }
    // Real seconds: the fixed frame is unscaled.
    void StepRealSeconds(double s) { app.StepSeconds(s); }

    engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = view->camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    battle_test::FakePlayerState playerState;
    engine::Application app;
    engine::UiTestDriver driver{app};
    BattlefieldView* view = nullptr;
    GameManager* gm = nullptr;
    HomeUI* home = nullptr;
};

}  // namespace ramparion::hud_test
