/*
 * Collects the enabled sprite renderers of a world and sorts them for drawing, lowest sorting
 * layer first.
 */
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

std::vector<SpriteRenderer*> SpriteRenderer::InDrawOrder(World& world) {
    std::vector<SpriteRenderer*> all;
    for (SpriteRenderer* s : world.FindAll<SpriteRenderer>())
        if (s->enabled()) all.push_back(s);
    CanvasSystem& cs = CanvasSystem::Current();
    // The sort must be stable: renderers with equal layer and order keep the sequence FindAll gave
    // them.
    std::stable_sort(all.begin(), all.end(), [&](SpriteRenderer* a, SpriteRenderer* b) {
        int la = cs.SortingLayerIndex(a->layer_), lb = cs.SortingLayerIndex(b->layer_);
        if (la != lb) return la < lb;
        return a->order_ < b->order_;
    });
    return all;
}

}  // namespace engine
