#pragma once
// The flash a tutorial mask plays when the player touches outside the hole: the screen dims
// hard and the hole frame shrinks from far outside back onto its target.
namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace ramparion {

class TutorialAttentionEffect {
  public:
    static constexpr float kDimmedAlpha = 0.9019608f;  // 230 / 255
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;

    // The background button stays off until the effect has finished, so touches meanwhile are
    // ignored rather than restarting it.
    static void Play(engine::Button& buttonBg, engine::Image& imageDimed,
                     engine::RectTransform& hold, float canvasScaleFactor);
    // The frame's starting scale for a frame at `position` of `size` on a screen that big.
    static float StartScale(float positionX, float positionY, float width, float height,
                            float canvasScaleFactor, float screenWidth, float screenHeight);
};

}  // namespace ramparion
