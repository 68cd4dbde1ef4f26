/*
 * Runs the world map popup: a scrollable map of colonies behind tabs, and a bar that shows the
 * gold store filling and lets it be collected. Build wires the parts while inactive; Start then
 * shows map 1, fills the bar and starts a routine that refreshes the store each second.
 * currentMapId decides which picture InitMap creates, and gojMap and mapColonies belong to that
 * picture. Collecting goes from OnBtnCollectClick through the offer popup to OnTake, which credits
 * the gold at once and leaves only the display to catch up.
 */
#include "screens/home/WorldMap.h"

#include <algorithm>
#include <string>

#include "data/storage/DbHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/popups/VisualRewardFx.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/ColonyDetails.h"
#include "screens/home/IShop.h"
#include "screens/home/TextFormat.h"
#include "services/PopupWatchAdGetMore.h"
#include "state/GD_Inventory.h"
#include "state/GD_WorldMap.h"

namespace ramparion {

namespace {

constexpr int32_t kGold = static_cast<int32_t>(Define::Resource::Gold);
constexpr engine::Vector2 kMapSize{2600, 1500};
constexpr engine::Color kMapColours[WorldMap::kMapCount] = {{0.3f, 0.5f, 0.25f, 1},
                                                            {0.7f, 0.6f, 0.35f, 1},
                                                            {0.75f, 0.8f, 0.85f, 1},
                                                            {0.45f, 0.2f, 0.15f, 1}};

int64_t InventoryGold() {
    return GD_Inventory::Instance().GetResource(kGold).Amount;
}

// Gives null alike for no popup, no content or content without that component, so callers need a
// single check.
template <class T>
T* ContentOf(PopupUICtrl* popup) {
    engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
    return content ? content->GetComponent<T>() : nullptr;
}

}  // namespace

// Ids outside 1 to kMapCount are clamped: 0 takes the first colour, an id past the end the last.
engine::Color WorldMap::MapColour(int32_t mapId) {
    return kMapColours[std::clamp(mapId, 1, kMapCount) - 1];
}

// Queues a tutorial step that points at the button, if that step is valid at this moment. The
// builder is made only when the queue calls for it, which may be much later, so the lambda holds a
// Ref and not the raw pointer: the button can be destroyed with its map in between.
void WorldMap::QueueFocusStep(TutorialStepEnum step, engine::Button* button) {
    if (!button) return;
    TutorialManager& tutorials = TutorialManager::Instance();
    if (!tutorials.CheckStepIsValid(step)) return;
    engine::Ref<engine::Button> target(button);
    tutorials.AddStepToQueue(step, [target](int32_t tutorialId, int32_t stepId) {
        auto builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(tutorialId, stepId).SetButton(target.get());
        return builder;
    });
}

void WorldMap::Start() {
    // The routine first waits for the end of the frame, so the view is centred after the rest of
    // Start has put the map in place.
    StartRoutine(CenterRoutine());
    // Has to be set before InitMap, which picks the map by it. The tab loop below selects index 0
    // to match, as Build adds the tabs in order of map id.
    currentMapId = 1;
    InitMap();
    const GD_WorldMap& map = GD_WorldMap::Instance();
    if (ResourceStatusUI* gold = goldStatus.get()) gold->SetAmount(InventoryGold());
    // Read before ShowStorage, which compares the stored gold with it to choose the colour. It is
    // not read again while the popup is open.
    goldCapacity = map.GetGoldCapacity();
    if (txtGoldPerSecond)
        txtGoldPerSecond->SetText(
            FormatText(engine::Localization::Current().GetLocalizedString("{0}/s"), "{0}",
                       std::to_string(map.GetGoldPerSecond())));
    ShowStorage(map.GetGoldStorage());
    StartRoutine(GetGoldInStorage());
    if (btnCollect) btnCollect->onClick().Add([this] { OnBtnCollectClick(); }, this);
    for (size_t i = 0; i < btnSelectMaps.size(); ++i) {
        BtnSelectMap* tab = btnSelectMaps[i].get();
        if (!tab) continue;
        tab->SetIsSelected(i == 0);
        tab->OnClick.Add([this](int32_t mapId) { OnBtnSelectMapClick(mapId); }, this);
    }
}

engine::Routine WorldMap::CenterRoutine() {
    co_await engine::WaitForEndOfFrame();
    if (engine::ScrollRect* scroll = scrollRect.get()) Helper::ScrollViewCenter(*scroll);
    co_await engine::WaitForEndOfFrame();
}

void WorldMap::ShowStorage(int64_t stored) {
    if (!txtGoldInStorage) return;
    txtGoldInStorage->SetText("x" + Helper::ConvertNumberToStr(stored));
    // Without the check for at least 1, an empty store with a capacity of 0 would count as full.
    const bool full = goldCapacity >= 1 && stored == goldCapacity;
    txtGoldInStorage->SetColor(full ? kStorageFull : kStorageNotFull);
}

// Creates the picture of currentMapId inside the scroll content, marks the conquered colonies and
// listens to each one. It does not remove the previous picture; the caller does that first.
void WorldMap::InitMap() {
    // Map ids start at 1 and prfMaps at 0. An id of 0 would wrap to a huge index, which the range
    // check below turns away along with ids that are too high.
    const size_t index = static_cast<size_t>(currentMapId - 1);
    engine::ScrollRect* scroll = scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (index >= prfMaps.size() || !prfMaps[index] || !content) return;
    engine::GameObject* picture = prfMaps[index]->Instantiate(content->gameObject());
    gojMap = engine::Ref<engine::GameObject>(picture);
    // Drops the references to the previous map's colonies, so front() is the first colony of the
    // new one.
    mapColonies.clear();
    const auto& conquered = GD_WorldMap::Instance().ColonyIds;
    for (MapColony* colony : picture->GetComponentsInChildren<MapColony>(true)) {
        colony->SetOccupied(std::find(conquered.begin(), conquered.end(), colony->ColonyId()) !=
                            conquered.end());
        colony->OnClick.Add([this](int32_t colonyId) { OnMapColonyClick(colonyId); }, this);
        mapColonies.emplace_back(colony);
    }
    // Comes last because it needs the colony list filled; it runs on each map switch, and
    // QueueFocusStep decides whether the step still applies.
    CheckTutorial();
}

void WorldMap::CheckTutorial() {
    if (mapColonies.empty() || !mapColonies.front()) return;
    QueueFocusStep(TutorialStepEnum::EnterWorldMap_ClickToButtonColony, mapColonies.front()->Btn());
}

void WorldMap::OnBtnSelectMapClick(int32_t mapId) {
    // A tap on the selected tab must not destroy and rebuild the map already shown.
    if (mapId == currentMapId) return;
    for (auto& tab : btnSelectMaps) {
        if (!tab) continue;
        // currentMapId still holds the old map here, which is how its tab is found; it may change
        // only after this loop and before InitMap.
        if (tab->MapId() == currentMapId) tab->SetIsSelected(false);
        if (tab->MapId() == mapId) tab->SetIsSelected(true);
    }
    currentMapId = mapId;
    // Only the picture is replaced. The scroll content stays and is not centred again.
    if (engine::GameObject* shown = gojMap.get()) engine::Destroy(shown);
    gojMap = nullptr;
    InitMap();
}

// Opens the details of a colony and closes the map's own popup when a battle is started from
// there. The listener holds a Ref because the details popup may outlast the map, in which case
// there is nothing left to close.
void WorldMap::OnMapColonyClick(int32_t colonyId) {
    PopupUICtrl* popup = ReferencePopup::Show(ColonyDetails::kAddress);
    ColonyDetails* details = ContentOf<ColonyDetails>(popup);
    if (!details) return;
    details->Init(currentMapId, colonyId);
    engine::Ref<WorldMap> self(this);
    details->OnStartColonyBattle.Add([self](int32_t) {
        if (WorldMap* map = self.get())
            if (PopupUICtrl* own = PopupUICtrl::Enclosing(map->gameObject())) own->DestroyPopup();
    });
}

// Refreshes the stored amount each second, and with it the offer popup if one is open, so both
// show the same figure as the store fills. The loop has no end of its own and lasts as long as the
// component keeps its routines.
engine::Routine WorldMap::GetGoldInStorage() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        const int64_t stored = GD_WorldMap::Instance().GetGoldStorage();
        ShowStorage(stored);
        if (PopupWatchAdGetMore* popup = popupWatchAdGetMore.get()) popup->SetAmount(stored);
    }
}

