#pragma once
// An information step told by a character: avatar, and a panel that slides and fades in from
// its side.
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/tutorial/TutorialUIMask2.h"

namespace ramparion {

class TutorialUIMask3 : public TutorialUIMask2 {
  public:
    static constexpr float kSlideDistance = 70.0f;
    static constexpr float kIntroSeconds = 0.5f;

    engine::Ref<engine::Image> imageAvatar;
    engine::Ref<engine::GameObject> gojPanel;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The speaker stands on the left, so the panel comes in from the right.
    bool isLeft = true;

    // Loads the avatar picture; the previous one, if any, is released.
    void LoadAvatar(const std::string& address);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::AssetHandle<engine::Sprite> avatarHandle_;
};

}  // namespace ramparion
