/*
 * Combines the canvas groups that apply to an object by walking from it towards the root and
 * handing each one to a callback. Alpha multiplies over them, while the two flags stop at the
 * first group that says no.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// `f` returns false to end the walk at once. A group that ignores its parents still counts, as do
// the others on its object; only the objects above are cut off.
template <class F>
void WalkGroups(const GameObject* go, F&& f) {
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            auto* cg = CachedCast<CanvasGroup>(c.get());
            if (!cg || !cg->enabled() || cg->IsDestroyPending()) continue;
            if (!f(*cg)) return;
            stop = stop || cg->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& cg) {
        // Alpha 0.5 on the object and 0.5 on a parent give 0.25.
        a *= cg.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* go) {
    bool on = true;
    // The assignment is also the return value, so the first false both ends the walk and stays in
    // `on`.
    WalkGroups(go, [&](const CanvasGroup& cg) { return on = cg.interactable(); });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* go) {
    bool on = true;
    WalkGroups(go, [&](const CanvasGroup& cg) { return on = cg.blocksRaycasts(); });
    return on;
}

}  // namespace engine
