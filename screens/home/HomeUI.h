#pragma once
// The one screen over the battlefield. Between battles it is the home screen (castle panels,
// the battle and replay buttons, the slots over the castle places); during a battle the home
// panels hide and the battle widgets show. The battle road (start, castle HP, both ends, the
// return of the home screen) is in HomeUIBattleRoad.cpp; the set-up and the other buttons here.
#include <cstdint>

#include "battle/BattleMode.h"
#include "battle/ui/IHomeUI.h"
#include "data/config/Define/BattleEndStatus.h"
#include "data/config/Define/Elemental.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/resources/ResourceStatusUI.h"
#include "framework/tutorial/IButtonGetterForTutorial.h"
#include "screens/home/BossBarUI.h"
#include "screens/home/HPBarUI.h"
#include "screens/home/WaveBarUI.h"

namespace engine {
class Random;
}

namespace ramparion {

class BattleResult;
class BattlefieldView;
class TownSelection;
class CastleController;
class CharacterSelection;
class GameManager;
class StatsModule;

class CastleDefenseUnitUpgradePanel;
class CountdownTextUI;
class Storage;
class CastleUpgradePanel;

class HomeUI : public IHomeUI, public IButtonGetterForTutorial {
  public:
    static constexpr int32_t kWaveSkipFromWave = 10;
    // Waves past this send no start event.
    static constexpr int32_t kLastWaveWithStartEvent = 100;
    static constexpr const char* kMapAddress = "PopupMap.prefab";
    static constexpr const char* kPlayerSkillAddress = "PopupPlayerSkill.prefab";
    // After a battle played by hand: the offers wait this long (scaled time) for a tutorial.
    static constexpr double kWaitToCheckShowPopupSeconds = 0.1;

    // Set by the screen's builder.
    engine::Ref<engine::Button> btnBattle;
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<HPBarUI> castleHPBar;
    engine::Ref<engine::Text> txtCastleHP;
    // The boss or colony-wall bar; the battle reaches it through bossHPBar().
    engine::Ref<BossBarUI> bossBar;
    engine::Ref<WaveBarUI> waveBar;
    engine::Ref<engine::GameObject> castleContent;
    engine::Ref<engine::GameObject> castleBottom;
    engine::Ref<engine::GameObject> elementalWrp;
    engine::Ref<engine::GameObject> castleBottomWhenPlay;
    engine::Ref<engine::Button> btnSwitchTownNCastle;
    engine::Ref<engine::Text> txtSwitchTownNCastle;
    // The town panel beside the castle's (castleContent), and the overlay over the town itself.
    engine::Ref<engine::GameObject> contentTown;
    engine::Ref<engine::GameObject> wrpTown;
    engine::Ref<engine::Button> btnPauseGame;
    engine::Ref<engine::Button> btnBattleSetting;
    engine::Ref<engine::Button> btnDiscord;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnMap;
    engine::Ref<engine::Button> btnPlayerSkill;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnDailyReward;
    engine::Ref<engine::Button> btnLeaderboard;
    engine::Ref<engine::Button> btnLuckyWheel;
    engine::Ref<engine::Button> btnAdsChain;
    // The time left before the next ads chain, under its button.
    engine::Ref<CountdownTextUI> adsChainCountdown;
    engine::Ref<ResourceStatusUI> goldStatus;
    engine::Ref<ResourceStatusUI> diamondStatus;
    engine::Ref<CastleUpgradePanel> castleUpgradePanel;
    engine::Ref<CastleDefenseUnitUpgradePanel> castleDefenseUnitUpgradePanel;
    // Found in the scene by Init.
    engine::Ref<ramparion::CharacterSelection> CharacterSelection;
    engine::Ref<ramparion::TownSelection> townSelection;
    engine::Ref<BattlefieldView> battlefieldView;
    // The gold-storage badge, shown over the storage in the town view.
    engine::Ref<Storage> StorageHomeTownUI;

    static constexpr float kSwitchSeconds = 0.35f;

    IBossHPBar* bossHPBar() const override { return bossBar.get(); }

    // Once per scene, by the scene's start-up.
    void Init();

    // --- the battle road ---
    void OnBtnBattleClick();
    void OnBtnReplayClick();
    // A normal battle of `waveNumber`; nothing at all unless the battle manager is ready.
    void StartBattle(int32_t waveNumber, int32_t waveSkip);
    // The battle view of a colony battle, just before the colony's battle starts.
    void SetUIForStartColonyBattle();
    void SetGojWhenBattlePlaying(bool isBattlePlaying, bool isBattleColony);
    void OnBattleStart(BattleMode battleMode, int32_t level, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode, int32_t level,
                     bool isReplay);
    void BattleResult_OnAnimCompleted(Define::BattleEndStatus battleEndStatus,
                                      BattleMode battleMode, int32_t level, bool isReplay);
    // Brings the home screen back.
    engine::Task<void> HandleEndBattle();
    // The first town buildings when the player's level opens town places.
    engine::Task<void> HandleTownPlaceUnlock();
    void Castle_OnHPChanged(engine::GameObject* selfGoj, float hpChange, float currentHp);
    // After a battle played by hand: the dynamic-ads offer, then the rate prompt.
    engine::Routine WaitToCheckShowPopup(Define::BattleEndStatus battleEndStatus,
                                         BattleMode battleMode, int32_t level);
    void ShowDynamicAds();
    // Whether the rate prompt was shown.
    bool CheckRateApp();
    // The gold the dynamic-ads offer gives at `wave`.
    static int64_t DynamicAdsGold(int32_t wave, int64_t maxGoldCollected, engine::Random& random);
    // The open dynamic-ads offer, null when none is open.
    PopupUICtrl* PopupDynamicAds() const { return popupDynamicAds_.get(); }

