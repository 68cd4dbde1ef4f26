/*
 * Shows the player's skills in three tabs, one per tier, and opens the higher tiers by player
 * level. Build creates the tabs, the holders and the lock panels; Start then sorts the configured
 * skills into the holders, wires the buttons and tabs and selects the first skill. Levels, points
 * and changes all go through GD_PlayerSkill, while names, descriptions and required levels come
 * from the config table. StateOf, FreePoints and the short methods after them are the link between
 * the screen and that state.
 */
#include "screens/town/ListPlayerSkill.h"

#include <exception>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/AssetKey.h"
#include "data/config/Define/LocaleStringKey.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialCustomMaskBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/PlayerSkill.h"
#include "screens/town/TownTexts.h"
#include "state/GD_Player.h"
#include "state/GD_PlayerSkill.h"
#include "state/NotImplementedError.h"

namespace ramparion {

// Order matters here: tiles are added before the first one is selected, and the tab handler is in
// place before the menu is initialised. An exception while sorting the skills leaves the buttons
// and tabs unwired.
void ListPlayerSkill::Start() {
    const std::string required =
        engine::Localization::Current().GetLocalizedString("Player Level {0} Required");
    if (txtPlayerRequiredInTier2)
        txtPlayerRequiredInTier2->SetText(TownTexts::Fill(
            required, "{0}", std::to_string(GD_PlayerSkill::PlayerLevelRequiredInTier2)));
    if (txtPlayerRequiredInTier3)
        txtPlayerRequiredInTier3->SetText(TownTexts::Fill(
            required, "{0}", std::to_string(GD_PlayerSkill::PlayerLevelRequiredInTier3)));
    if (txtPoint) txtPoint->SetText(PointsText(GD_PlayerSkill::Instance().SkillPoint));
    // A skill's tier is found by an exact match of its required level: 0 for the first tab, or one
    // of the two tier constants. A value in between is not rounded to a tier but throws, so
    // changing a level in the table means changing the constant too.
    for (const auto& row : DatabaseConfigManager::Instance().PlayerSkillSO.Rows()) {
        engine::GameObject* holder = nullptr;
        if (row.RequiredPlayerLevel == 0)
            holder = wrpSkill1.get();
        else if (row.RequiredPlayerLevel == GD_PlayerSkill::PlayerLevelRequiredInTier2)
            holder = wrpSkill2.get();
        else if (row.RequiredPlayerLevel == GD_PlayerSkill::PlayerLevelRequiredInTier3)
            holder = wrpSkill3.get();
        else
            throw NotImplementedError("Player skill " + row.Name + " requires level " +
                                      std::to_string(row.RequiredPlayerLevel) +
                                      ", which is no tier's");
        // The level comes through StateOf, so a skill the player has never raised gets a tile at
        // level 0.
        AddTile(holder, row.Name, StateOf(row.Name).Level);
    }
    WireButtons(DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
        "SkillPoint_DiamondForReset"));
    if (TabMenu* menu = tabMenu.get()) {
        menu->OnTabChangedEvent.Add([this](int index) { OnTabChanged(index); }, this);
        menu->Init(0);
    }
    // Opens with the details of the first tile; an empty skill table has nothing to select.
    if (!Tiles().empty()) OnPlayerSkillClick(Tiles().front()->SkillName());
    CheckTutorial();
}

// Tab 0 has no lock and needs no work. The other two are evaluated again each time their tab is
// chosen, so a level gained in the meantime is picked up then.
void ListPlayerSkill::OnTabChanged(int tabIndex) {
    if (tabIndex == 1)
        ShowTier(txtPlayerRequiredInTier2.get(), wrpSkill2.get(),
                 GD_PlayerSkill::PlayerLevelRequiredInTier2);
    else if (tabIndex == 2)
        ShowTier(txtPlayerRequiredInTier3.get(), wrpSkill3.get(),
                 GD_PlayerSkill::PlayerLevelRequiredInTier3);
}

// Shows either the requirement or the tiles, never both; reaching exactly the required level opens
// the tier. What is toggled is the text's parent, the lock panel made in Build, so the label must
// stay a direct child of that panel.
void ListPlayerSkill::ShowTier(engine::Text* requirement, engine::GameObject* tiles,
                               int32_t level) {
    const bool open = GD_Player::Instance().Level >= level;
    if (requirement)
        if (engine::Transform* panel = requirement->transform().parent())
            panel->gameObject()->SetActive(!open);
    if (tiles) tiles->SetActive(open);
}

// Queues the skill tutorial's information step if it is currently valid. The mask builder is
// created inside the callback, with the ids passed to it. A standard exception while queueing is
// logged and goes no further, so the popup stays usable without the tutorial.
void ListPlayerSkill::CheckTutorial() {
    TutorialManager& tutorials = TutorialManager::Instance();
    if (!tutorials.CheckStepIsValid(TutorialStepEnum::UpgradePlayerSkill_Information)) return;
    try {
        tutorials.AddStepToQueue(
            TutorialStepEnum::UpgradePlayerSkill_Information,
            [](int32_t tutorialId, int32_t stepId) {
                auto builder = std::make_shared<TutorialCustomMaskBuilder>();
                builder->SetTutorial(tutorialId, stepId)
                    .SetTutorialMaskAddress(std::string(Define::AssetKey::PopupTutorialUIMask2));
                return builder;
            });
    } catch (const std::exception& e) {
        engine::Log::Error("ListPlayerSkill: the player-skill step failed: {}", e.what());
    }
}

