/*
 * Creates UI objects under a given parent and configures them in code, so that builders can
 * compose a tree from a few calls. Panel is Node plus an image, Label is Stretched plus a text,
 * and VerticalScrollList combines two nodes with the components that clip, stack and scroll. Each
 * call returns the part a caller goes on working with.
 */
#include "framework/ui/UiNodes.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ramparion {

engine::RectTransform* UiNodes::Node(const std::string& name, engine::GameObject* parent,
                                     engine::Vector2 anchor, engine::Vector2 position,
                                     engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    // Both anchors fall on the same point, so the size delta is the node's full size and does not
    // vary with the parent's.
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
    // The label covers its whole parent, so it is taken out of hit testing to leave touches to the
    // graphics beneath it.
    label->SetRaycastTarget(false);
    return label;
}

engine::ScrollRect* UiNodes::VerticalScrollList(engine::GameObject* parent,
                                                engine::Vector2 position, engine::Vector2 size,
                                                float spacing) {
    auto* view = Node("ScrollView", parent, {0.5f, 0.5f}, position, size);
    // Alpha 0 keeps the image invisible while it still covers the view as a graphic, so a drag can
    // also begin in the gaps between rows.
    view->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = Node("Content", view->gameObject(), {0.5f, 1}, {0, 0}, size);
    // Node centres the pivot. Moving it to the top edge makes the column hang from the top of the
    // view and grow downward as rows are added.
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The column only positions its rows and neither resizes nor stretches them, so whoever adds a
    // row must give it its size.
    column->SetChildControlSize(false, false);
    column->SetChildForceExpand(false, false);
    // The height follows the rows: three of 100 with a spacing of 10 make 320. The width stays as
    // given by the size argument.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(view);
    scroll->SetContent(content);
    return scroll;
}

}  // namespace ramparion
