#pragma once
// The speed button of the battle view and the one owner of the time scale during battles: x1,
// x1.5 or x3, the last paid with one x3 second per real second. Screens that stop the battle
// (aiming, tutorials, the auto-battle and shop popups, the pause popup) pause and resume it here.
#include <cstdint>
#include <map>
#include <string>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/anim/TweenSequenceHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/BattleTimeStock.h"

namespace ramparion {

class GameManager;

class BattleSpeedUI : public engine::Component {
  public:
    enum class GameSpeed : int32_t { None = 0, X1 = 1, X1_5 = 2, X3 = 3 };

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kTimeLeftShownSeconds = 6.0f;

    static const std::map<GameSpeed, float>& dicGameSpeed();

    // Set by the screen's builder.
    engine::Ref<engine::Button> btnSpeed;
    engine::Ref<engine::Text> txtTimeLeft;

    GameSpeed xSpeed = GameSpeed::X1;
    // The player's x3 seconds.
    BattleTimeStock x3Stock{Define::Resource::X3SpeedSecond};

    // Finds the caption and follows the scene's battles.
    void Init();

    // The time scale of the chosen speed.
    float timeScale() const;
    engine::Text* txtSpeed() const { return txtSpeed_.get(); }

    void OnBtnSpeedClick();
    void SetTimeSpeed();
    void ResumeGameSpeed();
    void PauseGameSpeed();
    std::string GetTimeLeft() const;

    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                     int32_t battleLevel, bool isReplay);

    // Whether the x3 countdown runs (tests).
    bool countingDown() const { return static_cast<bool>(countdown_); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine X3CountdownRt();
    void StopRoutines();
    void ShowTimeLeft();
    void Wire();
    static void ApplyTimeScale(float scale);

    engine::Ref<engine::Text> txtSpeed_;
    engine::Ref<GameManager> gameManager_;
    engine::TweenSequenceHandle timeLeftFade_;
    engine::RoutineHandle countdown_;
    int64_t secondsLeft_ = 0;
    bool wired_ = false;
    bool timeLeftShown_ = false;
};

}  // namespace ramparion
