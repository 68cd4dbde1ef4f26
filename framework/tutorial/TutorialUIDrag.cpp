/*
 * Runs a drag hint: Init places a frame at each end, the arrow between them and a looping hand,
 * and the pointer events then relay the player's own drag to the host components. IsDrag ties
 * those events together: OnPointerDown raises it when the touch lands on the ray cast target, the
 * later events pass nothing on without it, and OnEndDrag lowers it. Init has to come before a drag
 * can be relayed, since it fills the host list and the destination.
 */
#include "framework/tutorial/TutorialUIDrag.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/Helper.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/tutorial/ITutDropHandler.h"
#include "framework/tutorial/ITutPointerUpHandler.h"
#include "framework/tutorial/TutorialAttentionEffect.h"
#include "framework/tutorial/TutorialUILineRenderer.h"
#include "framework/tutorial/TutorialUIMask.h"

namespace ramparion {
namespace {

// Sets the size along each axis and moves the node to a screen point, keeping its own z so that
// its depth in the canvas doesn't change.
void PlaceAt(engine::GameObject& go, engine::Vector2 screen, engine::Vector2 size) {
    auto* rt = engine::RectTransform::Of(&go);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    const float z = go.transform().position().z;
    go.transform().SetPosition({screen.x, screen.y, z});
}

}  // namespace

void TutorialUIDrag::Awake() {
    BaseTutorialUIMask::Awake();
    if (!tutorialUILineRenderer)
        if (auto* line = gameObject()->GetComponentInChildren<TutorialUILineRenderer>(true))
            tutorialUILineRenderer = engine::Ref<TutorialUILineRenderer>(line);
    // The hint lets the screen show through; its own dimming only flashes.
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject()))
        if (engine::GameObject* overlay = popup->GojBgOverlay()) overlay->SetActive(false);
    // The hand stays hidden until Init knows the two ends it has to run between.
    if (engine::GameObject* hand = gojHand.get()) hand->SetActive(false);
    if (engine::Image* dimmed = imageDimed.get()) dimmed->SetAlpha(0);
}

void TutorialUIDrag::Start() {
    BaseTutorialUIMask::Start();
    if (engine::GameObject* instruction = gojInstruction.get())
        if (auto* group = instruction->GetComponent<engine::CanvasGroup>()) {
            // The panel fades in from transparent on unscaled time, so it still appears while the
            // game's time scale is zero; the link ends the tween together with this object.
            group->SetAlpha(0);
            engine::DoFade(*group, 1.0f, 1.0f).SetUnscaled().SetLink(gameObject());
        }
    if (engine::Button* bg = buttonBg.get())
        bg->onClick().Add(
            [this] {
                // A click that belongs to a relayed drag is no stray touch, so it doesn't set off
                // the attention effect.
                if (!IsDrag) PlayAttention();
            },
            this, "attention");
}

void TutorialUIDrag::Init(std::vector<engine::Component*> hosts, engine::GameObject* rayCastTarget,
                          engine::Vector2 source, engine::Vector2 des, engine::Vector2 sizeOfSource,
                          engine::Vector2 sizeOfDes, engine::Vector2 desOffset) {
    // Brings the layout up to date before sizes and positions are written or the hand's width is
    // read below.
    engine::CanvasSystem::Current().UpdateLayout();
    // A repeated Init replaces the former hosts. Null entries are dropped and the order is kept,
    // because it decides which host is asked first.
    gojHostEventPointer.clear();
    for (engine::Component* host : hosts)
        if (host) gojHostEventPointer.emplace_back(host);
    gojRayCastForFireEvent = engine::Ref<engine::GameObject>(rayCastTarget);
    destination = des;
    desOffsetForCheckNearby = desOffset;

    if (engine::Image* image = imgDestination.get()) PlaceAt(*image->gameObject(), des, sizeOfDes);
    if (engine::GameObject* hold = gojHold.get()) PlaceAt(*hold, source, sizeOfSource);
    if (TutorialUILineRenderer* line = tutorialUILineRenderer.get())
        line->Init(source, des, std::max(sizeOfSource.x, sizeOfSource.y),
                   std::max(sizeOfDes.x, sizeOfDes.y));

    engine::GameObject* hand = gojHand.get();
    // The frames and the arrow are already in place here, so a hint without a hand still shows
    // both ends.
    if (!hand) return;
    hand->SetActive(true);
    // Moves the hand right by half its on-screen width, so its left edge meets the point if the
    // pivot is central: a width of 100 at scale factor 1.5 gives 75.
    const float halfHand = engine::RectTransform::Of(hand)->rect().width / 2 * scaleFactor;
    const engine::Vector3 z{0, 0, hand->transform().position().z};
    hand->transform().SetPosition(engine::Vector3{source.x + halfHand, source.y, 0} + z);
    hand->transform().SetLocalEulerAngles({0, 0, 0});
    // Stops the loop of an earlier Init, which would otherwise go on moving the same transform
    // towards the old destination.
    handSeq_.Kill();
    auto& tweens = engine::TweenManager::Current();
    engine::Transform& t = hand->transform();
    handSeq_ = tweens.Sequence();
    // One round takes three seconds: tilt at the source, move to the destination, straighten up
    // there.
    handSeq_.Append(tweens.LocalRotate(t, {0, 0, TutorialUIMask::kHandAngle}, 1.0f))
        .Append(tweens.Move(t, engine::Vector3{des.x + halfHand, des.y, 0} + z, 1.0f))
        .Append(tweens.LocalRotate(t, {0, 0, 0}, 1.0f))
        .SetLoops(-1)
        .SetUnscaled()
        .SetLink(gameObject());
}

