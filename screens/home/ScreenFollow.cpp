#include "screens/home/ScreenFollow.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace ramparion {

ScreenFollow::ScreenFollow(const engine::GameObject& canvasChild)
    : camera_(engine::Camera::main()) {
    engine::Canvas* canvas = canvasChild.GetComponentInParent<engine::Canvas>();
    if (engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr)
        scale_ = root->scaleFactor();
}

bool ScreenFollow::PlaceOver(engine::GameObject& widget, const engine::GameObject& character,
                             float offsetY) const {
    engine::Vector2 screen;
    if (!camera_ || !camera_->TryWorldToScreen(character.transform().position(), screen))
        return false;
    widget.transform().SetPosition({screen.x, screen.y + offsetY * scale_, 0});
    return true;
}

}  // namespace ramparion
