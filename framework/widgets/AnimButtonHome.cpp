/*
 * Starts two entrance tweens together, a fade on the icon and a drop of the whole button. The
 * constructor refuses null, but the reference can still become empty when the button is destroyed,
 * and Show then does nothing.
 */
#include "framework/widgets/AnimButtonHome.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/widgets/AnimHelper.h"

namespace ramparion {

AnimButtonHome::AnimButtonHome(engine::Button* btnHome) : btnHome_(btnHome) {
    if (!btnHome) throw std::invalid_argument("btnHome");
}

void AnimButtonHome::Show() {
    if (!btnHome_) return;
    engine::GameObject* root = btnHome_->gameObject();
    // The icon, not the button's own background, is what fades in.
    engine::Image* icon = nullptr;
    // The search can return the button's own image as well, hence the comparison with root. A
    // button without another image fades its own.
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject() != root) {
            icon = image;
            break;
        }
    }
    if (!icon) icon = root->GetComponent<engine::Image>();
    if (icon) AnimHelper::FadeIn(*icon);
    AnimHelper::SlidingTop2Bot(root->transform());
}

}  // namespace ramparion
