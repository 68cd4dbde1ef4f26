#pragma once
// The part of the home screen the battle view needs until the home screen itself is built: the
// battle button (with the wave-skip offer from wave 10), the player info, the feature-gated
// buttons, the shared boss bar, the wave bar and the battle-only panel with the speed, auto,
// pause and settings buttons. The home widgets come back after a give-up at once and after a
// win or a loss when the result banner has finished.
#include <cstdint>

#include "battle/BattleMode.h"
#include "battle/ui/IHomeUI.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/BossBarUI.h"
#include "screens/home/WaveBarUI.h"

namespace ramparion {

class BattleResult;
class GameManager;
class TownFeatureUnlock;

class HomeUIStandIn : public IHomeUI {
  public:
    static constexpr int32_t kWaveSkipFromWave = 10;

    // Set by the screen's builder.
    engine::Ref<BossBarUI> bossBar;
    engine::Ref<WaveBarUI> waveBar;
    engine::Ref<engine::GameObject> castleContent;
    engine::Ref<engine::GameObject> castleBottomWhenPlay;
    engine::Ref<engine::Button> btnBattle;
    engine::Ref<engine::Button> btnPauseGame;
    engine::Ref<engine::Button> btnBattleSetting;
    engine::Ref<engine::Button> btnDiscord;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::GameObject> btnSwitchTownNCastle;
    engine::Ref<engine::Button> btnMap;
    engine::Ref<engine::Button> btnPlayerSkill;

    IBossHPBar* bossHPBar() const override { return bossBar.get(); }

    // Follows the scene's battles and the result banner; hides the battle widgets.
    void Init();
    void SetGojWhenBattlePlaying(bool isBattlePlaying, bool isBattleColony);

    // The player's current wave, through the wave-skip offer from wave 10.
    void OnBtnBattleClick();
    // A normal battle of `waveNumber` (its spawn list made when not cached), with the wave bar.
    void StartBattle(int32_t waveNumber, int32_t waveSkip);
    PopupUICtrl* OnBtnPauseGameClick();
    PopupUICtrl* OnBtnBattleSettingClick();
    PopupUICtrl* OnBtnDiscordClick();
    PopupUICtrl* OnBtnSettingClick();
    // The screens behind these come with their own issues: until their contents are known the
    // buttons only show whether the feature is unlocked.
    PopupUICtrl* OnBtnMapClick();
    PopupUICtrl* OnBtnPlayerSkillClick();
    static constexpr const char* kMapAddress = "PopupMap.prefab";
    static constexpr const char* kPlayerSkillAddress = "PopupPlayerSkill.prefab";

    // The open wave-skip offer, while it is open.
    PopupUICtrl* waveSkipPopup() const { return waveSkipPopup_.get(); }

  protected:
    void OnDestroy() override;

  private:
    void OnBattleStart(BattleMode mode, int32_t level);
    void OnBattleEnd(Define::BattleEndStatus status);
    void BattleResult_OnAnimCompleted();
    void InitWaveBar(int32_t waveNumber, int32_t waveSkip);
    void Wire();

    engine::Ref<GameManager> gameManager_;
    engine::Ref<BattleResult> battleResult_;
    engine::Ref<PopupUICtrl> waveSkipPopup_;
    bool waveBarSet_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
