/*
 * Feeds the shared skill screen with the temple's data: points and levels come from GD_Temple,
 * names and descriptions from TempleSkillSO. Start makes a tile for each config row, wires the
 * buttons with the reset price and selects the first tile. Selecting, raising and resetting run in
 * SkillPointScreen, which reaches the temple's state through the overrides here.
 */
#include "screens/town/Temple.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/LocaleStringKey.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_Temple.h"

namespace ramparion {

void Temple::Start() {
    GD_Temple& temple = GD_Temple::Instance();
    if (txtPoint) txtPoint->SetText(PointsText(temple.TemplePoint));
    // Tiles follow the order of the rows, so the first row is the skill selected on opening.
    for (const auto& row : DatabaseConfigManager::Instance().TempleSkillSO.Rows())
        AddTile(wrpSkill.get(), row.Name, StateOf(row.Name).Level);
    WireButtons(DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
        "TemplePoint_DiamondForReset"));
    // With no rows there is no first tile, and front() on an empty vector is undefined.
    if (!Tiles().empty()) OnTempleSkillClick(Tiles().front()->SkillName());
}

SkillPointScreen::SkillState Temple::StateOf(const std::string& skillName) const {
    const auto& skills = GD_Temple::Instance().TempleSkills;
    const auto& row = SkillRowNamed(DatabaseConfigManager::Instance().TempleSkillSO, skillName);
    auto it = skills.find(skillName);
    // A skill may have no entry in the state; it then counts as level 0 with value 0 but still
    // gets its description from the config.
    if (it == skills.end()) return {0, 0, row.Desc};
    return {it->second.Level, it->second.Value, row.Desc};
}

int32_t Temple::FreePoints() const {
    return GD_Temple::Instance().TemplePoint;
}

std::string Temple::PointsText(int32_t points) const {
    return "TP : " + std::to_string(points);
}

std::string_view Temple::PointName() const {
    return Define::LocaleStringKey::TEMPLE_POINT;
}

// An entry alone is not enough: levels 0 and 0 give false, 0 and 2 give true.
bool Temple::AnySkillLevel() const {
    for (const auto& [name, skill] : GD_Temple::Instance().TempleSkills)
        if (skill.Level > 0) return true;
    return false;
}

void Temple::RaiseSkill(const std::string& skillName) {
    GD_Temple::Instance().IncreaseSkillLevel(skillName);
}

void Temple::ResetSkills() {
    GD_Temple::Instance().Reset();
}

void Temple::ReloadState() {
    GD_Temple::Instance().LoadFromDb();
}

engine::GameObject* Temple::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupTemple", parent)->gameObject();
    auto* temple = root->AddComponent<Temple>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1500, 900});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {1000, 60});
    UiNodes::Label("Text", title->gameObject(), "TEMPLE", 42, PopupPrefabs::kPanelEdge);
    auto* skills = UiNodes::Node("WrpSkill", panel, {0, 0.5f}, {480, -30}, {860, 720});
    auto* grid = skills->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({TempleSkill::kSize, TempleSkill::kSize});
    grid->SetSpacing({20, 20});
    // Five columns leave four gaps of 20, so 780 of the 860 width remain and a tile may be up to
    // 156 wide before a row overflows.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 5);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    temple->wrpSkill = skills->gameObject();
    // Has to be set before Start runs, because Start creates the tiles from it.
    temple->prfSkill =
        std::make_shared<engine::Prefab>("TempleSkill.prefab", &TempleSkill::Build<TempleSkill>);
    BuildDetails(*temple, panel);
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
