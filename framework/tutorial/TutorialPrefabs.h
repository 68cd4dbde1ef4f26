#pragma once
// Builders of the tutorial mask contents, with the addresses they are registered under.
namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class TutorialPrefabs {
  public:
    static constexpr const char* kTutorialUIMask = "TutorialUIMask.prefab";
    static constexpr const char* kTutorialUIMask2 = "TutorialUIMask2.prefab";
    static constexpr const char* kTutorialUIMask3 = "TutorialUIMask3.prefab";
    static constexpr const char* kTutorialUIDrag = "TutorialUIDrag.prefab";
    // The pictures of the hand that points at a target and the one that drags to it.
    static constexpr const char* kHandPicture = "Assets/Textures/GUI/Tutorial/Hand.png";
    static constexpr const char* kDragHandPicture = "Assets/Textures/GUI/Tutorial/HandDrag.png";

    static void Register(engine::AssetRegistry& registry);

    // Each content is built inactive and woken once wired, so its set-up sees its fields.
    // Spotlight: dimming, background button, hole frame with the close button over it, hand,
    // instruction panel at the bottom.
    static engine::GameObject* BuildTutorialUIMask(engine::GameObject* parent);
    // Information panel: a touch anywhere closes it.
    static engine::GameObject* BuildTutorialUIMask2(engine::GameObject* parent);
    // Information told by a character on the left.
    static engine::GameObject* BuildTutorialUIMask3(engine::GameObject* parent);
    // Drag hint: source frame, arrow, destination frame and a hand running along the arrow. It
    // has no close button: the screen ends it once the drag was done.
    static engine::GameObject* BuildTutorialUIDrag(engine::GameObject* parent);
};

}  // namespace ramparion
