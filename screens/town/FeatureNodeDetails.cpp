/*
 * Fills the feature popup from the feature's table row and sells the unlock. Build creates and
 * links the objects, then Init sets text, icon and price. A tap reads the price back from the
 * button, so the list checked and the list paid are the one Init put there. Payment and unlock run
 * in one TownPurchase, and listeners of OnUnlockSuccess hear of it after the purchase is stored.
 */
#include "screens/town/FeatureNodeDetails.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/Resource.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/IResourceFrame.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/TownPurchase.h"
#include "screens/town/TownTexts.h"
#include "state/GD_InnovationHouse.h"
#include "state/GD_Inventory.h"

namespace ramparion {

// Reads both amounts from the town configuration by key. Diamonds come first, the order in which
// BuildPriceButton adds its frames.
std::vector<GameData::Resource> FeatureNodeDetails::Price(const std::string& diamondKey,
                                                          const std::string& rockKey) {
    const auto& config = DatabaseConfigManager::Instance();
    return {GameData::Resource(static_cast<int32_t>(Define::Resource::Diamond),
                               config.GetTownConfigValueByKey<int32_t>(diamondKey)),
            GameData::Resource(static_cast<int32_t>(Define::Resource::Rock),
                               config.GetTownConfigValueByKey<int32_t>(rockKey))};
}

void FeatureNodeDetails::Init(int32_t feature, bool showBtnUnlock) {
    featureId = feature;
    const auto& row = DatabaseConfigManager::Instance().InnovationHouseFeatureSO.GetById(feature);
    if (txtDesc)
        txtDesc->SetText(TownTexts::Fill(row.Desc, "{Value}", TownTexts::FloatText(row.Value)));
    if (ButtonWithManyResources* button = btnUnlock.get()) {
        // The button's parent is switched, not the button, so the "Unlock" caption disappears with
        // it.
        if (engine::Transform* panel = button->transform().parent())
            panel->gameObject()->SetActive(showBtnUnlock);
        if (showBtnUnlock) {
            // The layer picks the pair of configuration keys: layer 1 reads
            // "InnovationHouse_DiamondForUnlockFeature_Layer1" and its rock twin, any other layer
            // reads the "_Layer2" pair.
            const std::string layer = row.Layer == 1 ? "_Layer1" : "_Layer2";
            button->SetResourcesNeed(Price("InnovationHouse_DiamondForUnlockFeature" + layer,
                                           "InnovationHouse_RockForUnlockFeature" + layer));
        }
        // Init can run more than once on the same content. A second listener would start two
        // purchases for one tap, so the click is wired the first time only; the handler reads
        // featureId at the tap and so follows the latest Init.
        if (!wired_) {
            wired_ = true;
            button->onClick.Add([this] { OnBtnUnlockClick(); }, this);
        }
    }
    if (featureFrame) featureFrame->Init(feature);
}

void FeatureNodeDetails::OnBtnUnlockClick() {
    ButtonWithManyResources* button = btnUnlock.get();
    if (!button) return;
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughAmount(button->Resources())) return;
    // The payment is a negated copy, so the button keeps its positive price: 50 diamonds and 200
    // rock are booked as -50 and -200.
    std::vector<GameData::Resource> payment = button->Resources();
    for (auto& resource : payment) resource.Amount = -resource.Amount;
    // Payment and unlock share one callable so that neither is stored without the other. The last
    // callable reads the house from the database again, which replaces an unlock that exists in
    // memory only.
    const bool stored = TownPurchase::Run(
        "Innovation feature",
        [&] {
            inventory.ChangeResouces(payment, true);
            GD_InnovationHouse::Instance().Unlock(featureId);
        },
        [] { GD_InnovationHouse::Instance().LoadFromDb(); });
    // After a failed save the unlock panel stays open for another tap, and OnUnlockSuccess is not
    // raised.
    if (!stored) return;
    if (engine::Transform* panel = button->transform().parent())
        panel->gameObject()->SetActive(false);
    OnUnlockSuccess.Invoke(featureId);
}

ButtonWithManyResources* FeatureNodeDetails::BuildPriceButton(engine::GameObject* parent,
                                                              const std::string& name) {
    auto& registry = engine::AssetRegistry::Current();
    engine::GameObject* go = registry.Instantiate(ButtonPrefabs::kButtonWithManyResources, parent);
    go->SetName(name);
    auto* button = go->GetComponent<ButtonWithManyResources>();
    for (auto resource : {Define::Resource::Diamond, Define::Resource::Rock}) {
        engine::GameObject* frameGo =
            registry.Instantiate(ResourcePrefabs::kResourceFrame2, button->wrpResource.get());
        // IResourceFrame is an interface, so the frame is found by casting the object's components
        // one by one. The first match is taken and the break keeps a second one from being listed
        // for the same resource.
        for (engine::Component* c : frameGo->GetComponents<engine::Component>()) {
            auto* frame = dynamic_cast<IResourceFrame*>(c);
            if (!frame) continue;
            // The id must be set before LoadImage, which takes no argument and so depends on what
            // the frame already holds.
            frame->SetResourceId(static_cast<int32_t>(resource));
            frame->LoadImage();
            button->resourceFrames.emplace_back(c);
            break;
        }
    }
    return button;
}

engine::GameObject* FeatureNodeDetails::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupInnovationHouseFeatureDetails", parent)->gameObject();
    auto* details = root->AddComponent<FeatureNodeDetails>();
    auto* panel = PopupPrefabs::FramedPanel(root, {760, 620});
    auto* frame = UiNodes::Panel("FeatureFrame", panel, {0.5f, 1}, {0, -130}, {150, 150},
                                 PopupPrefabs::kPanelEdge);
    frame->SetRaycastTarget(false);
    auto* icon = UiNodes::Panel("ImgFeature", frame->gameObject(), {0.5f, 0.5f}, {0, 0}, {130, 130},
                                engine::Color::white());
    icon->SetRaycastTarget(false);
    auto* featureFrame = frame->gameObject()->AddComponent<FeatureFrame>();
    featureFrame->imgFeature = icon;
    details->featureFrame = featureFrame;
    auto* desc = UiNodes::Node("TxtDesc", panel, {0.5f, 0.5f}, {0, 0}, {660, 140});
    details->txtDesc = UiNodes::Label("Text", desc->gameObject(), "", 32, engine::Color::white());
    // The button needs this panel of its own: Init and the unlock switch off the button's parent,
    // and directly under the framed panel that would hide the whole popup content.
    auto* unlockPanel = UiNodes::Node("UnlockPanel", panel, {0.5f, 0}, {0, 100}, {660, 120});
    UiNodes::Label(
        "Caption",
        UiNodes::Node("Caption", unlockPanel->gameObject(), {0.5f, 1}, {0, -10}, {400, 30})
            ->gameObject(),
        "Unlock", 26, PopupPrefabs::kPanelEdge);
    auto* unlock = BuildPriceButton(unlockPanel->gameObject(), "BtnUnlock");
    engine::RectTransform::Of(unlock->gameObject())->SetAnchoredPosition({0, -20});
    details->btnUnlock = unlock;
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
