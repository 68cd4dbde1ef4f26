#include "framework/ui/UiNodes.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ramparion {

engine::RectTransform* UiNodes::Node(const std::string& name, engine::GameObject* parent,
                                     engine::Vector2 anchor, engine::Vector2 position,
                                     engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform* UiNodes::Stretched(const std::string& name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    rt->Stretch();
    return rt;
}

engine::Image* UiNodes::Panel(const std::string& name, engine::GameObject* parent,
                              engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color) {
    auto* image =
        Node(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* UiNodes::Label(const std::string& name, engine::GameObject* parent,
                             const std::string& text, float fontSize, engine::Color color,
                             engine::TextAnchor alignment) {
    auto* label = Stretched(name, parent)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace ramparion
