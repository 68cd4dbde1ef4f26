#pragma once
// Implemented by a screen that can name the button a tutorial step spotlights.
#include <cstdint>

namespace engine {
class Button;
}

namespace ramparion {

class IButtonGetterForTutorial {
  public:
    virtual ~IButtonGetterForTutorial() = default;
    // Null when the screen has no button for that step.
    virtual engine::Button* GetButtonForTutorial(int32_t tutorialId, int32_t stepId) = 0;
};

}  // namespace ramparion
