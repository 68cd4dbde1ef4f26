/*
 * Switches the home screen between its home view and its battle view, and opens the popups behind
 * its buttons. Init wires the clicks and subscribes to the battle's start, its end and the end of
 * the result banner. A battle click leads to StartBattle, directly or through the wave-skip offer,
 * and StartBattle prepares the widgets and the wave before handing over to the GameManager. The
 * battle callbacks then come back here and go through SetGojWhenBattlePlaying, which alone decides
 * what is visible. waveBarSet_ links StartBattle to OnBattleStart so that the wave bar is not set
 * up twice.
 */
#include "screens/home/HomeUIStandIn.h"

#include "battle/GameManager.h"
#include "data/config/GameConfig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/BattleResult.h"
#include "screens/home/BattleSetting.h"
#include "screens/home/PopupDiscord.h"
#include "screens/home/PopupPauseGame.h"
#include "screens/home/PopupWaveSkip.h"
#include "screens/home/features/TownFeatureUnlock.h"
#include "screens/settings/SettingPanel.h"
#include "services/AppUpdateManager.h"
#include "services/FirebaseManager.h"
#include "services/UIService.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

PopupUICtrl* OpenOverlay(const char* address) {
    return PopupUIBuilder()
        .SetContentPrefab(address)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .Show();
}

// Null when the popup did not open, has no content or the content lacks a T, so callers test one
// pointer for all three cases.
template <class T>
T* ContentOf(PopupUICtrl* popup) {
    engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
    return content ? content->GetComponent<T>() : nullptr;
}

}  // namespace

// Can run again on the same screen: Wire does its work once, and the subscriptions of the earlier
// run are taken off before new ones are added.
void HomeUIStandIn::Init() {
    Wire();
    SetGojWhenBattlePlaying(false, false);
    // Needs the manager of an earlier Init, so it has to come before gameManager_ is assigned
    // again below.
    BattleFollow::Unfollow(gameManager_, this);
    // Every opening of the home screen checks for an update once the remote values are in.
    AppUpdateManager::Instance().Init(&FirebaseManager::Instance().RemoteConfig(),
                                      &GameConfig::Instance(), &UIService::Instance());
    gameManager_ = BattleFollow::Follow(
        this, [this](BattleMode mode, int32_t level, bool) { OnBattleStart(mode, level); },
        [this](Define::BattleEndStatus status, BattleMode, int32_t, bool) { OnBattleEnd(status); });
    if (BattleResult* old = battleResult_.get()) old->OnAnimCompleted.RemoveAll(this);
    auto results = engine::Application::Current().world().FindAll<BattleResult>(true);
    // With no banner in the scene this stays null, and OnBattleEnd then brings the home view back
    // itself for wins and losses too.
    battleResult_ = results.empty() ? nullptr : results.front();
    if (BattleResult* result = battleResult_.get())
        result->OnAnimCompleted.Add([this](Define::BattleEndStatus, BattleMode, int32_t,
                                           bool) { BattleResult_OnAnimCompleted(); },
                                    this);
}

void HomeUIStandIn::Wire() {
    // A second pass would add every click handler again, and one click would then run its action
    // twice.
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnBattle.get()) b->onClick().Add([this] { OnBtnBattleClick(); }, this);
    if (engine::Button* b = btnPauseGame.get())
        b->onClick().Add([this] { OnBtnPauseGameClick(); }, this);
    if (engine::Button* b = btnBattleSetting.get())
        b->onClick().Add([this] { OnBtnBattleSettingClick(); }, this);
    if (engine::Button* b = btnDiscord.get())
        b->onClick().Add([this] { OnBtnDiscordClick(); }, this);
    if (engine::Button* b = btnSetting.get())
        b->onClick().Add([this] { OnBtnSettingClick(); }, this);
    if (engine::Button* b = btnMap.get()) b->onClick().Add([this] { OnBtnMapClick(); }, this);
    if (engine::Button* b = btnPlayerSkill.get())
        b->onClick().Add([this] { OnBtnPlayerSkillClick(); }, this);
    const engine::AssetRegistry& registry = engine::AssetRegistry::Current();
    // Decided once, at wiring. The two click handlers repeat the test, since they can also be
    // called without the button.
    if (engine::Button* b = btnMap.get()) b->SetInteractable(registry.IsKnown(kMapAddress));
    if (engine::Button* b = btnPlayerSkill.get())
        b->SetInteractable(registry.IsKnown(kPlayerSkillAddress));
}

