#pragma once
// Small builders for UI test scenes: canvases and rectangles placed by their lower-left corner.
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline engine::Canvas* MakeCanvas(const std::string& name,
                                  engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                                  int order = 0) {
    auto* go = engine::GameObject::Create(name);
    auto* c = go->AddComponent<engine::Canvas>();
    c->SetRenderMode(mode);
    c->SetSortingOrder(order);
    engine::CanvasSystem::Current().UpdateLayout();
    return c;
}

// A node whose rectangle is (x, y, w, h) from its parent's lower-left corner.
template <class T = engine::RectTransform>
T* MakeNode(const std::string& name, engine::GameObject* parent, float x, float y, float w,
            float h) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    if constexpr (std::is_same_v<T, engine::RectTransform>)
        return rt;
    else
        return go->AddComponent<T>();
}

template <class T = engine::RectTransform>
T* MakeNode(const std::string& name, engine::Component* parent, float x, float y, float w,
            float h) {
    return MakeNode<T>(name, parent->gameObject(), x, y, w, h);
}

}  // namespace uitest
