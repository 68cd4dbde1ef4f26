/*
 * Spotlights one target on the screen. Init records the target and the canvas it is drawn by, then
 * PlaceHoleAndHand fits the hole, hand and close button to it. Update compares the positions
 * cached by that placement with the current ones and places again when either the target or the
 * hole has moved. Touches on the background button play an attention effect on the hole instead of
 * closing the step.
 */
#include "framework/tutorial/TutorialUIMask.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/tutorial/TutorialAttentionEffect.h"

namespace ramparion {
namespace {

// World position with the node's layout applied first, so a just-moved target reads right.
engine::Vector3 CurrentPosition(engine::GameObject& go) {
    if (auto* rt = go.GetComponent<engine::RectTransform>()) rt->SyncChain();
    return go.transform().position();
}

engine::CanvasGroup* InstructionGroup(engine::GameObject* instruction) {
    return instruction ? instruction->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void TutorialUIMask::Awake() {
    BaseTutorialUIMask::Awake();
    // The mask shades around its hole itself; the shell's shade would darken the target too.
    // Its background button still takes every touch outside the hole.
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject()))
        if (engine::GameObject* overlay = popup->GojBgOverlay()) overlay->SetActive(false);
    // Starts fully transparent, so no shade shows before the attention effect uses the image.
    if (engine::Image* dimmed = imageDimed.get()) dimmed->SetColor({1, 1, 1, 0});
    if (auto* group = InstructionGroup(gojInstruction.get())) group->SetAlpha(0);
}

void TutorialUIMask::Start() {
    BaseTutorialUIMask::Start();
    if (auto* group = InstructionGroup(gojInstruction.get())) {
        group->SetAlpha(0);
        // Runs on unscaled time and is not linked to this object, which is why OnDestroy kills it
        // by its group.
        engine::DoFade(*group, 1.0f, 1.0f).SetUnscaled();
    }
    if (engine::Button* bg = buttonBg.get())
        bg->onClick().Add([this] { PlayAttention(); }, this, "attention");
}

void TutorialUIMask::Init(int32_t tutorialId, int32_t stepId, const std::string& message,
                          engine::Transform& target) {
    gojLookAt = engine::Ref<engine::GameObject>(target.gameObject());
    // The root canvas decides how the target's position maps to the screen. A target outside a
    // canvas leaves the defaults, so its position is taken as screen units.
    if (auto* canvas = target.gameObject()->GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = canvas->rootCanvas();
        renderModeOfGojLookAt = root->renderMode();
        worldCameraOfGojLookAt = engine::Ref<engine::Camera>(root->worldCamera());
    }
    // Must be filled before PlaceHoleAndHand, which does nothing without it.
    if (engine::GameObject* hold = gojHold.get())
        holdRectTrans = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(hold));
    InitTutorialId(tutorialId, stepId);
    // A popup opened this frame is not fitted to the screen yet; place against the final layout.
    engine::CanvasSystem::Current().UpdateLayout();
    PlaceHoleAndHand();
    PlayHandAnimation();
    if (engine::GameObject* instruction = gojInstruction.get()) {
        instruction->SetActive(!message.empty());
        if (engine::Text* text = textMessage.get()) text->SetText(message);
    }
}

// Works from the cached position, so the cache has to be refreshed first. A target on a camera
// canvas has a world position that the camera must project; in other cases, or once the camera is
// gone, the position is returned unchanged.
engine::Vector3 TutorialUIMask::TargetScreenPoint() const {
    if (renderModeOfGojLookAt == engine::RenderMode::ScreenSpaceCamera)
        if (engine::Camera* camera = worldCameraOfGojLookAt.get())
            return camera->WorldToScreenPoint(cacheGojLookAtPos);
    return cacheGojLookAtPos;
}

void TutorialUIMask::PlaceHoleAndHand() {
    engine::GameObject* target = gojLookAt.get();
    engine::RectTransform* hold = holdRectTrans.get();
    if (!target || !hold) return;
    cacheGojLookAtPos = CurrentPosition(*target);
    const engine::Vector3 screen = TargetScreenPoint();
    // The hole keeps its own depth; the z of the projected point is not a canvas depth.
    const float depth = hold->transform().position().z;
    const engine::Vector3 holePosition{screen.x, screen.y, depth};
    hold->transform().SetPosition(holePosition);
    // Remembered so that Update can tell when something other than this method has moved the hole.
    placedHolePosition_ = holePosition;
    // A target without a RectTransform has no size to copy, so the hole keeps the one it has.
    if (auto* targetRect = target->GetComponent<engine::RectTransform>()) {
        const engine::Vector2 size = targetRect->rect().size();
        hold->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        hold->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
    // Sets the hand to the right of the hole's position, by 120 screen units at scale factor 1.5.
    if (engine::GameObject* hand = gojHand.get())
        hand->transform().SetPosition(holePosition +
                                      engine::Vector3{kHandOffset * scaleFactor, 0, 0});
    // The close button sits exactly over the hole, so touching the target touches it.
    if (engine::Button* close = btnClose.get()) {
        auto* closeRect = engine::RectTransform::Of(close->gameObject());
        close->transform().SetPosition(holePosition);
        // Read back from the hole after its resize, so the button matches it even when the target
        // gave no size.
        const engine::Vector2 size = hold->rect().size();
        closeRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        closeRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
}

void TutorialUIMask::PlayHandAnimation() {
    engine::GameObject* hand = gojHand.get();
    if (!hand) return;
    // Two loops on the same rotation would fight each other, so a running one is ended first.
    tweenSeq.Kill();
    auto& tweens = engine::TweenManager::Current();
    engine::Transform& t = hand->transform();
    tweenSeq = tweens.Sequence();
    // Rocks the hand to kHandAngle and back, two seconds a round. Position isn't animated, which
    // leaves PlaceHoleAndHand free to move the hand while the loop runs.
    tweenSeq.Append(tweens.LocalRotate(t, {0, 0, kHandAngle}, 1.0f))
        .Append(tweens.LocalRotate(t, {0, 0, 0}, 1.0f))
        .SetLoops(-1)
        .SetUnscaled();
}

void TutorialUIMask::PlayAttention() {
    engine::Button* bg = buttonBg.get();
    engine::Image* dimmed = imageDimed.get();
    engine::RectTransform* hold = holdRectTrans.get();
    // The background can be clicked before Init has cached the hole's RectTransform, so it is
    // looked up from the node in that case.
    if (!hold)
        if (engine::GameObject* go = gojHold.get()) hold = engine::RectTransform::Of(go);
    if (!bg || !dimmed || !hold) return;
    TutorialAttentionEffect::Play(*bg, *dimmed, *hold, scaleFactor);
}

void TutorialUIMask::Update() {
    engine::GameObject* target = gojLookAt.get();
    // Once the target is destroyed the hole stays at its last place.
    if (!target) return;
    engine::GameObject* hold = gojHold.get();
    // The mask's own canvas may move too (a new screen size), taking the hole off the target.
    const bool holeMoved = hold && CurrentPosition(*hold) != placedHolePosition_;
    // Placing writes both cached positions, so while nothing moves a frame costs two comparisons
    // and no layout writes.
    if (holeMoved || CurrentPosition(*target) != cacheGojLookAtPos) PlaceHoleAndHand();
}

void TutorialUIMask::OnDestroy() {
    // Ends the fade and the endless hand loop, so neither goes on after this content is gone.
    if (auto* group = InstructionGroup(gojInstruction.get()))
        engine::TweenManager::Current().Kill(group);
    tweenSeq.Kill();
}

}  // namespace ramparion
