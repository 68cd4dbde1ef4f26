#pragma once
// Implemented by a screen that can say where on screen, and how big, a step's target is.
#include <cstdint>

#include "engine/core/Math.h"

namespace ramparion {

class IRectGetterForTutorial {
  public:
    virtual ~IRectGetterForTutorial() = default;
    virtual engine::Vector2 GetScreenPositionForTutorial(int32_t tutorialId, int32_t stepId) = 0;
    virtual engine::Vector2 GeRectForTutorial(int32_t tutorialId, int32_t stepId) = 0;
};

}  // namespace ramparion
