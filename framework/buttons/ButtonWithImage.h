#pragma once
// A button with an extra image that screens show or hide.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class ButtonWithImage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> gojImage;

    bool IsEnableImage() const { return isEnableImage; }
    void SetIsEnableImage(bool value) {
        isEnableImage = value;
        if (gojImage) gojImage->SetActive(value);
    }

  private:
    bool isEnableImage = false;
};

}  // namespace ramparion
