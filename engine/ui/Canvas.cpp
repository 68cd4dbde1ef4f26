/*
 * Registers a canvas with the CanvasSystem while it is enabled, and answers questions about its
 * place in the tree by walking up the parent objects: which canvas is the root and which one sorts
 * it. The answers are worked out on each call, so a new parent takes effect at once. FitToScreen
 * relies on the scale factor, which has to be set before it runs.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    // A canvas is what makes the UI services run: layout after LateUpdate, input before Update.
    CanvasSystem::Current();
    EventSystem::Current();
}

void Canvas::OnEnable() {
    CanvasSystem::Current().Register(this);
}

void Canvas::OnDisable() {
    // A missing service is accepted here, as there is then no list to leave.
    if (auto* cs = Application::Current().FindService<CanvasSystem>()) cs->Unregister(this);
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Camera>(camera);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

// Climbs past the first canvas it meets, so the topmost wins: with A above B above C, C answers A.
Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* up = g->GetComponent<Canvas>()) c = up;
    return c;
}

// With a root A, an overriding B below it and plain C and D below that, D answers B. The parent
// lookup cannot give null, because a canvas that is not a root has another one above it.
Canvas* Canvas::sortingCanvas() {
    Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting())
        c = c->gameObject()->parent()->GetComponentInParent<Canvas>();
    return c;
}

RenderMode Canvas::rootRenderMode() const {
    // The cast is needed only because rootCanvas is not const; the walk changes nothing.
    return const_cast<Canvas*>(this)->rootCanvas()->renderMode();
}

void Canvas::FitToScreen(float screenWidth, float screenHeight) {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    // A 1920 x 1080 screen at scale factor 1.5 gives a rectangle of 1280 x 720 units, which the
    // local scale of 1.5 brings back to screen pixels. The division is sound because
    // SetScaleFactor replaces zero and negative factors with 1.
    const Vector2 size{screenWidth / scaleFactor_, screenHeight / scaleFactor_};
    const Vector3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
    // Every pass fits every screen canvas; one that already fits is left as it is.
    const Vector2 zero{0, 0}, half{0.5f, 0.5f}, centre{screenWidth * 0.5f, screenHeight * 0.5f};
    if (SameLayoutValue(rt->anchorMin(), zero) && SameLayoutValue(rt->anchorMax(), zero) &&
        SameLayoutValue(rt->pivot(), half) && SameLayoutValue(rt->sizeDelta(), size) &&
        SameLayoutValue(rt->anchoredPosition(), centre) &&
        SameLayoutValue(transform().localScale(), scale) &&
        SameLayoutValue(transform().localRotation(), Quaternion::identity()))
        return;
    rt->SetAnchors(zero, zero);
    rt->SetPivot(half);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    transform().SetLocalScale(scale);
    transform().SetLocalRotation(Quaternion::identity());
}

}  // namespace engine
