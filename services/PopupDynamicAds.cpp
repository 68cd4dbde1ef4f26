/*
 * Offers one resource for one watched ad. Init fills the frame, the button leads to the ad or to a
 * short delay when ads are removed, and both ways end in GetReward. The resource frame doubles as
 * the record of the offer: the reward is read back from it, so Init has to run before a reward can
 * be right.
 */
#include "services/PopupDynamicAds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/ComponentDelayExtension.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/resources/ResourcePrefabs.h"
#include "services/AdRewardFlow.h"
#include "services/GoogleAdsManager.h"
#include "state/GD_Common.h"

namespace ramparion {

// The image is loaded again only when the resource changes, while the amount is set on each call.
// Without a frame the call does nothing.
void PopupDynamicAds::Init(int32_t resourceId, int64_t amount) {
    ResourceFrame3* frame = resourceFrame3.get();
    if (!frame) return;
    if (frame->ResourceId() != resourceId) {
        frame->SetResourceId(resourceId);
        frame->LoadImage();
    }
    frame->SetAmount(amount);
}

void PopupDynamicAds::Start() {
    // `wired_` keeps a repeated Start from adding a second click handler, which would run each tap
    // twice.
    if (wired_ || !btnWatchAds) return;
    wired_ = true;
    btnWatchAds->onClick().Add([this] { OnBtnWatchAdsClick(); }, this);
}

void PopupDynamicAds::OnBtnWatchAdsClick() {
    if (AdRewardFlow::AdRemoved()) {
        // Blocks input for the length of the delay; GetReward lifts the block.
        PopupPreventClickManager::Instance().Show();
        ComponentDelayExtension::InvokeDelayRealtime(*this, AdRewardFlow::kAdFreeDelaySeconds,
                                                     [this] { GetReward(); });
        return;
    }
    engine::Ref<PopupDynamicAds> self(this);
    // The flag for an earned reward is ignored, so closing the ad pays. The reference is tested
    // because the popup may be gone by then.
    GoogleAdsManager::Instance().ShowRewardVideo([self](bool) {
        if (self) self->GetReward();
    });
}

void PopupDynamicAds::GetReward() {
    // The offer pays once, however many taps reached it.
    if (!rewarded_ && resourceFrame3) {
        // Set before anything is paid, so a second callback finds the offer already used.
        rewarded_ = true;
        // Counted on the ad-free way as well, since both ways come through here.
        GD_Common::Instance().WatchedAds();
        const GameData::Resource reward(resourceFrame3->ResourceId(), resourceFrame3->Amount());
        AdRewardFlow::Grant(reward);
        AdRewardFlow::ShowGotReward({reward}, false);
        if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
    }
    // Outside the condition on purpose of the flow: a repeated call that pays nothing must still
    // lift the input block.
    PopupPreventClickManager::Instance().Hide();
}

engine::GameObject* PopupDynamicAds::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupDynamicAds", parent)->gameObject();
    auto* popup = root->AddComponent<PopupDynamicAds>();
    auto* panel = PopupPrefabs::FramedPanel(root, {720, 480});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {640, 56});
    UiNodes::Label("Text", title->gameObject(), "FREE REWARD", 40, PopupPrefabs::kPanelEdge);
    // Instantiated by address, so the resource frame prefab must be in the current registry before
    // this popup is built.
    engine::GameObject* frame =
        engine::AssetRegistry::Current().Instantiate(ResourcePrefabs::kResourceFrame3, panel);
    engine::RectTransform::Of(frame)->SetAnchoredPosition({0, 30});
    popup->resourceFrame3 = engine::Ref<ResourceFrame3>(frame->GetComponent<ResourceFrame3>());
    popup->btnWatchAds = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnWatchAds", panel, {0.5f, 0}, {0, 80}, {280, 84}, {0.2f, 0.65f, 0.3f, 1}, "Watch"));
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
