#pragma once
// Draws a unit, monster, bullet or effect that has no art as a readable shape: a camera-facing
// circle, box or capsule (or a flat rectangle on the ground) in a colour, with initials.
#include <string>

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

  private:
    ShapeKind kind_ = ShapeKind::Circle;
    Color color_ = Color::gray();
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
    std::string initials_;
    int sortingOrder_ = 0;
};

}  // namespace engine
