#pragma once
// A sprite placed in the world (not on a canvas), drawn through the main camera in the order of
// its sorting layer and order.
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

class SpriteRenderer final : public Component {
  public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // World units, before the object's scale.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }
    const std::string& sortingLayerName() const { return layer_; }
    void SetSortingLayerName(std::string n) { layer_ = std::move(n); }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int o) { order_ = o; }

    // Active, enabled renderers bottom first: by sorting layer (the UI's layer list), order,
    // then hierarchy order. A camera pass may sort equal keys by depth on top of this.
    static std::vector<SpriteRenderer*> InDrawOrder(World& world);

  private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    Vector2 size_{1, 1};
    bool flipX_ = false, flipY_ = false;
    std::string layer_ = "Default";
    int order_ = 0;
};

}  // namespace engine
