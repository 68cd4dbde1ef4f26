/*
 * Plays the entrance of a tutorial step: the panel and its canvas group are put into a starting
 * state and tweened back to their laid-out one, in unscaled time so that a changed time scale does
 * not affect it. The avatar is loaded separately, through a handle held until the next load or the
 * component's destruction.
 */
#include "framework/tutorial/TutorialUIMask3.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/Helper.h"

namespace ramparion {

void TutorialUIMask3::Start() {
    TutorialUIMask2::Start();
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(0);
        engine::DoFade(*group, 1.0f, kIntroSeconds).SetUnscaled().SetLink(gameObject());
    }
    if (engine::GameObject* panel = gojPanel.get()) {
        auto* rt = engine::RectTransform::Of(panel);
        const engine::Vector2 place = rt->anchoredPosition();
        // With isLeft true, a panel resting at x = 100 starts at 170 and moves left; with false it
        // starts at 30.
        const float from = place.x + (isLeft ? kSlideDistance : -kSlideDistance);
        rt->SetAnchoredPosition({from, place.y});
        engine::DoAnchorPosX(*rt, place.x, kIntroSeconds).SetUnscaled().SetLink(gameObject());
    }
}

void TutorialUIMask3::LoadAvatar(const std::string& address) {
    engine::Image* image = imageAvatar.get();
    if (!image) return;
    if (avatarHandle_.IsValid()) avatarHandle_.Release();
    avatarHandle_ = Helper::LoadImage(*image, address);
}

void TutorialUIMask3::OnDestroy() {
    if (avatarHandle_.IsValid()) avatarHandle_.Release();
}

}  // namespace ramparion
