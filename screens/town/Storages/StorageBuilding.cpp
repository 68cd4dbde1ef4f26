/*
 * Runs the storage popup, which shows the gold against the capacity, sells capacity levels and
 * starts a collection. Start fills the texts and subscribes to the scene's storage, whose events
 * move the bar through AddGold; SetText redraws from GD_StorageBuilding after an upgrade or a
 * take. Collecting goes through GoldCollection, as it does for the badge, and comes back in
 * OnTake. Two classes are called StorageBuilding: the one in Storages is this popup, the one in
 * Gameplay::Building is the object on the map.
 */
#include "screens/town/Storages/StorageBuilding.h"

#include <string>

#include "data/config/Define/AssetKey.h"
#include "data/config/Define/LocaleStringKey.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "screens/town/GoldCollection.h"
#include "screens/town/Storage.h"
#include "screens/town/StorageBuilding.h"
#include "screens/town/TownScreenHelper.h"
#include "state/GD_Inventory.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion::Storages {

// The address is written in two places; a difference between them stops the build instead of
// showing up when the popup is opened.
static_assert(Define::AssetKey::PopupBuildingStorage == StorageBuilding::kAddress);

void StorageBuilding::Start() {
    // A second run would add the click handlers again, and one tap would then act twice.
    if (started_) return;
    started_ = true;
    SetText(std::nullopt);
    if (btnCollect) btnCollect->onClick().Add([this] { OnBtnCollectClick(); }, this);
    if (btnCapacityLevelUp)
        btnCapacityLevelUp->onClick().Add([this] { OnBtnCapacityLevelUpClick(); }, this);
    // The popup also works with no storage in the scene: it shows the saved state but gets no live
    // updates.
    if (auto* storage = GoldCollection::SceneStorage()) {
        storage_ = engine::Ref<Gameplay::Building::StorageBuilding>(storage);
        storage->OnResourceChanged.Add(
            [this](Define::Resource resource, int64_t amount) {
                OnResourceInStorageChanged(resource, amount);
            },
            this);
    }
}

void StorageBuilding::OnDestroy() {
    // The storage on the map can outlive the popup, and its handler captures this.
    if (storage_) storage_->OnResourceChanged.RemoveAll(this);
    if (popupWatchAdGetMore) popupWatchAdGetMore->OnTakeEvent.RemoveAll(this);
}

// The argument replaces the gold in the bar alone; capacity, level and price come from the state.
// A passed 0 counts as a value, so SetText(0) empties the bar, while std::nullopt falls back to
// the stored gold.
void StorageBuilding::SetText(std::optional<int64_t> goldInStorage) {
    const GD_StorageBuilding& storage = GD_StorageBuilding::Instance();
    const int64_t capacity = storage.GetMaxCapacityGold();
    if (ProgressBar2* bar = goldProgress.get()) {
        bar->SetTotalLoad(static_cast<float>(capacity));
        bar->SetCurrentLoad(static_cast<float>(goldInStorage.value_or(storage.GoldInStorage())));
    }
    if (txtGoldCapacity)
        txtGoldCapacity->SetText(TownScreenHelper::Localized(Define::LocaleStringKey::GOLD_CAPACITY,
                                                             Helper::ConvertNumberToStr(capacity)));
    if (txtCapacityLevel)
        txtCapacityLevel->SetText("Lv " + std::to_string(storage.CapacityLevel()));
    // The price goes in as a function, so it need not be worked out here, where the level may
    // already be the last one.
    TownScreenHelper::ShowLevelUp({btnCapacityLevelUp, resourceNeedForUpgradeCapacity, maxLevel},
                                  storage.IsMaxLevel(),
                                  [&] { return storage.GetGoldNeedForCapacityLevelUp(); });
}

void StorageBuilding::OnResourceInStorageChanged(Define::Resource resource, int64_t amount) {
    if (resource == Define::Resource::Gold) AddGold(amount);
}

void StorageBuilding::AddGold(int64_t amount) {
    if (ProgressBar2* bar = goldProgress.get())
        bar->SetCurrentLoad(bar->CurrentLoad() + static_cast<float>(amount));
    // An open offer gets the whole stored total, not the increment that moves the bar.
    if (popupWatchAdGetMore)
        popupWatchAdGetMore->SetAmount(GD_StorageBuilding::Instance().GoldInStorage());
}

