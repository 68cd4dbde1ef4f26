/*
 * Ties a graphic to its object's RectTransform, looked up on each call, and by default tests hits
 * against that rectangle, passing the screen point on as a world point.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

}  // namespace engine
