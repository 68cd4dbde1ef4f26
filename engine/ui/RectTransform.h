#pragma once
// Layout rectangle of a UI node: anchors in the parent's rectangle, pivot, anchored position and
// size delta. It drives its object's Transform, so world corners come from the Transform chain.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // Adds a RectTransform to `go` unless it has one.
    static RectTransform* Of(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Makes the rectangle fill its parent's, with no offsets.
    void Stretch();
    // Sets the size along one axis whatever the anchors' spread.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners (screen pixels on screen-space canvases).
    Rect WorldRect() const;
    // Whether a world-space point lies inside the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vector2 world) const { return ContainsWorldPoint(Vector3(world)); }
    bool ContainsWorldPoint(Vector3 world) const;

    RectTransform* parentRect() const;
    // Writes the pivot's position into the Transform. Someone who moved the Transform directly
    // (a local-move tween) moved the anchored position: that move is kept.
    void SyncTransform() const;
    // Syncs every ancestor, then this one, so world queries see current layout.
    void SyncChain() const;

  private:
    Vector2 ParentSize() const;
    Vector2 LocalPivotPosition() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 lastWritten_{};
    // The parent's RectTransform as last looked up, valid while the parent and its component
    // list are the same: layout reads it several times per node and frame.
    mutable const GameObject* parentSeen_ = nullptr;
    mutable uint64_t parentVersion_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    mutable bool written_ = false;
};

}  // namespace engine
