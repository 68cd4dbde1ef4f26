#pragma once
// Entrance animations of the screens (fade in, slide in) and the fly-to-counter reward effect.
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace ramparion {

class AnimHelper {
  public:
    static constexpr float kDuration = 0.75f;
    static constexpr float kSlideDistance = 100.0f;

    static engine::CanvasGroup& FadeIn(engine::CanvasGroup& group);
    // From transparent white.
    static engine::Image& FadeIn(engine::Image& image);
    // From 100 units above.
    static engine::Transform& SlidingTop2Bot(engine::Transform& transform);
    // From 100 units to the left.
    static engine::Transform& SlidingLeft2Right(engine::Transform& transform);

    // `amount` copies of the template burst out around `from` and fly to `destination`, each
    // destroyed on arrival; they stop where they are if `from` is destroyed first.
    static void RewardFx(const std::string& templateAddress, engine::Transform& from,
                         engine::Transform& destination, engine::GameObject* parent, int amount);
};

}  // namespace ramparion