void WorldMap::OnBtnCollectClick() {
    // One offer at a time: a second tap on Collect does nothing while the reference is set.
    if (popupWatchAdGetMore) return;
    const int64_t stored = GD_WorldMap::Instance().GetGoldStorage();
    if (stored <= 0) return;
    PopupUICtrl* popup = ReferencePopup::Show(PopupWatchAdGetMore::kAddress);
    PopupWatchAdGetMore* offer = ContentOf<PopupWatchAdGetMore>(popup);
    if (!offer) return;
    offer->Init(kGold, stored, 2);
    // Kept so that GetGoldInStorage can pass new amounts to the open offer; OnTake clears it.
    popupWatchAdGetMore = engine::Ref<PopupWatchAdGetMore>(offer);
    engine::Ref<WorldMap> self(this);
    offer->OnTakeEvent.Add([self](float multiplier) {
        if (WorldMap* map = self.get()) map->OnTake(multiplier);
    });
}

// Pays out the store times the multiplier. The cast cuts off fractions: 500 stored gives 1000 at
// 2, but only 500 at 1.5. The amount has to be read before ResetUtcTimeFrom, since the reset
// empties the store.
void WorldMap::OnTake(float multiplier) {
    popupWatchAdGetMore = nullptr;
    // Read now: the store kept filling while the popup was open. Whole numbers throughout, so
    // amounts past 2^24 stay exact.
    const int64_t amount =
        GD_WorldMap::Instance().GetGoldStorage() * static_cast<int64_t>(multiplier);
    if (amount <= 0) return;
    // Decoration only: if the flight cannot be shown, the gold is credited all the same.
    if (txtGoldInStorage && goldStatus) {
        PopupUICtrl* fx = PopupUIBuilder()
                              .SetContentPrefab(PopupPrefabs::kPopupVisualRewardFx)
                              .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                              .Show();
        if (auto* flight = ContentOf<VisualRewardFx>(fx))
            flight->Init(kGold, txtGoldInStorage->gameObject()->parent()->transform().position(),
                         goldStatus->ImgResourcePosition());
    }
    // Credited and emptied together at the tap: a stop during the count-up loses nothing and
    // pays nothing twice.
    DiskData::DbHelper::WriteTogether([&] {
        GD_Inventory::Instance().ChangeGold(amount, true);
        GD_WorldMap::Instance().ResetUtcTimeFrom();
    });
    // Started after the credit, because the routine works back from the new total to find the old
    // one.
    StartRoutine(CollectGoldIntoInventory(kCountUpDelaySeconds, kCountUpSeconds, amount));
    if (txtGoldInStorage) {
        // Shows the store empty at once and not only at the next one-second refresh.
        txtGoldInStorage->SetText("x0");
        txtGoldInStorage->SetColor(kStorageNotFull);
    }
}

