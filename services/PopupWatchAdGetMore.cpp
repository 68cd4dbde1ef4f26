/*
 * Offers a reward with two buttons and reports the chosen multiplier through OnTakeEvent. Build
 * creates the nodes, the opener fills them through Init, and Start wires the buttons. Both buttons
 * end in Take, which closes the popup and raises the event for the first choice only.
 */
#include "services/PopupWatchAdGetMore.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/resources/ResourcePrefabs.h"
#include "services/AdRewardFlow.h"
#include "services/GoogleAdsManager.h"

namespace ramparion {

// Sets up the picture, the amount and the ad button's caption. The id is set before LoadImage is
// called. With multiply 2 the caption is the localized "Take" followed by " x2". A missing frame
// or caption is skipped without stopping the other.
void PopupWatchAdGetMore::Init(int32_t resourceId, int64_t amount, int32_t multiply) {
    if (ResourceFrame3* frame = resourceFrame3.get()) {
        frame->SetResourceId(resourceId);
        frame->LoadImage();
        frame->SetAmount(amount);
    }
    if (txtWatchAds)
        txtWatchAds->SetText(engine::Localization::Current().GetLocalizedString("Take") + " x" +
                             std::to_string(multiply));
}

// Changes only the number shown; the picture and caption from Init stay.
void PopupWatchAdGetMore::SetAmount(int64_t amount) {
    if (resourceFrame3) resourceFrame3->SetAmount(amount);
}

void PopupWatchAdGetMore::Start() {
    // Keeps a repeated Start from wiring each button twice.
    if (wired_) return;
    wired_ = true;
    if (btnTake) btnTake->onClick().Add([this] { OnBtnTakeClick(); }, this);
    if (btnWatchAds) btnWatchAds->onClick().Add([this] { OnBtnWatchAdsClick(); }, this);
}

void PopupWatchAdGetMore::OnBtnTakeClick() {
    Take(1);
}

void PopupWatchAdGetMore::OnBtnWatchAdsClick() {
    // With ads removed the player gets the doubled reward at once, with no video.
    if (AdRewardFlow::AdRemoved()) {
        Take(2);
        return;
    }
    // The video's callback comes later, when the popup may be gone, so it holds a Ref and tests it
    // instead of using a bare pointer.
    engine::Ref<PopupWatchAdGetMore> self(this);
    GoogleAdsManager::Instance().ShowRewardVideo([self](bool) {
        if (self) self->Take(2);
    });
}

void PopupWatchAdGetMore::Take(float multiplier) {
    // The popup closes with its first choice; a later one would collect twice.
    if (taken_) return;
    // Set before the close and the event, so a listener that leads back into Take returns at once.
    // The event is a member raised after DestroyPopup, so this order counts on the component
    // outliving that call.
    taken_ = true;
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
    OnTakeEvent.Invoke(multiplier);
}

engine::GameObject* PopupWatchAdGetMore::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupWatchAdGetMore", parent)->gameObject();
    auto* popup = root->AddComponent<PopupWatchAdGetMore>();
    auto* panel = PopupPrefabs::FramedPanel(root, {760, 480});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {680, 56});
    UiNodes::Label("Text", title->gameObject(), "COLLECT", 40, PopupPrefabs::kPanelEdge);
    // The frame comes from the asset registry, so its prefab has to be registered before this
    // popup is built.
    engine::GameObject* frame =
        engine::AssetRegistry::Current().Instantiate(ResourcePrefabs::kResourceFrame3, panel);
    engine::RectTransform::Of(frame)->SetAnchoredPosition({0, 30});
    popup->resourceFrame3 = engine::Ref<ResourceFrame3>(frame->GetComponent<ResourceFrame3>());
    popup->btnTake = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnTake", panel, {0.3f, 0}, {0, 80}, {240, 84}, {0.3f, 0.45f, 0.7f, 1}, "Take"));
    // MakeButton hands back the caption's text here; it is kept so that Init can replace the
    // built-in "Take x2".
    engine::Text* caption = nullptr;
    popup->btnWatchAds = engine::Ref<engine::Button>(
        ButtonPrefabs::MakeButton<KlButton>("BtnWatchAds", panel, {0.7f, 0}, {0, 80}, {240, 84},
                                            {0.2f, 0.65f, 0.3f, 1}, "Take x2", &caption));
    popup->txtWatchAds = engine::Ref<engine::Text>(caption);
    return root;
}

}  // namespace ramparion
