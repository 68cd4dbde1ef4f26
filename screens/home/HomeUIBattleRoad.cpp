// HomeUI's battle road: the battle and replay buttons, the start of a battle, the castle HP
// while it runs, both of its ends and the home screen's return.
#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/controllers/CastleController.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigKey.h"
#include "data/storage/dao/AnalyticEventCheckPointDAO.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleResult.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/HomeUI.h"
#include "screens/home/PopupWaveSkip.h"
#include "screens/home/features/TownFeatureUnlock.h"
#include "screens/town/TownBuildingManager.h"
#include "services/FirebaseEventLogger.h"
#include "services/PopupDynamicAds.h"
#include "services/RateAppManager.h"
#include "state/GD_Building.h"
#include "state/GD_Common.h"
#include "state/GD_GoldMine.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion {

namespace {

constexpr int32_t kGoldMineId = 1;
constexpr int32_t kStorageId = 5;
constexpr int32_t kGoldMinePlace = 1000;
constexpr int32_t kStoragePlace = 1001;

PopupUICtrl* OpenOverlay(const char* address) {
    return PopupUIBuilder()
        .SetContentPrefab(address)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .Show();
}

bool Ready(const engine::Ref<GameManager>& gm) {
    return gm && gm->BattleState() == BattleState::Ready;
}

}  // namespace

void HomeUI::OnBtnBattleClick() {
    // A refused start changes nothing, and no skip is bought for a battle that cannot start.
    if (waveSkipPopup_ || !Ready(gameManager_)) return;
    const int32_t wave = GD_Player::Instance().CurrentWave;
    if (wave < kWaveSkipFromWave) {
        StartBattle(wave, 0);
        return;
    }
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(PopupWaveSkip::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .Show();
    waveSkipPopup_ = popup;
    engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
    auto* offer = content ? content->GetComponent<PopupWaveSkip>() : nullptr;
    if (!offer) {
        // No offer to make: the battle starts as a cancelled offer would.
        if (popup) popup->DestroyPopup();
        waveSkipPopup_ = nullptr;
        StartBattle(wave, 0);
        return;
    }
    // The offer may outlive this screen when the scene goes.
    engine::Ref<HomeUI> self(this);
    offer->OnBtnClickWaveSkip.Add(
        [self](int32_t, int32_t waveSkip) {
            if (HomeUI* home = self.get()) {
                home->waveSkipPopup_ = nullptr;
                home->StartBattle(GD_Player::Instance().CurrentWave, waveSkip);
            }
        },
        this);
    offer->OnCancel.Add(
        [self] {
            if (HomeUI* home = self.get()) {
                home->waveSkipPopup_ = nullptr;
                home->StartBattle(GD_Player::Instance().CurrentWave, 0);
            }
        },
        this);
}

void HomeUI::OnBtnReplayClick() {
    StartBattle(GD_Player::Instance().CurrentWave - 1, 0);
}

void HomeUI::SendWaveStartEvent(int32_t waveNumber) {
    if (waveNumber > kLastWaveWithStartEvent) return;
    const std::string name = fmt::format("start_wave_{}", waveNumber);
    DiskData::AnalyticEventCheckPointDAO checkPoints;
    if (checkPoints.HaveCheckPoint(name)) return;
    FirebaseEventLogger::LogEvent(name);
    checkPoints.AddCheckPoint(name);
}

void HomeUI::StartBattle(int32_t waveNumber, int32_t waveSkip) {
    if (!Ready(gameManager_) || waveNumber < 1) return;
    // A failing checkpoint store ends the start here, before any widget changes.
    SendWaveStartEvent(waveNumber);
    SetGojWhenBattlePlaying(true, false);
    GD_MonsterWave& waves = GD_MonsterWave::Instance();
    if (!waves.FindWave(waveNumber)) waves.GenerateWave(waveNumber);
    InitWaveBar(waveNumber, waveSkip);
    waveBarSet_ = true;
    gameManager_->StartNormalBattle(waveNumber, waveSkip);
}

void HomeUI::InitWaveBar(int32_t waveNumber, int32_t waveSkip) {
    WaveBarUI* bar = waveBar.get();
    if (!bar) return;
    float time = 0;
    if (const GameData::MonsterWave* wave = GD_MonsterWave::Instance().FindWave(waveNumber))
        if (!wave->SpawnUnits.empty()) time = wave->SpawnUnits.back().OffsetTime;
    bar->Init(waveNumber, time, waveSkip);
}

void HomeUI::SetUIForStartColonyBattle() {
    SetGojWhenBattlePlaying(true, true);
}

void HomeUI::SetGojWhenBattlePlaying(bool isBattlePlaying, bool isBattleColony) {
    const bool home = !isBattlePlaying;
    if (ramparion::CharacterSelection* slots = CharacterSelection.get())
        slots->gameObject()->SetActive(home);
    for (const auto& panel : {castleContent, castleBottom, elementalWrp})
        if (engine::GameObject* go = panel.get()) go->SetActive(home);
    // A locked switch stays hidden whatever the battle does.
    if (engine::Button* sw = btnSwitchTownNCastle.get()) {
        auto* gate = sw->gameObject()->GetComponent<TownFeatureUnlock>();
        if (!gate || gate->IsUnlock()) sw->gameObject()->SetActive(home);
    }
    if (engine::GameObject* panel = castleBottomWhenPlay.get()) panel->SetActive(isBattlePlaying);
    // Hiding the wave bar also stops its countdown.
    if (WaveBarUI* bar = waveBar.get())
        bar->gameObject()->SetActive(isBattlePlaying && !isBattleColony);
    // In a normal battle the battle shows the bar when a boss comes.
    if (BossBarUI* bar = bossBar.get())
        if (!isBattlePlaying || isBattleColony) bar->gameObject()->SetActive(isBattlePlaying);
}

void HomeUI::OnBattleStart(BattleMode battleMode, int32_t level, bool) {
    // No offer stays open into a battle.
    if (PopupUICtrl* offer = popupDynamicAds_.get()) engine::Destroy(offer->gameObject());
    popupDynamicAds_ = nullptr;
    // The battle is fought from the castle, and the home screen comes back there.
    LeaveTownAtOnce();
    // A battle started past the buttons (a colony from the map) still gets its battle view.
    SetGojWhenBattlePlaying(true, battleMode == BattleMode::Colony);
    if (battleMode == BattleMode::Normal && !waveBarSet_)
        if (GameManager* gm = gameManager_.get()) InitWaveBar(level, gm->BattleLevelSkip());
    waveBarSet_ = false;
}

void HomeUI::Castle_OnHPChanged(engine::GameObject*, float, float currentHp) {
    // A hit that lands after the end does not move the bar; the return sets it to full.
    GameManager* gm = gameManager_.get();
    if (!gm || gm->BattleState() != BattleState::GoingOn) return;
    if (HPBarUI* bar = castleHPBar.get()) bar->SetValue(currentHp);
    if (engine::Text* text = txtCastleHP.get())
        text->SetText(std::to_string(static_cast<int64_t>(currentHp)));
}

void HomeUI::SetCastleHP(float hp) {
    if (HPBarUI* bar = castleHPBar.get()) {
        bar->ChangeMaxValue(hp);
        bar->SetValue(hp);
    }
    if (engine::Text* text = txtCastleHP.get())
        text->SetText(std::to_string(static_cast<int64_t>(hp)));
}

bool HomeUI::BattleStartedByAutoMode() const {
    return autoStarted_ && gameManager_ && gameManager_->BattleState() == BattleState::GoingOn;
}

void HomeUI::OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                         int32_t level, bool) {
    autoStarted_ = false;
    // A win or a loss comes back when its banner has finished.
    if (battleEndStatus != Define::BattleEndStatus::GiveUp && battleResult_) return;
    EndOfBattle(battleEndStatus, battleMode, level, false).Forget();
}

