#pragma once
// A scroll view: drags move the content inside the viewport, with clamped, elastic or free
// movement and inertia; the normalised position is 0 at the left/bottom, 1 at the right/top.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* content() const;
    void SetContent(RectTransform* rt);
    // The visible window; the scroll view's own rectangle when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt);
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    void SetDecelerationRate(float r) { deceleration_ = r; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    // Raised with the normalised position whenever the content moves or resizes.
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    struct Bounds {
        Rect view;
        Rect content;  // grown to the view's size when smaller, around the content's pivot
    };
    Bounds CurrentBounds() const;
    // How far the content must move (screen units) to be back inside the bounds after `delta`.
    Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
    float NormalizedOnAxis(const Bounds& b, int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    // Moves the content by a screen-space delta along the enabled axes.
    void MoveContent(Vector2 screenDelta);
    float ContentScale() const;
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;  // content's screen position at drag start
    Vector2 prevContentPos_;
    Rect prevContent_;
    Rect prevView_;
    bool havePrev_ = false;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
