#include "engine/ui/LayoutRebuilder.h"

#include <cstdint>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The tree as one walk found it, so the four passes (input and controllers, per axis) and the
// transform sync do not each walk it, ask every object whether it is active up to the root and
// cast every component again: that was a quarter of a battle frame with the HUD up.
struct Plan {
    template <class I>
    struct Part {
        Component* component;
        I* part;
    };
    struct Node {
        uint32_t elementsBegin, elementsEnd;
        uint32_t controllersBegin, controllersEnd;
    };
    std::vector<Node> nodes;              // active nodes, each before its children
    std::vector<uint32_t> childrenFirst;  // the same nodes, each after its children
    std::vector<Part<ILayoutElement>> elements;
    std::vector<Part<ILayoutController>> controllers;
    std::vector<RectTransform*> rects;  // of every node, active or not
    bool inUse = false;

    void Clear() {
        nodes.clear();
        childrenFirst.clear();
        elements.clear();
        controllers.clear();
        rects.clear();
    }

    void Add(GameObject* go, bool active) {
        // What is marked from here on, the passes included, asks for another pass.
        go->ClearLayoutDirty();
        if (auto* rt = FindCachedComponent<RectTransform>(*go)) rects.push_back(rt);
        // Below an active parent an object is active by its own flag.
        active = active && go->activeSelf() && !go->IsDestroyed();
        uint32_t index = 0;
        if (active) {
            index = static_cast<uint32_t>(nodes.size());
            Node node{};
            node.elementsBegin = static_cast<uint32_t>(elements.size());
            node.controllersBegin = static_cast<uint32_t>(controllers.size());
            for (const auto& c : go->components()) {
                if (auto* e = CachedCast<ILayoutElement>(c.get())) elements.push_back({c.get(), e});
                if (auto* l = CachedCast<ILayoutController>(c.get()))
                    controllers.push_back({c.get(), l});
            }
            node.elementsEnd = static_cast<uint32_t>(elements.size());
            node.controllersEnd = static_cast<uint32_t>(controllers.size());
            nodes.push_back(node);
        }
        for (Transform* c : go->transform().children()) Add(c->gameObject(), active);
        if (active) childrenFirst.push_back(index);
    }
};

bool Live(const Component* c) {
    return c->enabled() && !c->IsDestroyPending();
}

void Run(Plan& plan, GameObject* root) {
    plan.Clear();
    plan.Add(root, root->parent() ? root->parent()->activeInHierarchy() : true);
    for (int axis = 0; axis < 2; ++axis) {
        // Sizes bottom-up.
        for (uint32_t n : plan.childrenFirst) {
            const Plan::Node& node = plan.nodes[n];
            for (uint32_t i = node.elementsBegin; i < node.elementsEnd; ++i) {
                const auto& e = plan.elements[i];
                if (!Live(e.component)) continue;
                if (axis == 0)
                    e.part->CalculateLayoutInputHorizontal();
                else
                    e.part->CalculateLayoutInputVertical();
            }
        }
        // Then top-down: on each object, the controllers of its own size before those of its
        // children's.
        for (const Plan::Node& node : plan.nodes)
            for (int pass = 0; pass < 2; ++pass)
                for (uint32_t i = node.controllersBegin; i < node.controllersEnd; ++i) {
                    const auto& c = plan.controllers[i];
                    if (!Live(c.component) || c.part->controlsSelf() != (pass == 0)) continue;
                    if (axis == 0)
                        c.part->SetLayoutHorizontal();
                    else
                        c.part->SetLayoutVertical();
                }
    }
    for (RectTransform* rt : plan.rects) rt->SyncTransform();
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root) return;
    // One plan's buffers serve every frame; a rebuild started from inside a layout pass gets
    // buffers of its own.
    thread_local Plan shared;
    if (shared.inUse) {
        Plan own;
        Run(own, root->gameObject());
        return;
    }
    shared.inUse = true;
    struct Release {
        Plan& plan;
        ~Release() { plan.inUse = false; }
    } release{shared};
    Run(shared, root->gameObject());
}

}  // namespace engine
