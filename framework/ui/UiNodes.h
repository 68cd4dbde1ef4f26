#pragma once
// Small pieces the framework's prefab builders lay out their UI trees with.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace ramparion {

class UiNodes {
  public:
    // A node anchored at one point of its parent (0..1 each way), centred there, offset by
    // `position` and `size` big.
    static engine::RectTransform* Node(const std::string& name, engine::GameObject* parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    // A node that fills its parent.
    static engine::RectTransform* Stretched(const std::string& name, engine::GameObject* parent);
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent,
                                engine::Vector2 anchor, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color);
    // A text filling its parent.
    static engine::Text* Label(const std::string& name, engine::GameObject* parent,
                               const std::string& text, float fontSize, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // "ScrollView": a clipped view scrolling up and down over its "Content", a column of rows
    // (each keeping its own size) centred at the top and growing with them.
    static engine::ScrollRect* VerticalScrollList(engine::GameObject* parent,
                                                  engine::Vector2 position, engine::Vector2 size,
                                                  float spacing);
};

}  // namespace ramparion