// Lets the gold counter climb to a total that is already credited; it changes the display and
// never the inventory. With 1003 gold and 20 steps, each step adds 50, the loop ends 1000 higher,
// and the last 3 come with the final line.
engine::Routine WorldMap::CollectGoldIntoInventory(float delayTimeSeconds, float timeInSeconds,
                                                   int64_t amount) {
    ResourceStatusUI* counter = goldStatus.get();
    if (!counter) co_return;
    const int64_t steps = static_cast<int64_t>(timeInSeconds / kCountUpStepSeconds);
    // A time shorter than one step gives 0 steps; the check avoids dividing by zero, and the
    // counter then jumps to the total after the delay.
    const int64_t perStep = steps > 0 ? amount / steps : 0;
    // The inventory already holds the amount: with 5000 owned after a credit of 1000, the count
    // starts at 4000.
    int64_t shown = InventoryGold() - amount;
    counter->SetAmount(shown);
    co_await engine::WaitForSecondsRealtime(delayTimeSeconds);
    for (int64_t i = 0; i < steps; ++i) {
        shown += perStep;
        // Fetched again after each wait, since the counter can be gone by the time the routine
        // resumes.
        if (ResourceStatusUI* c = goldStatus.get()) c->SetAmount(shown);
        co_await engine::WaitForSecondsRealtime(kCountUpStepSeconds);
    }
    // The rest lands at once; the counter ends on what is owned.
    if (ResourceStatusUI* c = goldStatus.get()) c->SetAmount(InventoryGold());
}

engine::GameObject* WorldMap::BuildMap(engine::GameObject* parent, int32_t mapId) {
    auto* picture = UiNodes::Panel("Map" + std::to_string(mapId), parent, {0.5f, 0.5f}, {0, 0},
                                   kMapSize, MapColour(mapId));
    auto* root = picture->gameObject();
    // A winding road of colonies, five rows of five.
    for (int32_t k = 0; k < kColoniesPerMap; ++k) {
        const int32_t row = k / 5, col = k % 5;
        // Odd rows run backwards, so the road turns at the edge: k = 4 lies at (2300, 200), and k
        // = 5, the first of row 1, at (2420, 470) just above it. The largest position, (2420,
        // 1280), still lies within kMapSize.
        const int32_t along = row % 2 == 0 ? col : 4 - col;
        const float x = 300 + static_cast<float>(along) * 500 + (row % 2 ? 120.f : 0.f);
        const float y = 200 + static_cast<float>(row) * 270;
        // Colony ids run on across the maps: with 25 per map, map 1 has 1 to 25 and map 2 starts
        // at 26. InitMap looks these ids up among the conquered ones, so changing the numbering
        // would mark the wrong colonies.
        MapColony::Build(root, (mapId - 1) * kColoniesPerMap + k + 1, {x, y});
    }
    return root;
}

