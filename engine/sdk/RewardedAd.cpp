/*
 * Plays one ad as a full-screen overlay and reports its events through the main-thread queue. Show
 * builds the overlay and starts a timer; whichever comes first, the timer or the close button,
 * ends the ad through Close. The timer, the button and the queued events hold weak pointers, so
 * the ad must be owned by a shared_ptr, and its owner must keep it until the reward has arrived.
 * The flags shown_, showing_ and destroyed_ decide what may still happen.
 */
#include "engine/sdk/RewardedAd.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Above every screen, popup and input overlay of the game.
constexpr int kAdSortingOrder = 32000;

// Started by Show. If the ad was closed, destroyed or released during the wait, it ends here
// without a reward.
Task<void> PlayOutRt(std::weak_ptr<RewardedAd> ad, double seconds, std::function<void()> onReward) {
    co_await WaitForSecondsRealtime(seconds);
    auto alive = ad.lock();
    if (!alive || !alive->showing()) co_return;
    // Queued before Close queues its own event, so the reward is posted ahead of the closed event.
    Application::Current().mainThread().Post(std::move(onReward));
    alive->Close();
}

}  // namespace

RewardedAd::RewardedAd(std::string adUnitId, double adSeconds, bool showFails)
    : adUnitId_(std::move(adUnitId)), adSeconds_(adSeconds), showFails_(showFails) {}

// Releasing an ad that is still on screen takes its overlay away too.
RewardedAd::~RewardedAd() {
    if (GameObject* go = overlay_.get()) engine::Destroy(go);
}

void RewardedAd::Post(std::function<void()> fn) {
    std::weak_ptr<RewardedAd> self = weak_from_this();
    // A destroyed ad's handlers are gone with it.
    Application::Current().mainThread().Post([self, fn = std::move(fn)] {
        // Holding `ad` during the call keeps the object alive for handlers that captured a plain
        // `this`.
        if (auto ad = self.lock(); ad && !ad->destroyed_) fn();
    });
}

void RewardedAd::Show(std::function<void()> onUserEarnedReward) {
    if (!CanShowAd()) return;
    // Set before the failure branch, so a failed showing uses up the ad as well and another one
    // must be loaded.
    shown_ = true;
    if (showFails_) {
        Post([this] {
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed("The ad could not be shown");
        });
        return;
    }
    showing_ = true;
    BuildOverlay();
    Post([this] {
        if (OnAdImpressionRecorded) OnAdImpressionRecorded();
        if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    });
    std::weak_ptr<RewardedAd> self = weak_from_this();
    auto reward = [self, onUserEarnedReward = std::move(onUserEarnedReward)] {
        auto ad = self.lock();
        // Checked again because Destroy can come between queuing the reward and running it.
        if (!ad || ad->destroyed_) return;
        if (ad->OnAdPaid) ad->OnAdPaid();
        if (onUserEarnedReward) onUserEarnedReward();
    };
    PlayOutRt(self, adSeconds_, std::move(reward)).Forget();
}

void RewardedAd::Close() {
    // Makes a repeated call harmless, so the closed event is queued once per showing.
    if (!showing_) return;
    showing_ = false;
    if (GameObject* go = overlay_.get()) engine::Destroy(go);
    overlay_ = {};
    Post([this] {
        if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
    });
}

// Unlike Close, it raises no closed event, and events already queued are dropped through
// destroyed_.
void RewardedAd::Destroy() {
    destroyed_ = true;
    showing_ = false;
    if (GameObject* go = overlay_.get()) engine::Destroy(go);
    overlay_ = {};
}

void RewardedAd::BuildOverlay() {
    GameObject* root = GameObject::Create(kOverlayName);
    // Kept across scene loads, so a scene change doesn't remove a playing ad.
    root->DontDestroyOnLoad();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kAdSortingOrder);
    RectTransform::Of(root)->Stretch();

    GameObject* screen = GameObject::Create("AdScreen", root);
    RectTransform::Of(screen)->Stretch();
    screen->AddComponent<Image>()->SetColor({0.05f, 0.05f, 0.08f, 1});

    GameObject* caption = GameObject::Create("AdText", root);
    RectTransform::Of(caption)->Stretch();
    auto* text = caption->AddComponent<Text>();
    text->SetText("Rewarded ad");
    text->SetFontSize(64);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    GameObject* close = GameObject::Create(kCloseButtonName, root);
    auto* rt = RectTransform::Of(close);
    // Anchors and pivot share the top right corner, so the offset of -30 puts the button's edges
    // 30 units inside the screen's.
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({110, 110});
    rt->SetAnchoredPosition({-30, -30});
    close->AddComponent<Image>()->SetColor({0.85f, 0.85f, 0.85f, 1});
    GameObject* cross = GameObject::Create("Text", close);
    RectTransform::Of(cross)->Stretch();
    auto* crossText = cross->AddComponent<Text>();
    crossText->SetText("X");
    crossText->SetFontSize(56);
    crossText->SetColor({0.1f, 0.1f, 0.1f, 1});
    crossText->SetAlignment(TextAnchor::MiddleCenter);
    crossText->SetRaycastTarget(false);
    // Weak, so the button's handler doesn't keep the ad alive.
    std::weak_ptr<RewardedAd> self = weak_from_this();
    close->AddComponent<Button>()->onClick().Add([self] {
        if (auto ad = self.lock()) ad->Close();
    });
    overlay_ = Ref<GameObject>(root);
}

}  // namespace engine