    // The battle going on was started by auto mode after the last one's banner.
    bool BattleStartedByAutoMode() const;

    // The open wave-skip offer, while it is open.
    PopupUICtrl* waveSkipPopup() const { return waveSkipPopup_.get(); }

    // --- the other buttons ---
    PopupUICtrl* OnBtnPauseGameClick();
    PopupUICtrl* OnBtnBattleSettingClick();
    PopupUICtrl* OnBtnDiscordClick();
    PopupUICtrl* OnBtnSettingClick();
    // The screens behind these come with their own issues: until their contents are known the
    // buttons only show whether the feature is unlocked.
    PopupUICtrl* OnBtnMapClick();
    PopupUICtrl* OnBtnPlayerSkillClick();
    // One handler for the four element buttons: the element's boosts above its button.
    PopupUICtrl* OnElementalDetails_BerumClick(Define::Elemental elemental, engine::Button& button);
    PopupUICtrl* OnBtnShopClick();
    // The shop on the tab of the counter's resource.
    PopupUICtrl* OnBtnAddMoreResourceClick(int32_t resourceId);
    PopupUICtrl* OnBtnDailyRewardClick();
    PopupUICtrl* OnBtnLeaderboardClick();
    // Closes on a tap outside.
    PopupUICtrl* OnBtnLuckyWheelClick();
    // The chain of ad rewards, only while no countdown runs; its last row starts the countdown.
    PopupUICtrl* OnBtnAdsChainClick();
    // A new chain once the countdown is over.
    void OnAdsChainCountdownCompleted();

    // --- the castle/town switch ---
    // The castle panel or the town panel slides in over `timeAnim` seconds.
    void SetGUIFocusCastleOrTown(bool focusCastle, float timeAnim);
    // From the castle view to the town's or back; the click blocker stays up until the camera
    // is there, so a second switch cannot start halfway.
    void OnBtnSwitchTownNCastleClick();
    // True in the castle view; false only once the camera has reached the town.
    bool IsCameraInCastle() const { return isCameraInCastle_; }
    bool IsSwitching() const { return switching_; }
    // Wires the storage badge once the town has its storage: a frame after Init and whenever
    // town places open.
    void InitTownUI();

    // --- set-up and tutorials ---
    // After the loading bar: a granted reward first, otherwise the tutorial question.
    void OnLoadingHide();
    // The castle's bar shows its new full HP, and the tutorial question is asked again.
    void OnCastleLevelUp();
    // Queues the first home tutorial step that may start now; true when one was.
    bool CheckShowTutorial();
    // Null for a step whose screen is not in the game yet.
    engine::Button* GetButtonForTutorial(int32_t tutorialId, int32_t stepId) override;

  protected:
    // After Init: the first rewarded ad once the ads service is up, and the update check.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine LoadFirstAdWhenAdsReady();
    void WireButtons();
    void InitAdsChain();
    void StartAdsChainCountdown();
    // The camera reached the view the switch asked for.
    void OnSwitchArrived();
    // A battle starting in the town view: back to the castle at once.
    void LeaveTownAtOnce();
    void SetTownOverlay(bool town);
    // The upgrade panels' place unlocking reaches the slot buttons; a castle level-up asks the
    // tutorial question again.
    void InitUpgrades();
    void InitCastleHP();
    void FollowBattles();
    void SetCastleHP(float hp);
    void InitWaveBar(int32_t waveNumber, int32_t waveSkip);
    static void SendWaveStartEvent(int32_t waveNumber);
    // The ends of a battle run on their own; whatever fails there is logged and the home
    // screen still comes back.
    engine::Task<void> EndOfBattle(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                                   int32_t level, bool afterBanner);
    void AfterHomeScreenBack(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                             int32_t level, bool afterBanner);
    void RestoreAfterFailure(const char* where, const std::string& what);

    engine::Ref<GameManager> gameManager_;
    engine::Ref<BattleResult> battleResult_;
    engine::Ref<CastleController> castle_;
    engine::Ref<PopupUICtrl> waveSkipPopup_;
    engine::Ref<PopupUICtrl> popupDynamicAds_;
    bool waveBarSet_ = false;
    bool autoStarted_ = false;
    bool wired_ = false;
    bool isCameraInCastle_ = true;
    bool switching_ = false;
    bool switchingToTown_ = false;
    bool townUIPending_ = false;
};

}  // namespace ramparion
