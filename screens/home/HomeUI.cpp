#include "screens/home/HomeUI.h"

#include "battle/GameAccessVariable.h"
#include "battle/StatsModule.h"
#include "battle/controllers/CastleController.h"
#include "data/config/GameConfig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "framework/popups/PopupUIBuilder.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/BattleResult.h"
#include "screens/home/BattleSetting.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/PopupDiscord.h"
#include "screens/home/PopupPauseGame.h"
#include "screens/settings/SettingPanel.h"
#include "services/AppUpdateManager.h"
#include "services/FirebaseManager.h"
#include "services/UIService.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

template <class T>
T* FirstInScene() {
    auto all = engine::Application::Current().world().FindAll<T>(true);
    return all.empty() ? nullptr : all.front();
}

PopupUICtrl* OpenOverlay(const char* address) {
    return PopupUIBuilder()
        .SetContentPrefab(address)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .Show();
}

}  // namespace

void HomeUI::Init() {
    CharacterSelection = FirstInScene<ramparion::CharacterSelection>();
    WireButtons();
    InitCastleHP();
    FollowBattles();
    SetGojWhenBattlePlaying(false, false);
    if (GD_Player::Instance().CurrentWave == 1)
        if (engine::Button* replay = btnReplay.get()) replay->gameObject()->SetActive(false);
    // Every opening of the home screen checks for an update once the remote values are in.
    AppUpdateManager::Instance().Init(&FirebaseManager::Instance().RemoteConfig(),
                                      &GameConfig::Instance(), &UIService::Instance());
}

void HomeUI::InitCastleHP() {
    if (CastleController* old = castle_.get())
        if (StatsModule* stats = old->StatsModule()) stats->OnHPChanged.RemoveAll(this);
    castle_ = GameAccessVariable::Instance().CastleController;
    CastleController* castle = castle_.get();
    StatsModule* stats = castle ? castle->StatsModule() : nullptr;
    if (!stats) return;
    if (HPBarUI* bar = castleHPBar.get())
        bar->Init(castle->gameObject(), stats->HP(), stats->HP(), 0);
    SetCastleHP(stats->HP());
    stats->OnHPChanged.Add([this](engine::GameObject* self, float change,
                                  float hp) { Castle_OnHPChanged(self, change, hp); },
                           this);
}

void HomeUI::FollowBattles() {
    BattleFollow::Unfollow(gameManager_, this);
    gameManager_ = BattleFollow::Follow(
        this,
        [this](BattleMode mode, int32_t level, bool replay) { OnBattleStart(mode, level, replay); },
        [this](Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay) {
            OnBattleEnd(status, mode, level, replay);
        });
    if (BattleResult* old = battleResult_.get()) old->OnAnimCompleted.RemoveAll(this);
    battleResult_ = FirstInScene<BattleResult>();
    if (BattleResult* result = battleResult_.get())
        result->OnAnimCompleted.Add(
            [this](Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay) {
                BattleResult_OnAnimCompleted(status, mode, level, replay);
            },
            this);
}

void HomeUI::WireButtons() {
    if (wired_) return;
    wired_ = true;
    auto wire = [this](const engine::Ref<engine::Button>& button, auto handler) {
        if (engine::Button* b = button.get())
            b->onClick().Add([this, handler] { (this->*handler)(); }, this);
    };
    wire(btnBattle, &HomeUI::OnBtnBattleClick);
    wire(btnReplay, &HomeUI::OnBtnReplayClick);
    wire(btnPauseGame, &HomeUI::OnBtnPauseGameClick);
    wire(btnBattleSetting, &HomeUI::OnBtnBattleSettingClick);
    wire(btnDiscord, &HomeUI::OnBtnDiscordClick);
    wire(btnSetting, &HomeUI::OnBtnSettingClick);
    wire(btnMap, &HomeUI::OnBtnMapClick);
    wire(btnPlayerSkill, &HomeUI::OnBtnPlayerSkillClick);
    const engine::AssetRegistry& registry = engine::AssetRegistry::Current();
    if (engine::Button* b = btnMap.get()) b->SetInteractable(registry.IsKnown(kMapAddress));
    if (engine::Button* b = btnPlayerSkill.get())
        b->SetInteractable(registry.IsKnown(kPlayerSkillAddress));
}

void HomeUI::OnDestroy() {
    BattleFollow::Unfollow(gameManager_, this);
    if (BattleResult* result = battleResult_.get()) result->OnAnimCompleted.RemoveAll(this);
    if (CastleController* castle = castle_.get())
        if (StatsModule* stats = castle->StatsModule()) stats->OnHPChanged.RemoveAll(this);
}

PopupUICtrl* HomeUI::OnBtnPauseGameClick() {
    return OpenOverlay(PopupPauseGame::kAddress);
}

PopupUICtrl* HomeUI::OnBtnBattleSettingClick() {
    return OpenOverlay(BattleSetting::kAddress);
}

PopupUICtrl* HomeUI::OnBtnDiscordClick() {
    return OpenOverlay(PopupDiscord::kAddress);
}

PopupUICtrl* HomeUI::OnBtnSettingClick() {
    return OpenOverlay(SettingPanel::kAddress);
}

PopupUICtrl* HomeUI::OnBtnMapClick() {
    if (!engine::AssetRegistry::Current().IsKnown(kMapAddress)) return nullptr;
    return OpenOverlay(kMapAddress);
}

PopupUICtrl* HomeUI::OnBtnPlayerSkillClick() {
    if (!engine::AssetRegistry::Current().IsKnown(kPlayerSkillAddress)) return nullptr;
    return OpenOverlay(kPlayerSkillAddress);
}

}  // namespace ramparion
