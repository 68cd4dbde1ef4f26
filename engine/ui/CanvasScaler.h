#pragma once
// Picks its canvas's scale factor from a reference resolution, matching width, height or a blend.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler final : public Component {
  public:
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }

    float ScaleFactorFor(float screenWidth, float screenHeight) const;

  private:
    Vector2 referenceResolution_{1920, 1080};
    float match_ = 0.5f;
};

}  // namespace engine
