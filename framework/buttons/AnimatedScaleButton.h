#pragma once
// A KlButton that bounces to 1.2 and back (0.25 s of real time) before its click runs.
#include "engine/anim/TweenSequenceHandle.h"
#include "framework/buttons/KlButton.h"

namespace ramparion {

class AnimatedScaleButton : public KlButton {
  public:
    static constexpr float kUpScale = 1.2f;
    static constexpr float kUpSeconds = 0.15f;
    static constexpr float kDownSeconds = 0.1f;

  protected:
    float TimeDelayToNextClick() const override { return 0.25f; }
    void HandleBeforeClickButton(std::function<void()> call) override;
    void OnDestroy() override;

  private:
    engine::TweenSequenceHandle tweenSeq;
};

}  // namespace ramparion
