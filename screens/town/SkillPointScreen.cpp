/*
 * Runs selection, level-up and reset for a skill screen, while a derived screen such as
 * ListPlayerSkill supplies the levels, points and cap through overrides. AddTile fills the tile
 * list, SelectSkill picks one tile from it, and LevelUp acts on that tile. SetTxt redraws the
 * details from StateOf after each change.
 */
#include "screens/town/SkillPointScreen.h"

#include "data/config/Define/LocaleStringKey.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "screens/town/TownPurchase.h"
#include "screens/town/TownTexts.h"
#include "state/GD_Inventory.h"

namespace ramparion {

TempleSkill* SkillPointScreen::AddTile(engine::GameObject* holder, const std::string& skillName,
                                       int32_t level) {
    engine::GameObject* go = prfSkill->Instantiate(holder);
    go->SetName(skillName);
    auto* tile = go->GetComponent<TempleSkill>();
    // Init is virtual, so a PlayerSkill tile takes its picture from its own table through this
    // same call.
    tile->Init(skillName, level);
    tile->OnClick.Add([this](const std::string& name) { SelectSkill(name); }, this);
    tiles.emplace_back(tile);
    return tile;
}

// The price is updated on each call, the listeners are added only once. The amount set here is
// also what ResetAll charges.
void SkillPointScreen::WireButtons(int64_t resetPrice) {
    if (btnReset) btnReset->SetAmount(resetPrice);
    if (wired_) return;
    wired_ = true;
    if (btnReset) btnReset->onClick.Add([this] { ResetAll(); }, this);
    if (btnLevelUp) btnLevelUp->onClick().Add([this] { LevelUp(); }, this);
}

// A name without a tile leaves nothing selected; SetTxt then returns early and the old texts stay.
void SkillPointScreen::SelectSkill(const std::string& skillName) {
    if (TempleSkill* previous = selected.get()) previous->SetIsFocus(false);
    selected = nullptr;
    for (auto& tile : tiles) {
        if (tile && tile->SkillName() == skillName) {
            selected = tile;
            tile->SetIsFocus(true);
            break;
        }
    }
    SetTxt();
}

void SkillPointScreen::SetTxt() {
    TempleSkill* tile = selected.get();
    if (!tile) return;
    const SkillState state = StateOf(tile->SkillName());
    if (txtDesc) txtDesc->SetText(TownTexts::Describe(state.Desc, state.Value));
    if (txtLevel) txtLevel->SetText("Lv " + std::to_string(state.Level));
    // Keeps the tile's own level current, since LevelUp checks the cap against it.
    tile->SetLevel(state.Level);
    if (txtPoint) txtPoint->SetText(PointsText(FreePoints()));
}

void SkillPointScreen::LevelUp() {
    TempleSkill* tile = selected.get();
    if (!tile) return;
    // The cap is checked before the points, so a full skill reports the maximum even when no
    // points are left.
    if (AtMaxLevel(tile->Level())) {
        TownTexts::ShowMessage(Define::LocaleStringKey::MAX_LEVEL_HAS_BEEN_REACHED);
        return;
    }
    if (FreePoints() <= 0) {
        TownTexts::ShowNotEnough(PointName());
        return;
    }
    const std::string name = tile->SkillName();
    TownPurchase::Run(
        "Skill level-up", [&] { RaiseSkill(name); }, [&] { ReloadState(); });
    SetTxt();
}

void SkillPointScreen::ResetAll() {
    // With no level to take back, the player is not charged.
    if (!AnySkillLevel()) return;
    const int64_t price = btnReset ? btnReset->Amount() : 0;
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughDiamond(price)) {
        TownTexts::ShowNotEnough(Define::LocaleStringKey::DIAMOND);
        return;
    }
    TownPurchase::Run(
        "Skill reset",
        [&] {
            // Payment and reset share one callback, so they run as a single purchase step.
            inventory.ChangeDiamond(-price, false);
            ResetSkills();
        },
        [&] { ReloadState(); });
    SetTxt();
    // SetTxt updates only the selected tile, but a reset changes the others too.
    for (auto& tile : tiles)
        if (tile) tile->SetLevel(StateOf(tile->SkillName()).Level);
}

// The tile listeners capture this screen, so they are removed before it goes away.
void SkillPointScreen::OnDestroy() {
    for (auto& tile : tiles)
        if (tile) tile->OnClick.RemoveAll(this);
}

// Only creates the controls and stores them in the screen; the buttons react after WireButtons.
void SkillPointScreen::BuildDetails(SkillPointScreen& screen, engine::GameObject* panel) {
    auto* column = UiNodes::Panel("Details", panel, {1, 0.5f}, {-300, -30}, {520, 720},
                                  {0.1f, 0.12f, 0.18f, 1});
    auto* go = column->gameObject();
    auto text = [&](const char* name, float y, float height, float size) {
        auto* node = UiNodes::Node(name, go, {0.5f, 1}, {0, y}, {480, height});
        return UiNodes::Label("Text", node->gameObject(), "", size, engine::Color::white());
    };
    screen.txtPoint = text("TxtPoint", -50, 60, 34);
    screen.txtLevel = text("TxtLevel", -130, 60, 38);
    screen.txtDesc = text("TxtDesc", -280, 220, 28);
    screen.btnLevelUp = ButtonPrefabs::MakeButton<KlButton>(
        "BtnLevelUp", go, {0.5f, 0}, {0, 200}, {300, 80}, {0.2f, 0.5f, 0.85f, 1}, "Level Up");
    engine::GameObject* reset =
        engine::AssetRegistry::Current().Instantiate(ButtonPrefabs::kButtonWithResource, go);
    reset->SetName("BtnReset");
    auto* rect = engine::RectTransform::Of(reset);
    // Equal anchors pin the button to the bottom centre; its caption sits 50 higher, at 130.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({0, 80});
    auto* caption = UiNodes::Node("Caption", go, {0.5f, 0}, {0, 130}, {300, 30});
    UiNodes::Label("Text", caption->gameObject(), "Reset", 24, PopupPrefabs::kPanelEdge);
    screen.btnReset = reset->GetComponent<ButtonWithResource>();
}

}  // namespace ramparion