void HomeUI::BattleResult_OnAnimCompleted(Define::BattleEndStatus battleEndStatus,
                                          BattleMode battleMode, int32_t level, bool) {
    // The banner of a battle ended by a new one that started under it has nothing to restore.
    if (GameManager* gm = gameManager_.get(); gm && gm->BattleState() == BattleState::GoingOn)
        return;
    EndOfBattle(battleEndStatus, battleMode, level, true).Forget();
}

engine::Task<void> HomeUI::EndOfBattle(Define::BattleEndStatus battleEndStatus,
                                       BattleMode battleMode, int32_t level, bool afterBanner) {
    engine::Ref<HomeUI> self(this);
    std::string failure;
    try {
        co_await HandleEndBattle();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (!self) co_return;
    if (!failure.empty()) {
        RestoreAfterFailure("the battle's end", failure);
        co_return;
    }
    try {
        AfterHomeScreenBack(battleEndStatus, battleMode, level, afterBanner);
    } catch (const std::exception& e) {
        RestoreAfterFailure("what follows a battle", e.what());
    }
}

void HomeUI::AfterHomeScreenBack(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                                 int32_t level, bool afterBanner) {
    if (battleMode != BattleMode::Normal) {
        // A colony won or lost goes back to the world map; a colony given up ends here.
        if (afterBanner && engine::AssetRegistry::Current().IsKnown(kMapAddress))
            OpenOverlay(kMapAddress);
        return;
    }
    BattleAutoUI* autoUi = GameAccessVariable::Instance().BattleAutoUI.get();
    if (afterBanner && autoUi && autoUi->IsAuto()) {
        // Auto mode plays on: the next wave after a win, the same one after a loss.
        StartBattle(GD_Player::Instance().CurrentWave, 0);
        autoStarted_ = gameManager_ && gameManager_->BattleState() == BattleState::GoingOn;
        return;
    }
    CheckShowTutorial();
    StartRoutine(WaitToCheckShowPopup(battleEndStatus, battleMode, level));
}

engine::Routine HomeUI::WaitToCheckShowPopup(Define::BattleEndStatus, BattleMode, int32_t) {
    co_await engine::WaitForSeconds(kWaitToCheckShowPopupSeconds);
    if (TutorialManager::Instance().HaveTutInProgress()) co_return;
    // A battle started meanwhile is not interrupted by offers meant for the home screen.
    if (!Ready(gameManager_)) co_return;
    if (GD_Common::Instance().CanShowDynamicAds()) ShowDynamicAds();
    CheckRateApp();
}

int64_t HomeUI::DynamicAdsGold(int32_t wave, int64_t maxGoldCollected, engine::Random& random) {
    const auto most = static_cast<float>(maxGoldCollected);
    float amount = 0;
    if (wave <= 2)
        amount = random.Range(500.0f, 700.0f);
    else if (wave <= 5)
        amount = random.Range(1800.0f, 2000.0f);
    else if (wave <= 20)
        amount = random.Range(7.0f, 8.0f) * most;
    else
        amount = random.Range(9.0f, 10.0f) * most;
    return static_cast<int64_t>(amount);
}

void HomeUI::ShowDynamicAds() {
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(ramparion::PopupDynamicAds::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .SetPreventClickOutside(false)
                             .Show();
    popupDynamicAds_ = popup;
    if (!popup) return;
    const GD_Player& player = GD_Player::Instance();
    const int64_t amount =
        DynamicAdsGold(player.CurrentWave, player.MaxGoldCollected, engine::Random::Default());
    if (engine::GameObject* content = popup->ContentGO())
        if (auto* offer = content->GetComponent<ramparion::PopupDynamicAds>())
            offer->Init(static_cast<int32_t>(Define::Resource::Gold), amount);
    engine::Ref<HomeUI> self(this);
    popup->AddListenOnDestroy(
        [self](PopupUICtrl* gone) {
            if (HomeUI* home = self.get(); home && home->popupDynamicAds_.get() == gone)
                home->popupDynamicAds_ = nullptr;
        },
        this);
}

bool HomeUI::CheckRateApp() {
    const GD_Player& player = GD_Player::Instance();
    if (player.PopupRateUsRated()) return false;
    GameConfig& config = GameConfig::Instance();
    const int32_t startAt = config.GetIntValue(GameConfigKey::PopupRateUsStarAt);
    const int32_t wave = player.CurrentWave;
    if (wave < startAt) return false;
    const int32_t frequency = config.GetIntValue(GameConfigKey::PopupRateUsFrequency);
    const int32_t showings = frequency == 0 ? 0 : (wave - startAt) / frequency;
    if (showings < player.PopupRateUsCountShowed()) return false;
    if (player.PopupRateUsCountShowed() >= config.GetIntValue(GameConfigKey::PopupRateUsMaxShow))
        return false;
    if (player.PopupRateUsCountPickedLowStar() >=
        config.GetIntValue(GameConfigKey::MaxShowIARWhenPickedLowStar))
        return false;
    if (TutorialManager::Instance().HaveTutInProgress()) return false;
    if (BattleAutoUI* autoUi = GameAccessVariable::Instance().BattleAutoUI.get())
        if (autoUi->IsAuto()) autoUi->StopAuto();
    RateAppManager::Instance().Show();
    return true;
}

void HomeUI::RestoreAfterFailure(const char* where, const std::string& what) {
    engine::Log::Error("HomeUI: {} failed: {}", where, what);
    // Never stuck in the battle view while no battle goes on.
    GameManager* gm = gameManager_.get();
    if (!gm || gm->BattleState() != BattleState::GoingOn) SetGojWhenBattlePlaying(false, false);
}

engine::Task<void> HomeUI::HandleEndBattle() {
    engine::Ref<HomeUI> self(this);
    std::string failure;
    try {
        co_await HandleTownPlaceUnlock();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!self) co_return;
    // The town's new places are logged; the home screen comes back all the same.
    if (!failure.empty())
        engine::Log::Error("HomeUI: town places at the battle's end: {}", failure);
    SetGojWhenBattlePlaying(false, false);
    if (CastleController* castle = castle_.get())
        if (StatsModule* stats = castle->StatsModule()) {
            stats->ResetHP();
            SetCastleHP(stats->HP());
        }
    GD_Common::Instance().DynamicAds_IncreaseCountBattle();
    if (engine::Button* replay = btnReplay.get())
        if (GD_Player::Instance().CurrentWave > 1 && !replay->gameObject()->activeSelf())
            replay->gameObject()->SetActive(true);
}

engine::Task<void> HomeUI::HandleTownPlaceUnlock() {
    engine::Ref<HomeUI> self(this);
    GD_Building& town = GD_Building::Instance();
    if (town.CalculatePlacesUnlock().empty()) co_return;
    if (town.Buildings.empty()) {
        town.AddBuilding(kGoldMineId, kGoldMinePlace);
        town.AddBuilding(kStorageId, kStoragePlace);
        GD_GoldMine::Instance().UnlockGoldMine();
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
        if (GameManager* gm = gameManager_.get())
            if (TownBuildingManager* buildings = gm->TownBuildingManager())
                co_await buildings->LoadToMap();
    }
    // The first storage gets its badge.
    if (self) InitTownUI();
}

}  // namespace ramparion
