#pragma once
// A KlButton that dips 8 units in 0.1 s of real time before its click runs.
#include "engine/anim/TweenSequenceHandle.h"
#include "framework/buttons/KlButton.h"

namespace ramparion {

class AnimatedButton : public KlButton {
  public:
    static constexpr float kPressDepth = 8.0f;
    static constexpr float kPressSeconds = 0.1f;

  protected:
    float TimeDelayToNextClick() const override { return 0.1f; }
    void HandleBeforeClickButton(std::function<void()> call) override;
    void OnDestroy() override;

  private:
    engine::TweenSequenceHandle tweenSeq;
};

}  // namespace ramparion
