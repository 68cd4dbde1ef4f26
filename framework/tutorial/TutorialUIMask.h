#pragma once
// Content of a focus-button step: dims the screen, frames the target with a hole that follows it,
// points at it with a rocking hand and shows the instruction; touching the hole closes the step.
#include <string>

#include "engine/anim/TweenSequenceHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tutorial/BaseTutorialUIMask.h"

namespace ramparion {

class TutorialUIMask : public BaseTutorialUIMask {
  public:
    static constexpr float kHandAngle = 34.713f;
    static constexpr float kHandOffset = 80.0f;

    // Wired by the content's builder.
    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::GameObject> gojHold;
    engine::Ref<engine::Image> imageDimed;
    engine::Ref<engine::GameObject> gojHand;
    engine::Ref<engine::Button> buttonBg;

    engine::Ref<engine::RectTransform> holdRectTrans;
    engine::Vector3 cacheGojLookAtPos{-10000, -10000, -10000};
    engine::Ref<engine::GameObject> gojLookAt;
    engine::TweenSequenceHandle tweenSeq;
    engine::RenderMode renderModeOfGojLookAt = engine::RenderMode::ScreenSpaceOverlay;
    engine::Ref<engine::Camera> worldCameraOfGojLookAt;

    // Spotlights `target`; an empty message hides the instruction panel.
    void Init(int32_t tutorialId, int32_t stepId, const std::string& message,
              engine::Transform& target);
    // Where the hole is drawn for the target's current place (screen units).
    engine::Vector3 TargetScreenPoint() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlaceHoleAndHand();
    void PlayHandAnimation();
    void PlayAttention();

    engine::Vector3 placedHolePosition_;
};

}  // namespace ramparion
