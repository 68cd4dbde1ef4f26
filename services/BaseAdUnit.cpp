/*
 * Pixels divided by dpi give inches, whose diagonal decides with the side ratio whether a screen
 * counts as a tablet.
 */
#include "services/BaseAdUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace ramparion {

bool BaseAdUnit::IsTablet() const {
    const engine::ScreenResolution screen = engine::ScreenSize();
    return IsTablet(screen.width, screen.height, engine::Dpi());
}

bool BaseAdUnit::IsTablet(int32_t width, int32_t height, float dpi) {
    if (dpi <= 0 || width <= 0 || height <= 0) return false;
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    const float diagonal = std::sqrt(w * w + h * h);
    // Integer division drops the fraction: 2560x1600 gives 1 and can pass, 2400x1080 gives 2 and
    // fails whatever its diagonal.
    const int32_t ratio = std::max(width, height) / std::min(width, height);
    return diagonal > 6.5f && ratio < 2;
}

}  // namespace ramparion
