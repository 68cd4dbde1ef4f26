#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return 1.0f;
    // Blending in log space keeps a 2x wider and 2x shorter screen at the same scale.
    float w = std::log2(screenWidth / referenceResolution_.x);
    float h = std::log2(screenHeight / referenceResolution_.y);
    return std::pow(2.0f, w + (h - w) * match_);
}

}  // namespace engine