// The callbacks hold a plain pointer to this screen, so they must be gone before it is.
void HomeUIStandIn::OnDestroy() {
    BattleFollow::Unfollow(gameManager_, this);
    if (BattleResult* result = battleResult_.get()) result->OnAnimCompleted.RemoveAll(this);
}

// Safe to repeat with the same arguments, as StartBattle and then OnBattleStart do. With (false,
// false) the castle panel shows and both bars hide; with (true, false) the wave bar shows and the
// boss bar is left as it is; with (true, true) the wave bar hides and the boss bar shows.
void HomeUIStandIn::SetGojWhenBattlePlaying(bool isBattlePlaying, bool isBattleColony) {
    if (engine::GameObject* home = castleContent.get()) home->SetActive(!isBattlePlaying);
    // A locked switch stays hidden whatever the battle does.
    if (engine::GameObject* sw = btnSwitchTownNCastle.get()) {
        auto* gate = sw->GetComponent<TownFeatureUnlock>();
        // A switch without a TownFeatureUnlock component counts as unlocked.
        if (!gate || gate->IsUnlock()) sw->SetActive(!isBattlePlaying);
    }
    if (engine::GameObject* panel = castleBottomWhenPlay.get()) panel->SetActive(isBattlePlaying);
    // Hiding the wave bar also stops its countdown.
    if (WaveBarUI* bar = waveBar.get())
        bar->gameObject()->SetActive(isBattlePlaying && !isBattleColony);
    // In a normal battle the battle shows the bar when a boss comes.
    if (BossBarUI* bar = bossBar.get())
        if (!isBattlePlaying || isBattleColony) bar->gameObject()->SetActive(isBattlePlaying);
}

void HomeUIStandIn::OnBtnBattleClick() {
    // While an offer is open, further clicks do nothing; each answer to the offer clears the field
    // again.
    if (waveSkipPopup_) return;
    const int32_t wave = GD_Player::Instance().CurrentWave;
    // Wave 9 starts at once with no skip; wave 10 is the first to open the offer.
    if (wave < kWaveSkipFromWave) {
        StartBattle(wave, 0);
        return;
    }
    PopupUICtrl* popup = OpenOverlay(PopupWaveSkip::kAddress);
    waveSkipPopup_ = popup;
    PopupWaveSkip* offer = ContentOf<PopupWaveSkip>(popup);
    if (!offer) {
        // No offer to make: the battle starts as a cancelled offer would.
        if (popup) popup->DestroyPopup();
        waveSkipPopup_ = nullptr;
        StartBattle(wave, 0);
        return;
    }
    // The offer may outlive this screen when the scene goes.
    engine::Ref<HomeUIStandIn> self(this);
    offer->OnBtnClickWaveSkip.Add(
        [self](int32_t, int32_t waveSkip) {
            if (HomeUIStandIn* home = self.get()) {
                home->waveSkipPopup_ = nullptr;
                // The wave is read again when the player answers, not kept from the moment of the
                // click.
                home->StartBattle(GD_Player::Instance().CurrentWave, waveSkip);
            }
        },
        this);
    offer->OnCancel.Add(
        [self] {
            if (HomeUIStandIn* home = self.get()) {
                home->waveSkipPopup_ = nullptr;
                home->StartBattle(GD_Player::Instance().CurrentWave, 0);
            }
        },
        this);
}