engine::GameObject* WorldMap::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupMap", parent)->gameObject();
    // Kept inactive until the last reference is set, so that Start finds the whole popup wired.
    root->SetActive(false);
    auto* map = root->AddComponent<WorldMap>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1760, 1000});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -45}, {800, 60});
    UiNodes::Label("Text", title->gameObject(), "WORLD MAP", 44, PopupPrefabs::kPanelEdge);
    ReferencePopup::AddCloseButton(panel);

    for (int32_t mapId = 1; mapId <= kMapCount; ++mapId) {
        engine::Text* caption = nullptr;
        // 2.5 is the middle of ids 1 to 4, which centres the row: the tabs stand at -390, -130,
        // 130 and 390.
        auto* tab = ButtonPrefabs::MakeButton<KlButton>(
            "BtnSelectMap" + std::to_string(mapId), panel, {0.5f, 1},
            {(static_cast<float>(mapId) - 2.5f) * 260, -120}, {240, 60}, PopupPrefabs::kPanel,
            "Map " + std::to_string(mapId), &caption);
        auto* select = tab->gameObject()->AddComponent<BtnSelectMap>();
        select->mapId = mapId;
        select->txtMap = engine::Ref<engine::Text>(caption);
        select->SetIsSelected(false);
        map->btnSelectMaps.emplace_back(select);
        // Holds a recipe, not a picture: a map is built only when InitMap instantiates it. mapId
        // is captured by value because the loop variable is gone by then, and the push order makes
        // index mapId - 1 the right map.
        map->prfMaps.push_back(std::make_shared<engine::Prefab>(
            "Map" + std::to_string(mapId) + ".prefab",
            [mapId](engine::GameObject* p) { return BuildMap(p, mapId); }));
    }

    auto* view = UiNodes::Node("ScrollView", panel, {0.5f, 0.5f}, {0, 0}, {1680, 680});
    view->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.3f});
    // The map is larger than the view, 2600 by 1500 against 1680 by 680; the mask cuts off what
    // would spill over the panel.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = UiNodes::Node("Content", view->gameObject(), {0.5f, 0.5f}, {0, 0}, kMapSize);
    scroll->SetViewport(view);
    scroll->SetContent(content);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    map->scrollRect = engine::Ref<engine::ScrollRect>(scroll);

    // The store bar along the bottom: the owned gold, the rate, what is stored, Collect.
    auto* bar = UiNodes::Panel("StorageBar", panel, {0.5f, 0}, {0, 75}, {1680, 110},
                               {0.1f, 0.13f, 0.2f, 1});
    bar->SetRaycastTarget(false);
    engine::GameObject* counter = engine::AssetRegistry::Current().Instantiate(
        ResourcePrefabs::kResourceStatusUI, bar->gameObject());
    engine::RectTransform::Of(counter)->SetAnchoredPosition({-640, 0});
    auto* gold = counter->GetComponent<ResourceStatusUI>();
    // Set before LoadImage, so that the picture is loaded for gold.
    gold->Resource = Define::Resource::Gold;
    gold->LoadImage();
    gold->OnBtnAddMoreClick.Add(
        [](int32_t resource) { IShop::Open(static_cast<Define::Resource>(resource)); });
    map->goldStatus = engine::Ref<ResourceStatusUI>(gold);
    auto* rate =
        UiNodes::Node("GoldPerSecond", bar->gameObject(), {0.5f, 0.5f}, {-200, 0}, {300, 60});
    map->txtGoldPerSecond = engine::Ref<engine::Text>(
        UiNodes::Label("Text", rate->gameObject(), "0/s", 34, {0.95f, 0.8f, 0.2f, 1}));
    auto* stored =
        UiNodes::Node("GoldInStorage", bar->gameObject(), {0.5f, 0.5f}, {200, 0}, {340, 60});
    map->txtGoldInStorage = engine::Ref<engine::Text>(
        UiNodes::Label("Text", stored->gameObject(), "x0", 38, kStorageNotFull));
    map->btnCollect = engine::Ref<engine::Button>(
        ButtonPrefabs::MakeButton<KlButton>("BtnCollect", bar->gameObject(), {1, 0.5f}, {-160, 0},
                                            {260, 84}, {0.2f, 0.65f, 0.3f, 1}, "Collect"));
    root->SetActive(true);
    return root;
}

}  // namespace ramparion
