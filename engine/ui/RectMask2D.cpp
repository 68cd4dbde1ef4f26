/*
 * Finds the area left visible by nested masks, by walking up the parents and intersecting the
 * world rectangles of the enabled ones.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    RectTransform::Of(gameObject());
}

std::optional<Rect> RectMask2D::ClipFor(const GameObject* go, bool includeSelf) {
    std::optional<Rect> clip;
    for (const GameObject* g = includeSelf ? go : go->parent(); g; g = g->parent()) {
        auto* mask = g->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        Rect r = RectTransform::Of(const_cast<GameObject*>(g))->WorldRect();
        if (!clip) {
            clip = r;
            continue;
        }
        float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
        float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
        // Masks that do not overlap, such as x 0-10 and 20-30, give zero width instead of a
        // negative one.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Empty means no mask applies, which differs from a zero-sized rectangle, where nothing is
    // left visible.
    return clip;
}

}  // namespace engine
