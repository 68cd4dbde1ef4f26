/*
 * Fills one entry of a building list and leads from it to the details popup. Build makes the
 * button, the picture, the name and an empty price holder; Init then loads the data for an id and
 * adds price labels. A tap opens the popup, hands it the stored id and place, and announces its
 * content through OnBuildingDetailsShow. Build has to set the price holder and the label address
 * before Init, or no price appears.
 */
#include "screens/town/BuildingRow.h"

#include <algorithm>

#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/resources/ResourceFrame2.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/BuildingDetails.h"
#include "screens/town/TownScreenHelper.h"
#include "state/GD_Building.h"

namespace ramparion {

// The id and place are kept for the later tap, while the config row is read just for display. The
// details popup looks the row up again by id.
void BuildingRow::Init(int32_t id, int32_t place) {
    id_ = id;
    place_ = place;
    const auto& row = DatabaseConfigManager::Instance().TownBuildingSO.GetById(id);
    if (imgAvatar) {
        // Lets go of the earlier picture before the member takes the new handle.
        oloadImgBuilding.Release();
        oloadImgBuilding = Helper::LoadImage(*imgAvatar, row.ImageAddress);
    }
    if (txtName) txtName->SetText(TownScreenHelper::Localized(row.Name));
    const auto& owned = GD_Building::Instance().Buildings;
    const bool owns = std::any_of(owned.begin(), owned.end(),
                                  [id](const GameData::Building& b) { return b.Id == id; });
    // Ownership means a record in the town list, placed or not, the same test the details popup
    // uses, so both agree on when a price is shown.
    if (!owns) {
        if (row.Gold > 0) AddResourceNeed(Define::Resource::Gold, row.Gold);
        if (row.Diamond > 0) AddResourceNeed(Define::Resource::Diamond, row.Diamond);
    }
    // Guards the click handler alone. A second registration would make one tap open two popups.
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().Add([this] { OnRowClick(); }, this);
}

// Instantiates one label under the price holder. Without a holder or a label address it returns
// quietly, and the row simply has no price.
void BuildingRow::AddResourceNeed(Define::Resource resource, int32_t amount) {
    if (!wrpResourceNeed || prfResourceNeedUI.empty()) return;
    engine::GameObject* label =
        engine::AssetRegistry::Current().Instantiate(prfResourceNeedUI, wrpResourceNeed.get());
    label->SetActive(true);
    if (auto* frame = label->GetComponent<ResourceFrame2>()) {
        // The id goes first because LoadImage takes no argument and has to work from what the
        // frame already holds.
        frame->SetResourceId(static_cast<int32_t>(resource));
        frame->SetAmount(amount);
        frame->LoadImage();
    }
}

// Returns null, with no event raised, when the opened popup has no BuildingDetails content.
BuildingDetails* BuildingRow::OnRowClick() {
    PopupUICtrl* popup = ReferencePopup::Show(BuildingDetails::kAddress);
    auto* details = ReferencePopup::ContentOf<BuildingDetails>(popup);
    if (!details) return nullptr;
    details->Init(id_, place_);
    // Raised after Init, so listeners receive filled content and can subscribe to its OnUnlock
    // before the player presses anything.
    OnBuildingDetailsShow.Invoke(details);
    return details;
}

void BuildingRow::OnDestroy() {
    oloadImgBuilding.Release();
}

// The button sits on the root object itself, which is where Init looks for it with GetComponent.
engine::GameObject* BuildingRow::Build(engine::GameObject* parent) {
    auto* button = ButtonPrefabs::MakeButton<KlButton>("BuildingRow", parent, {0.5f, 0.5f}, {0, 0},
                                                       {kWidth, kHeight}, {0.24f, 0.3f, 0.45f, 1},
                                                       "", nullptr);
    auto* root = button->gameObject();
    // The button's own caption is switched off, as the row shows its name in a separate,
    // left-aligned label.
    root->transform().Find("Text")->gameObject()->SetActive(false);
    auto* row = root->AddComponent<BuildingRow>();
    auto* avatar =
        UiNodes::Panel("ImgAvatar", root, {0, 0.5f}, {90, 0}, {120, 120}, engine::Color::white());
    // The picture takes no pointer hits, leaving taps to the row's button.
    avatar->SetRaycastTarget(false);
    row->imgAvatar = engine::Ref<engine::Image>(avatar);
    auto* name = UiNodes::Node("TxtName", root, {0, 0.5f}, {340, 0}, {300, 60});
    row->txtName = engine::Ref<engine::Text>(UiNodes::Label("Text", name->gameObject(), "", 36,
                                                            engine::Color::white(),
                                                            engine::TextAnchor::MiddleLeft));
    auto* wrap = UiNodes::Node("WrpResourceNeed", root, {1, 0.5f}, {-170, 0}, {300, 60});
    // Lines the labels up from the right, so a single price sits at the same edge as the last of
    // two. Control and expansion are off, so each label keeps its own size.
    auto* layout = wrap->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(engine::TextAnchor::MiddleRight);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    row->wrpResourceNeed = engine::Ref<engine::GameObject>(wrap->gameObject());
    // AddResourceNeed checks this address for being empty, so it must be set before the first
    // Init.
    row->prfResourceNeedUI = ResourcePrefabs::kResourceFrame2;
    return root;
}

}  // namespace ramparion
