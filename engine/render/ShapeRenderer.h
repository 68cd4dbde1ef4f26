#pragma once
// Draws a unit, monster, bullet or effect that has no art as a readable shape: a camera-facing
// circle, box or capsule (or a flat rectangle on the ground) in a colour, with initials. Given a
// picture, it draws that instead, standing on the shape's foot and facing the camera, with an
// optional coloured ring on the ground under it; the shape and initials stay the fallback for
// when the picture font is missing.
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/IWorldDrawable.h"

namespace engine {

enum class ShapeKind {
    Circle,   // diameter size.x
    Box,      // size.x wide, size.y high
    Capsule,  // size.x wide, size.y high, round ends
    Ground    // flat on the object's x-z plane: size.x along its right, size.z along its forward
};

class ShapeRenderer : public Component, public IWorldDrawable {
  public:
    ShapeRenderer() = default;
    ShapeRenderer(ShapeKind kind, Color color, Vector3 size, std::string initials = {})
        : kind_(kind), color_(color), size_(size), initials_(std::move(initials)) {}

    void Awake() override;
    void OnDestroy() override;
    void DrawWorld(Renderer& renderer, const Camera& camera) override;
    int sortingOrder() const override { return sortingOrder_; }

    ShapeKind kind() const { return kind_; }
    void SetKind(ShapeKind k) { kind_ = k; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // World units before the object's scale.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    // Offset of the shape's centre in the object's local space (as a collider's centre).
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    const std::string& initials() const { return initials_; }
    void SetInitials(std::string text) { initials_ = std::move(text); }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Up to two letters from the words of a name: "Fire Golem" -> "FG", "archer" -> "AR".
    static std::string InitialsOf(std::string_view name);

    // The picture of `name` in the PictureBook, `height` world units tall before the object's
    // scale; found on the first draw, so headless runs never draw glyphs. `keepShape` draws the
    // shape behind it too (a wall under a castle).
    void SetPicture(std::string name, float height, bool keepShape = false);
    const std::string& pictureName() const { return pictureName_; }
    float pictureHeight() const { return pictureHeight_; }
    // The sprite drawn, once the first draw found it; null before or without a picture.
    const SpritePtr& picture() const { return picture_; }
    // A ring on the ground around the foot, as wide as the shape, in this colour.
    void SetRing(std::optional<Color> ring) { ring_ = ring; }
    const std::optional<Color>& ring() const { return ring_; }

  private:
    ShapeKind kind_ = ShapeKind::Circle;
    Color color_ = Color::gray();
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
    std::string initials_;
    int sortingOrder_ = 0;
    std::string pictureName_;
    float pictureHeight_ = 0;
    bool keepShape_ = false;
    bool pictureLooked_ = false;
    SpritePtr picture_;
    std::optional<Color> ring_;

    void DrawShape(Renderer& renderer, const Camera& camera);
    void DrawPicture(Renderer& renderer, const Camera& camera);
    void DrawRing(Renderer& renderer, const Camera& camera, Color color);
};

}  // namespace engine