// Compares squared lengths, which saves a square root. With destination (900, 400), offset (0, 50)
// and scale factor 1 the centre is (900, 450): a pointer at (960, 510) gives 3600 + 3600 = 7200
// and is near, while (970, 510) gives 8500 and is not.
bool TutorialUIDrag::IsNearbyDestination(engine::Vector2 pointer) const {
    return (pointer - (destination + desOffsetForCheckNearby)).sqrMagnitude() <=
           kNearbySqrDistance * scaleFactor;
}

// Hands the event to the first live, enabled host that implements H and stops there, so one event
// never reaches two hosts. Hosts lacking H are passed over, which lets different hosts serve
// different events of the same drag.
template <class H, class F>
void TutorialUIDrag::ForwardToFirst(F&& call) {
    for (const auto& ref : gojHostEventPointer) {
        engine::Component* host = ref.get();
        if (!host || !host->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(host)) {
            call(*handler);
            return;
        }
    }
}

void TutorialUIDrag::OnPointerDown(engine::PointerEventData& e) {
    // A touch that fails this check leaves IsDrag as it was and reaches no host.
    if (!Helper::CheckUIRayCast(gojRayCastForFireEvent.get())) return;
    IsDrag = true;
    ForwardToFirst<engine::IPointerDownHandler>(
        [&](engine::IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void TutorialUIDrag::OnBeginDrag(engine::PointerEventData& e) {
    if (!IsDrag) return;
    ForwardToFirst<engine::IBeginDragHandler>(
        [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void TutorialUIDrag::OnDrag(engine::PointerEventData& e) {
    if (!IsDrag) return;
    ForwardToFirst<engine::IDragHandler>([&](engine::IDragHandler& h) { h.OnDrag(e); });
}

void TutorialUIDrag::OnEndDrag(engine::PointerEventData& e) {
    if (!IsDrag) return;
    ForwardToFirst<engine::IEndDragHandler>([&](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
    // Lowered after the host was told. OnPointerUp and OnDrop need the flag too, so they relay
    // nothing once this has run.
    IsDrag = false;
}

// Can't use ForwardToFirst, because each host is tried for two interfaces. ITutPointerUpHandler
// wins within one host as it also takes the nearness result, but list order comes first: a plain
// handler at the front beats a tutorial handler behind it.
void TutorialUIDrag::OnPointerUp(engine::PointerEventData& e) {
    if (!IsDrag) return;
    const bool near = IsNearbyDestination(e.position);
    for (const auto& ref : gojHostEventPointer) {
        engine::Component* host = ref.get();
        if (!host || !host->isActiveAndEnabled()) continue;
        if (auto* tut = dynamic_cast<ITutPointerUpHandler*>(host)) {
            tut->OnPointerUp(e, near);
            return;
        }
        if (auto* plain = dynamic_cast<engine::IPointerUpHandler*>(host)) {
            plain->OnPointerUp(e);
            return;
        }
    }
}

// Picks its host in the same way as OnPointerUp, with ITutDropHandler tried before the plain drop
// handler.
void TutorialUIDrag::OnDrop(engine::PointerEventData& e) {
    if (!IsDrag) return;
    const bool near = IsNearbyDestination(e.position);
    for (const auto& ref : gojHostEventPointer) {
        engine::Component* host = ref.get();
        if (!host || !host->isActiveAndEnabled()) continue;
        if (auto* tut = dynamic_cast<ITutDropHandler*>(host)) {
            tut->OnDrop(e, near);
            return;
        }
        if (auto* plain = dynamic_cast<engine::IDropHandler*>(host)) {
            plain->OnDrop(e);
            return;
        }
    }
}

// Uses the source frame as the focus of the effect, since that is where the drag has to begin. A
// missing button, image or frame means no effect.
void TutorialUIDrag::PlayAttention() {
    engine::Button* bg = buttonBg.get();
    engine::Image* dimmed = imageDimed.get();
    engine::GameObject* hold = gojHold.get();
    if (!bg || !dimmed || !hold) return;
    TutorialAttentionEffect::Play(*bg, *dimmed, *engine::RectTransform::Of(hold), scaleFactor);
}

void TutorialUIDrag::OnDestroy() {
    // The sequence loops without end, so it is stopped here rather than left to finish.
    handSeq_.Kill();
}

}  // namespace ramparion
