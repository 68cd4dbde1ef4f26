#pragma once
// The win or lose banner at the end of a won or lost battle: fades in, stays, fades out (2 s of
// game time), then tells the home screen through OnAnimCompleted. A give-up shows nothing.
#include <cstdint>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/anim/TweenSequenceHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ramparion {

class GameManager;

class BattleResult : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.0f;

    // Set by the screen's builder; each banner carries a canvas group.
    engine::Ref<engine::GameObject> gojWin;
    engine::Ref<engine::GameObject> gojLose;
    engine::Ref<engine::Image> imgPanel;

    // (battleEndStatus, battleMode, battleLevel, isReplay)
    engine::Event<Define::BattleEndStatus, BattleMode, int32_t, bool> OnAnimCompleted;

    // Follows the scene's battle ends.
    void Init();
    void OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                     int32_t battleLevel, bool isReplay);
    void ShowBattleResult(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                          int32_t battleLevel, bool isReplay);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Ref<GameManager> gameManager_;
    engine::TweenSequenceHandle anim_;
};

}  // namespace ramparion