void StorageBuilding::OnBtnCapacityLevelUpClick() {
    GD_StorageBuilding& storage = GD_StorageBuilding::Instance();
    if (storage.IsMaxLevel()) return;
    // Read before the level goes up, since afterwards the same call would give the price of the
    // level after that. The check for the last level comes first because there is no next price to
    // ask for there.
    const int64_t price = storage.GetGoldNeedForCapacityLevelUp();
    if (!GD_Inventory::Instance().HaveEnoughGold(price)) {
        TownScreenHelper::ShowNotEnoughGold();
        return;
    }
    // The level and its payment are handed over as one action, with a second one that reads the
    // storage back from the database. The price changes sign on the way: 300 is booked as -300.
    TownScreenHelper::PayTogether(
        [&] {
            storage.IncreaseCapacityLevel();
            GD_Inventory::Instance().ChangeGold(-price, false);
        },
        [&] { storage.LoadFromDb(); });
    // OnResourceChanged reports gold, not capacity, so the badge is told directly and can drop its
    // full colour.
    if (Storage* badge = engine::Application::Current().world().FindFirst<Storage>(true))
        badge->IncreaseCap();
    SetText(std::nullopt);
}

void StorageBuilding::OnBtnCollectClick() {
    if (popupWatchAdGetMore) return;
    popupWatchAdGetMore = engine::Ref<PopupWatchAdGetMore>(
        GoldCollection::OpenOffer(*this, [this](float multiplier) { OnTake(multiplier); }));
}

void StorageBuilding::OnTake(float multiplier) {
    // Released first, so the collect button works again even when the take brings nothing and the
    // method returns early.
    popupWatchAdGetMore = {};
    if (GoldCollection::Instance().Take(multiplier) <= 0) return;
    SetText(0);
    GoldCollection::FlyGold(transform().position());
}

// Lays out the nodes and fills in the references. The level and capacity texts start empty and no
// handler is added, because Start does both.
engine::GameObject* StorageBuilding::Build(engine::GameObject* parent) {
    using engine::Color;
    auto* root = UiNodes::Stretched("PopupBuildingStorage", parent)->gameObject();
    auto* screen = root->AddComponent<StorageBuilding>();
    auto* panel = PopupPrefabs::FramedPanel(root, {900, 620});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {780, 60});
    UiNodes::Label("Text", title->gameObject(), "STORAGE", 42, PopupPrefabs::kPanelEdge);
    auto* level = UiNodes::Node("TxtCapacityLevel", panel, {0.5f, 1}, {0, -120}, {400, 50});
    screen->txtCapacityLevel = engine::Ref<engine::Text>(
        UiNodes::Label("Text", level->gameObject(), "", 34, Color::white()));
    auto* capacity = UiNodes::Node("TxtGoldCapacity", panel, {0.5f, 0.5f}, {0, 90}, {780, 50});
    screen->txtGoldCapacity = engine::Ref<engine::Text>(
        UiNodes::Label("Text", capacity->gameObject(), "", 32, Color::white()));
    engine::GameObject* bar =
        engine::AssetRegistry::Current().Instantiate(WidgetPrefabs::kProgressBar2, panel);
    bar->SetActive(true);
    auto* barRect = engine::RectTransform::Of(bar);
    barRect->SetAnchoredPosition({0, 20});
    screen->goldProgress = engine::Ref<ProgressBar2>(bar->GetComponent<ProgressBar2>());

    // The anchors 0.28 and 0.72 set the two buttons evenly about the middle: at 252 and 648 on a
    // panel 900 wide.
    screen->btnCollect = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnCollect", panel, {0.28f, 0}, {0, 110}, {320, 96}, {0.2f, 0.65f, 0.3f, 1}, "Collect"));
    // The button, the price and the max-level mark are kept together because SetText passes all
    // three back to ShowLevelUp.
    const auto levelUp = TownScreenHelper::BuildLevelUp(panel, "BtnCapacityLevelUp", {0.72f, 0});
    screen->btnCapacityLevelUp = levelUp.button;
    screen->resourceNeedForUpgradeCapacity = levelUp.price;
    screen->maxLevel = levelUp.maxLevel;
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion::Storages
