/*
 * Fits a requested window size into a display's usable area and centres the result there,
 * shrinking both sides by one factor when either exceeds the allowed share.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenRect WindowPlacement::Place(int width, int height, const ScreenRect& usable) {
    if (width <= 0 || height <= 0 || usable.width <= 0 || usable.height <= 0)
        return {usable.x, usable.y, std::max(width, 1), std::max(height, 1)};
    const float roomW = usable.width * kShareOfDisplay;
    const float roomH = usable.height * kShareOfDisplay;
    int w = width, h = height;
    // A 1000x2000 request in a 1920x1000 area scales by 0.4 to 400x800, placed 760 across and 100
    // down.
    if (w > roomW || h > roomH) {
        // The asked shape, as large as the room allows.
        const float scale = std::min(roomW / width, roomH / height);
        w = std::max(1, static_cast<int>(std::lround(width * scale)));
        h = std::max(1, static_cast<int>(std::lround(height * scale)));
    }
    return {usable.x + (usable.width - w) / 2, usable.y + (usable.height - h) / 2, w, h};
}

}  // namespace engine
