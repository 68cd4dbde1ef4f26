/*
 * Fills and runs the colony popup. Build creates the node tree and stores references to the parts;
 * Init then turns the colony table rows into text, picks the building of the map, and shows the
 * battle button while the colony is not conquered. A click on that button passes through
 * OnBtnBattleClick, which asks a ready GameManager for the battle, closes the enclosing popup and
 * raises OnStartColonyBattle. Whether a colony is conquered is read from GD_WorldMap each time it
 * is needed, so Init must run again to show a change.
 */
#include "screens/home/ColonyDetails.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/HomeUI.h"
#include "screens/home/TextFormat.h"
#include "screens/home/WorldMap.h"
#include "state/GD_WorldMap.h"

namespace ramparion {

namespace {

// Describe throws for a row whose feature is neither the gold feature nor in this list, so a new
// boost in the table needs its name here too.
constexpr const char* kBoostFeatures[] = {
    "LeaderDMG", "HeroDMG", "TowerDMG", "CastleArcherDMG", "CastleArcherCritDMG", "CastleArcherAS"};

// A float as the shortest text that reads back the same: 1 -> "1", 2.5 -> "2.5".
std::string FloatText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

bool IsConquered(int32_t colonyId) {
    const auto& ids = GD_WorldMap::Instance().ColonyIds;
    return std::find(ids.begin(), ids.end(), colonyId) != ids.end();
}

}  // namespace

// Both ends of a row's id range count: a row from 5 to 10 applies to colonies 5 and 10, but not
// 11. Several rows may match one colony, and each adds a line.
std::string ColonyDetails::Describe(int32_t colonyId, std::string* gold) {
    std::string desc;
    for (const auto& row : DatabaseConfigManager::Instance().ColonyFeatureSO.Rows()) {
        if (row.FromId > colonyId || colonyId > row.ToId) continue;
        if (row.Feature == GD_WorldMap::GoldPerSecondFeature) {
            const std::string value = FloatText(row.Value);
            // Written only when a gold row matches, so the caller has to preset its own default;
            // with several gold rows the last one stays.
            if (gold) *gold = value;
            std::string line = engine::Localization::Current().GetLocalizedString(row.Desc);
            line = FormatText(line, "{0}", value);
            // The capacity loses its fraction before formatting, so 1500.9 is shown as 1500.
            line = FormatText(line, "{1}",
                              Helper::ConvertNumberToStr(static_cast<int64_t>(
                                  std::trunc(static_cast<double>(row.Capacity)))));
            desc += line + "\n";
        } else if (std::find(std::begin(kBoostFeatures), std::end(kBoostFeatures), row.Feature) !=
                   std::end(kBoostFeatures)) {
            // Boost rows use Desc as it stands in the table, with a {Value} mark, while gold rows
            // look Desc up in the localization and fill {0} and {1}.
            desc += "<color=green>" + FormatText(row.Desc, "{Value}", FloatText(row.Value)) +
                    "</color>\n";
        } else {
            throw std::runtime_error("Colony feature not implemented: " + row.Feature);
        }
    }
    return desc;
}

void ColonyDetails::Init(int32_t mapId, int32_t id) {
    colonyId = id;
    std::string gold = "0";
    // Describe can throw, so it runs before the first label is touched; on failure the texts keep
    // their former content.
    const std::string desc = Describe(id, &gold);
    if (txtGold) txtGold->SetText(gold);
    if (txtDesc) txtDesc->SetText(desc);
    if (txtShield) txtShield->SetText(std::to_string(id));
    // Map ids start at 1 and the list at 0: map 2 turns on entry 1 and turns the others off. An id
    // outside the list leaves every building hidden.
    for (size_t i = 0; i < imgBuildings.size(); ++i)
        if (imgBuildings[i]) imgBuildings[i]->SetActive(static_cast<int32_t>(i) == mapId - 1);
    if (btnBattle) {
        btnBattle->gameObject()->SetActive(!IsConquered(id));
        // Init may run more than once on the same popup; the flag keeps the click handler from
        // being added twice, which would run it twice per click.
        if (!wired_) {
            wired_ = true;
            btnBattle->onClick().Add([this] { OnBtnBattleClick(); }, this);
        }
    }
    CheckTutorial();
}

void ColonyDetails::OnBtnBattleClick() {
    // A second tap while the popup closes would start nothing, but would close the map twice.
    if (started_) return;
    // Nothing here sets the flag back, not even Init, so one popup instance handles one click in
    // its life.
    started_ = true;
    if (GameAccessVariable::HasInstance()) {
        GameAccessVariable& access = GameAccessVariable::Instance();
        GameManager* gm = access.GameManager.get();
        // Only a ready battle manager starts one; the view changes only for a battle that starts.
        if (gm && gm->BattleState() == BattleState::Ready) {
            if (auto* home = dynamic_cast<HomeUI*>(access.HomeUI.get()))
                home->SetUIForStartColonyBattle();
            gm->StartColonyBattle(colonyId);
        }
    }
    // Closing and the event stand outside the ready check, so they happen even when no battle
    // began. The event is raised after DestroyPopup and still reads members, so this component has
    // to outlive that call.
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
    OnStartColonyBattle.Invoke(colonyId);
}

void ColonyDetails::CheckTutorial() {
    // A conquered colony has its button hidden, so there would be nothing for the tutorial to
    // focus on.
    if (IsConquered(colonyId) || !btnBattle) return;
    WorldMap::QueueFocusStep(TutorialStepEnum::EnterWorldMap_ClickToStartColonyBattle,
                             btnBattle.get());
}

engine::GameObject* ColonyDetails::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupColonyDetails", parent)->gameObject();
    auto* details = root->AddComponent<ColonyDetails>();
    auto* panel = PopupPrefabs::FramedPanel(root, {960, 640});
    auto* shield =
        UiNodes::Panel("Shield", panel, {0.5f, 1}, {0, -70}, {120, 90}, {0.55f, 0.2f, 0.2f, 1});
    shield->SetRaycastTarget(false);
    details->txtShield = engine::Ref<engine::Text>(
        UiNodes::Label("Text", shield->gameObject(), "", 44, engine::Color::white()));
    // A building per map, in the colours of its map.
    for (int32_t mapId = 1; mapId <= WorldMap::kMapCount; ++mapId) {
        // Added in map id order, because Init finds a building by its place in the list.
        auto* building = UiNodes::Panel("Building" + std::to_string(mapId), panel, {0, 0.5f},
                                        {170, 40}, {220, 220}, WorldMap::MapColour(mapId));
        building->SetRaycastTarget(false);
        details->imgBuildings.emplace_back(building->gameObject());
    }
    auto* goldBox = UiNodes::Node("Gold", panel, {0, 0.5f}, {170, -110}, {220, 50});
    details->txtGold = engine::Ref<engine::Text>(
        UiNodes::Label("Text", goldBox->gameObject(), "", 36, {0.95f, 0.8f, 0.2f, 1}));
    auto* descBox = UiNodes::Node("Desc", panel, {1, 0.5f}, {-330, 20}, {600, 300});
    auto* desc = UiNodes::Label("Text", descBox->gameObject(), "", 30, engine::Color::white(),
                                engine::TextAnchor::UpperLeft);
    // The green colour tags that Describe puts around boost lines need rich text; without it they
    // would show as plain characters.
    desc->SetSupportRichText(true);
    details->txtDesc = engine::Ref<engine::Text>(desc);
    details->btnBattle = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnBattle", panel, {0.5f, 0}, {0, 80}, {320, 96}, {0.8f, 0.3f, 0.2f, 1}, "Battle"));
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