// Combines the stored level and value with the description from the table. A skill absent from the
// player's state is not an error: it gives level 0 and value 0 with its normal description. The
// table row is looked up first, so a name unknown to the table is dealt with there in both cases.
SkillPointScreen::SkillState ListPlayerSkill::StateOf(const std::string& skillName) const {
    const auto& skills = GD_PlayerSkill::Instance().PlayerSkills;
    const auto& row = SkillRowNamed(DatabaseConfigManager::Instance().PlayerSkillSO, skillName);
    auto it = skills.find(skillName);
    if (it == skills.end()) return {0, 0, row.Desc};
    return {it->second.Level, it->second.Value, row.Desc};
}

int32_t ListPlayerSkill::FreePoints() const {
    return GD_PlayerSkill::Instance().SkillPoint;
}

std::string ListPlayerSkill::PointsText(int32_t points) const {
    return "SP : " + std::to_string(points);
}

std::string_view ListPlayerSkill::PointName() const {
    return Define::LocaleStringKey::SKILL_POINT;
}

// Uses at-least rather than equality, so a stored level above the maximum also counts as full.
bool ListPlayerSkill::AtMaxLevel(int32_t level) const {
    return level >= GD_PlayerSkill::MaxLevelPerOne;
}

// An entry at level 0 does not count, so the mere presence of a skill in the map is not taken as a
// raised one.
bool ListPlayerSkill::AnySkillLevel() const {
    for (const auto& [name, skill] : GD_PlayerSkill::Instance().PlayerSkills)
        if (skill.Level > 0) return true;
    return false;
}

void ListPlayerSkill::RaiseSkill(const std::string& skillName) {
    GD_PlayerSkill::Instance().IncreaseSkillLevel(skillName);
}

void ListPlayerSkill::ResetSkills() {
    GD_PlayerSkill::Instance().Reset();
}

// Replaces the state in memory with what the database holds, unlike ResetSkills, which acts on the
// state itself.
void ListPlayerSkill::ReloadState() {
    GD_PlayerSkill::Instance().LoadFromDb();
}

// Creates the three tabs in one loop and stores the parts Start relies on: the tile holders, the
// requirement texts, the menu and the tile prefab. No tiles are made here, since they depend on
// the table and the player's state.
engine::GameObject* ListPlayerSkill::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupPlayerSkill", parent)->gameObject();
    auto* screen = root->AddComponent<ListPlayerSkill>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1500, 900});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {1000, 60});
    UiNodes::Label("Text", title->gameObject(), "PLAYER SKILLS", 42, PopupPrefabs::kPanelEdge);
    auto* tabs = UiNodes::Node("TabMenu", panel, {0, 0.5f}, {480, -30}, {860, 720});
    auto* menu = tabs->gameObject()->AddComponent<TabMenu>();
    // Each header gets a third of the 860-wide tab area, about 286.7. Centres fall at about 143.3,
    // 430 and 716.7, and the width is 10 less than the share to leave a gap between neighbours.
    constexpr float kHeader = 860.0f / 3;
    engine::Ref<engine::GameObject> holders[3];
    for (int i = 0; i < 3; ++i) {
        auto* header = ButtonPrefabs::MakeButton<KlButton>(
            "Tab" + std::to_string(i), tabs->gameObject(), {0, 1},
            {kHeader * (static_cast<float>(i) + 0.5f), -32}, {kHeader - 10, 60},
            PopupPrefabs::kPanel, "Tier " + std::to_string(i + 1));
        // Headers and contents are pushed in the same pass, so equal indexes belong together;
        // OnTabChanged relies on index 1 being tier 2 and index 2 being tier 3.
        menu->tabHeaders.emplace_back(header->gameObject());
        auto* content = UiNodes::Panel("Content" + std::to_string(i), tabs->gameObject(), {0.5f, 0},
                                       {0, 320}, {860, 640}, {0.1f, 0.12f, 0.18f, 1});
        content->SetRaycastTarget(false);
        menu->tabContents.emplace_back(content->gameObject());
        auto* skills =
            UiNodes::Node("WrpSkill", content->gameObject(), {0.5f, 0.5f}, {0, 0}, {820, 600});
        auto* grid = skills->gameObject()->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({TempleSkill::kSize, TempleSkill::kSize});
        grid->SetSpacing({20, 20});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 5);
        grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
        holders[i] = skills->gameObject();
        // The first tier requires level 0, so it gets no lock panel or requirement text.
        if (i == 0) continue;
        // Over the tiles, so a locked tier shows only its requirement.
        auto* lock = UiNodes::Panel("LockPanel", content->gameObject(), {0.5f, 0.5f}, {0, 0},
                                    {860, 640}, {0.05f, 0.05f, 0.08f, 0.92f});
        auto* text =
            UiNodes::Label("TxtRequired", lock->gameObject(), "", 40, PopupPrefabs::kPanelEdge);
        (i == 1 ? screen->txtPlayerRequiredInTier2 : screen->txtPlayerRequiredInTier3) = text;
        // Hidden until the tab is first chosen, when ShowTier decides between the panel and the
        // tiles.
        lock->gameObject()->SetActive(false);
    }
    // Placed under the first header, the tab that Start opens with Init(0).
    auto* focus = UiNodes::Panel("Focus", menu->tabHeaders.front().get(), {0.5f, 0.5f}, {0, -28},
                                 {kHeader - 10, 6}, PopupPrefabs::kPanelEdge);
    focus->SetRaycastTarget(false);
    menu->focus = focus->rectTransform();
    screen->tabMenu = menu;
    screen->wrpSkill1 = holders[0];
    screen->wrpSkill2 = holders[1];
    screen->wrpSkill3 = holders[2];
    screen->prfSkill =
        std::make_shared<engine::Prefab>("PlayerSkill.prefab", &TempleSkill::Build<PlayerSkill>);
    BuildDetails(*screen, panel);
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
