#pragma once
// The one screen over the battlefield. Between battles it is the home screen (castle panels,
// the battle and replay buttons, the slots over the castle places); during a battle the home
// panels hide and the battle widgets show. The battle road (start, castle HP, both ends, the
// return of the home screen) is in HomeUIBattleRoad.cpp; the set-up and the other buttons here.
#include <cstdint>

#include "battle/BattleMode.h"
#include "battle/ui/IHomeUI.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/BossBarUI.h"
#include "screens/home/HPBarUI.h"
#include "screens/home/WaveBarUI.h"

namespace ramparion {

class BattleResult;
class CastleController;
class CharacterSelection;
class GameManager;
class StatsModule;

class HomeUI : public IHomeUI {
  public:
    static constexpr int32_t kWaveSkipFromWave = 10;
    // Waves past this send no start event.
    static constexpr int32_t kLastWaveWithStartEvent = 100;
    static constexpr const char* kMapAddress = "PopupMap.prefab";
    static constexpr const char* kPlayerSkillAddress = "PopupPlayerSkill.prefab";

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
    engine::Ref<engine::Button> btnPauseGame;
    engine::Ref<engine::Button> btnBattleSetting;
    engine::Ref<engine::Button> btnDiscord;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnMap;
    engine::Ref<engine::Button> btnPlayerSkill;
    // Found in the scene by Init.
    engine::Ref<ramparion::CharacterSelection> CharacterSelection;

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

  protected:
    void OnDestroy() override;

  private:
    void WireButtons();
    void InitCastleHP();
    void FollowBattles();
    void SetCastleHP(float hp);
    void InitWaveBar(int32_t waveNumber, int32_t waveSkip);
    static void SendWaveStartEvent(int32_t waveNumber);
    // The ends of a battle run on their own; whatever fails there is logged and the home
    // screen still comes back.
    engine::Task<void> EndOfBattle(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                                   bool afterBanner);
    void RestoreAfterFailure(const char* where, const std::string& what);

    engine::Ref<GameManager> gameManager_;
    engine::Ref<BattleResult> battleResult_;
    engine::Ref<CastleController> castle_;
    engine::Ref<PopupUICtrl> waveSkipPopup_;
    bool waveBarSet_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
