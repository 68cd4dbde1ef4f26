#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class I>
std::vector<I*> Enabled(GameObject* go) {
    std::vector<I*> out;
    for (const auto& c : go->components())
        if (c->enabled() && !c->IsDestroyPending())
            if (auto* i = CachedCast<I>(c.get())) out.push_back(i);
    return out;
}

void GatherInput(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    for (Transform* c : go->transform().children()) GatherInput(c->gameObject(), axis);
    // Visited on every node of every frame: no list is made for the elements, and the casts
    // remember their answer per type.
    for (const auto& c : go->components()) {
        if (!c->enabled() || c->IsDestroyPending()) continue;
        auto* e = CachedCast<ILayoutElement>(c.get());
        if (!e) continue;
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void ApplyControllers(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(go);
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* c : controllers) {
            if (c->controlsSelf() != (pass == 0)) continue;
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    for (Transform* c : go->transform().children()) ApplyControllers(c->gameObject(), axis);
}

void SyncTree(GameObject* go) {
    if (auto* rt = FindCachedComponent<RectTransform>(*go)) rt->SyncTransform();
    for (Transform* c : go->transform().children()) SyncTree(c->gameObject());
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root) return;
    GameObject* go = root->gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        GatherInput(go, axis);
        ApplyControllers(go, axis);
    }
    SyncTree(go);
}

}  // namespace engine