void HomeUIStandIn::StartBattle(int32_t waveNumber, int32_t waveSkip) {
    GameManager* gm = gameManager_.get();
    // Leaves before any widget changes, so a refused start keeps the home view.
    if (!gm || gm->BattleState() != BattleState::Ready) return;
    SetGojWhenBattlePlaying(true, false);
    GD_MonsterWave& waves = GD_MonsterWave::Instance();
    // The wave has to exist before InitWaveBar, which reads its spawn list for the bar's time.
    if (!waves.FindWave(waveNumber)) waves.GenerateWave(waveNumber);
    InitWaveBar(waveNumber, waveSkip);
    // Set before the battle starts, so that OnBattleStart finds it and does not initialise the bar
    // again.
    waveBarSet_ = true;
    gm->StartNormalBattle(waveNumber, waveSkip);
}

// The bar's time is the offset of the last entry in the spawn list: offsets 0, 4 and 12 give 12.
// It is the last entry, not the largest, so the list's order matters. An unknown wave or an empty
// list gives 0.
void HomeUIStandIn::InitWaveBar(int32_t waveNumber, int32_t waveSkip) {
    WaveBarUI* bar = waveBar.get();
    if (!bar) return;
    float time = 0;
    if (const GameData::MonsterWave* wave = GD_MonsterWave::Instance().FindWave(waveNumber))
        if (!wave->SpawnUnits.empty()) time = wave->SpawnUnits.back().OffsetTime;
    bar->Init(waveNumber, time, waveSkip);
}

void HomeUIStandIn::OnBattleStart(BattleMode mode, int32_t level) {
    SetGojWhenBattlePlaying(true, mode == BattleMode::Colony);
    // A battle started without the battle button (the battle runner) still gets its wave bar.
    if (mode == BattleMode::Normal && !waveBarSet_)
        if (GameManager* gm = gameManager_.get()) InitWaveBar(level, gm->BattleLevelSkip());
    // Holds for one battle only. Left set, it would keep the next battle started without the
    // button from getting its own wave bar values.
    waveBarSet_ = false;
}

void HomeUIStandIn::OnBattleEnd(Define::BattleEndStatus status) {
    // A win or a loss comes back when its banner has finished.
    if (status == Define::BattleEndStatus::GiveUp || !battleResult_)
        SetGojWhenBattlePlaying(false, false);
}

void HomeUIStandIn::BattleResult_OnAnimCompleted() {
    // The next battle may have started under the banner.
    if (GameManager* gm = gameManager_.get(); gm && gm->BattleState() == BattleState::GoingOn)
        return;
    // Also reached when there is no manager at all, so the screen does not stay in the battle
    // view.
    SetGojWhenBattlePlaying(false, false);
}

// This popup and the next three open without asking the asset registry, unlike the map and player
// skill ones. The click wiring ignores the returned popup.
PopupUICtrl* HomeUIStandIn::OnBtnPauseGameClick() {
    return OpenOverlay(PopupPauseGame::kAddress);
}

PopupUICtrl* HomeUIStandIn::OnBtnBattleSettingClick() {
    return OpenOverlay(BattleSetting::kAddress);
}

PopupUICtrl* HomeUIStandIn::OnBtnDiscordClick() {
    return OpenOverlay(PopupDiscord::kAddress);
}

PopupUICtrl* HomeUIStandIn::OnBtnSettingClick() {
    return OpenOverlay(SettingPanel::kAddress);
}

// Null, with nothing opened, while the registry does not know the prefab.
PopupUICtrl* HomeUIStandIn::OnBtnMapClick() {
    if (!engine::AssetRegistry::Current().IsKnown(kMapAddress)) return nullptr;
    return OpenOverlay(kMapAddress);
}

PopupUICtrl* HomeUIStandIn::OnBtnPlayerSkillClick() {
    if (!engine::AssetRegistry::Current().IsKnown(kPlayerSkillAddress)) return nullptr;
    return OpenOverlay(kPlayerSkillAddress);
}

}  // namespace ramparion
