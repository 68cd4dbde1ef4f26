/*
 * Builds and drives one row of the ads chain, whose button passes the row number to OnBtnAdsClick.
 * Build makes the nodes and stores the references, Init fills in the row's data and state, and
 * Start connects the button. The row grants nothing itself; its owner reacts to the event and
 * calls SetIsClaimed and SetCanClaim.
 */
#include "services/AdsChainRow.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/resources/ResourceFrame.h"
#include "framework/resources/ResourcePrefabs.h"

namespace ramparion {

void AdsChainRow::Init(int32_t rowNumber, bool claimed, const GameData::Resource& resource,
                       bool showArrowDown, bool claimable) {
    row = rowNumber;
    resource_ = resource;
    SetIsClaimed(claimed);
    SetCanClaim(claimable);
    if (gojArrowDown) gojArrowDown->SetActive(showArrowDown);
    // A claimed row hides its reward holder, so no frame is made for it.
    if (claimed || !resourceWrp) return;
    engine::GameObject* frameGo =
        engine::AssetRegistry::Current().Instantiate(prfResourceFrame, resourceWrp.get());
    if (auto* frame = frameGo->GetComponent<ResourceFrame>())
        frame->Init(resource.ResourceId, resource.Amount);
}

// The claimed mark and the button sit on the same spot, so they are switched in opposite
// directions. The reward is hidden together with the button.
void AdsChainRow::SetIsClaimed(bool value) {
    isClaimed = value;
    if (txtClaimed) txtClaimed->SetActive(value);
    if (btnAds) btnAds->gameObject()->SetActive(!value);
    if (resourceWrp) resourceWrp->SetActive(!value);
}

// This changes the button's enabled look and state but not its visibility, which belongs to
// SetIsClaimed.
void AdsChainRow::SetCanClaim(bool value) {
    canClaim = value;
    if (btnAds) btnAds->SetBtnEnable(value);
}

void AdsChainRow::Start() {
    // Without a button wired_ stays false and nothing is connected. The flag keeps a second Start
    // from adding a second handler, which would raise the event twice per tap.
    if (wired_ || !btnAds || !btnAds->button()) return;
    wired_ = true;
    btnAds->button()->onClick().Add(
        [this] {
            // The claimed state is tested at the tap and not when wiring, because it can change
            // after Start.
            if (!isClaimed) OnBtnAdsClick.Invoke(row);
        },
        this);
}

engine::GameObject* AdsChainRow::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Node("AdsChainRow", parent, {0.5f, 1}, {0, 0}, {860, kHeight});
    root->gameObject()->AddComponent<engine::Image>()->SetColor({0.22f, 0.27f, 0.4f, 1});
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* row = root->gameObject()->AddComponent<AdsChainRow>();
    auto* wrp = UiNodes::Node("ResourceWrp", root->gameObject(), {0, 0.5f}, {90, 0}, {112, 112});
    row->resourceWrp = engine::Ref<engine::GameObject>(wrp->gameObject());
    // The frame is kept as a prefab address; Init instantiates it under resourceWrp.
    row->prfResourceFrame = ResourcePrefabs::kResourceFrame;
    auto* claimed =
        UiNodes::Node("TxtClaimed", root->gameObject(), {1, 0.5f}, {-150, 0}, {240, 80});
    UiNodes::Label("Text", claimed->gameObject(), "Claimed", 36, PopupPrefabs::kPanelEdge);
    row->txtClaimed = engine::Ref<engine::GameObject>(claimed->gameObject());
    auto* btn =
        ButtonPrefabs::MakeButton<KlButton>("BtnAds", root->gameObject(), {1, 0.5f}, {-150, 0},
                                            {240, 84}, {0.2f, 0.65f, 0.3f, 1}, "Watch");
    auto* disabled = UiNodes::Panel("ImageDisable", btn->gameObject(), {0.5f, 0.5f}, {0, 0},
                                    {240, 84}, {0.35f, 0.35f, 0.38f, 1});
    disabled->SetRaycastTarget(false);
    // As the first child, the grey panel is drawn behind the button's label, which stays readable
    // while disabled.
    disabled->transform().SetSiblingIndex(0);
    auto* enableDisable = btn->gameObject()->AddComponent<ButtonEnableDisable>();
    enableDisable->imageDisable = engine::Ref<engine::GameObject>(disabled->gameObject());
    enableDisable->SetBtnEnable(true);
    row->btnAds = engine::Ref<ButtonEnableDisable>(enableDisable);
    auto* arrow = UiNodes::Panel("ArrowDown", root->gameObject(), {0.5f, 0}, {0, -6}, {36, 14},
                                 PopupPrefabs::kPanelEdge);
    arrow->SetRaycastTarget(false);
    row->gojArrowDown = engine::Ref<engine::GameObject>(arrow->gameObject());
    return root->gameObject();
}

}  // namespace ramparion
