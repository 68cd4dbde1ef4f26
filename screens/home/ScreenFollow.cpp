/*
 * Captures the main camera and the root canvas scale once, then places widgets at characters'
 * screen points and reports the values those placings depend on.
 */
#include "screens/home/ScreenFollow.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace ramparion {

ScreenFollow::ScreenFollow(const engine::GameObject& canvasChild)
    : camera_(engine::Camera::main()) {
    engine::Canvas* canvas = canvasChild.GetComponentInParent<engine::Canvas>();
    // Without a canvas above the child the scale stays 1, so offsets then count as plain pixels.
    if (engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr)
        scale_ = root->scaleFactor();
}

ScreenFollow::View ScreenFollow::view() const {
    View v;
    v.scale = scale_;
    // Without a camera the other fields keep their defaults, so two such views with the same scale
    // compare equal.
    if (const engine::Camera* c = camera_) {
        v.camera = c;
        v.position = c->transform().position();
        v.rotation = c->transform().rotation();
        v.pixels = c->pixelRect();
        v.fieldOfView = c->fieldOfView();
        v.orthographicSize = c->orthographicSize();
        v.nearClip = c->nearClipPlane();
        v.orthographic = c->orthographic();
    }
    return v;
}

bool ScreenFollow::PlaceOver(engine::GameObject& widget, const engine::GameObject& character,
                             float offsetY) const {
    engine::Vector2 screen;
    if (!camera_ || !camera_->TryWorldToScreen(character.transform().position(), screen))
        return false;
    // The offset is scaled to pixels: 50 units at scale 1.5 raise the widget by 75.
    widget.transform().SetPosition({screen.x, screen.y + offsetY * scale_, 0});
    return true;
}

}  // namespace ramparion
