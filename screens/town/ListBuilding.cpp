/*
 * Fills the build popup with a row for each building a town place can take. Init creates the rows
 * and follows a chain of events: a row opens a details view, the list subscribes to its unlock and
 * then passes the view on to its own listeners. When a building is unlocked there, the list closes
 * its enclosing popup.
 */
#include "screens/town/ListBuilding.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/AssetKey.h"
#include "data/config/Define/Building.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/BuildingDetails.h"

namespace ramparion {

// The asset key and the popup's address are written in two places; a mismatch stops the build here
// instead of failing when the popup is opened.
static_assert(Define::AssetKey::PopupListBuildings == ListBuilding::kAddress);

namespace {

// Works by exclusion: a building id added to the table appears in the list unless it is named
// here.
bool Listed(int32_t id) {
    switch (static_cast<Define::Building>(id)) {
        case Define::Building::GoldMine:
        case Define::Building::InnovationHouse:
        case Define::Building::Storage:
            return false;
        default:
            return true;
    }
}

}  // namespace

// Leaves the list empty if the content holder or the prefab address is not set. Rows are added
// without removing earlier ones, so a second call on the same popup would list the buildings
// twice.
void ListBuilding::Init(int32_t place) {
    if (!buildingRowContent || prfBuildingRow.empty()) return;
    // The handlers capture this Ref because a details view can still raise events after the list
    // is destroyed; they then find it empty and do nothing.
    engine::Ref<ListBuilding> self(this);
    for (const auto& row : DatabaseConfigManager::Instance().TownBuildingSO.Rows()) {
        if (!Listed(row.Id)) continue;
        engine::GameObject* go =
            engine::AssetRegistry::Current().Instantiate(prfBuildingRow, buildingRowContent.get());
        go->SetActive(true);
        auto* buildingRow = go->GetComponent<BuildingRow>();
        if (!buildingRow) continue;
        buildingRow->Init(row.Id, place);
        buildingRow->OnBuildingDetailsShow.Add(
            [self](BuildingDetails* details) {
                if (!self || !details) return;
                details->OnUnlock.Add(
                    [self](int32_t id, int32_t at) {
                        if (self) self->OnBuildingUnlocked(id, at);
                    },
                    self.get());
                self->OnBuildingDetailsShow.Invoke(details);
            },
            this);
        buildingRows.emplace_back(buildingRow);
    }
}

// Which building or place was unlocked makes no difference; outside a popup the call has no
// effect.
void ListBuilding::OnBuildingUnlocked(int32_t, int32_t) {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

// Removes the handlers by the owner passed to Add in Init. A row may already be gone, hence the
// check on each Ref.
void ListBuilding::OnDestroy() {
    for (auto& row : buildingRows)
        if (row) row->OnBuildingDetailsShow.RemoveAll(this);
}

engine::GameObject* ListBuilding::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupListBuildings", parent)->gameObject();
    auto* list = root->AddComponent<ListBuilding>();
    auto* panel = PopupPrefabs::FramedPanel(root, {BuildingRow::kWidth + 80, 760});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {BuildingRow::kWidth, 60});
    UiNodes::Label("Text", title->gameObject(), "BUILD", 42, PopupPrefabs::kPanelEdge);
    // The offset is the 110 kept for the title plus half the height of 560, so the content spans
    // 110 to 670 of the 760-high panel.
    auto* content = UiNodes::Node("BuildingRowContent", panel, {0.5f, 1}, {0, -110 - 280},
                                  {BuildingRow::kWidth, 560});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows keep the size they were built with; the layout only positions them.
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    list->buildingRowContent = engine::Ref<engine::GameObject>(content->gameObject());
    list->prfBuildingRow = BuildingRow::kAddress;
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
