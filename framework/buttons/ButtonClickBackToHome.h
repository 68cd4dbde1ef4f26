#pragma once
// A click on the button beside it loads the game scene (build index 1).
#include "engine/core/Component.h"

namespace ramparion {

class ButtonClickBackToHome : public engine::Component {
  public:
    static constexpr int kGameSceneIndex = 1;

  protected:
    void Start() override;
};

}  // namespace ramparion
