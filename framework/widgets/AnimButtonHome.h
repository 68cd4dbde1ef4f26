#pragma once
// The entrance of a screen's home button: its icon fades in while the button drops into place.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ramparion {

class AnimButtonHome {
  public:
    // Throws std::invalid_argument "btnHome" without a button.
    explicit AnimButtonHome(engine::Button* btnHome);
    void Show();

  private:
    engine::Ref<engine::Button> btnHome_;
};

}  // namespace ramparion
