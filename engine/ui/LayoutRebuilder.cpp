#include "engine/ui/LayoutRebuilder.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The pass visits every node of every UI tree each frame, and most components are neither
// elements nor controllers: whether a component's type is one is remembered per type, so only
// those that are get cast.
template <class I>
I* As(Component* c) {
    thread_local std::unordered_map<const std::type_info*, bool> isI;
    const std::type_info* type = &typeid(*c);
    auto it = isI.find(type);
    if (it == isI.end()) it = isI.emplace(type, dynamic_cast<I*>(c) != nullptr).first;
    return it->second ? dynamic_cast<I*>(c) : nullptr;
}

template <class I>
std::vector<I*> Enabled(GameObject* go) {
    std::vector<I*> out;
    for (const auto& c : go->components())
        if (c->enabled() && !c->IsDestroyPending())
            if (auto* i = As<I>(c.get())) out.push_back(i);
    return out;
}

void GatherInput(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    for (Transform* c : go->transform().children()) GatherInput(c->gameObject(), axis);
    // Visited on every node of every frame: no list is made for the elements.
    for (const auto& c : go->components()) {
        if (!c->enabled() || c->IsDestroyPending()) continue;
        auto* e = As<ILayoutElement>(c.get());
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
    if (auto* rt = go->GetComponent<RectTransform>()) rt->SyncTransform();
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
