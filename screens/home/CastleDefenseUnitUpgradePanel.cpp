/*
 * Turns stored archer state into labels and a price, and a click into a paid upgrade. Start
 * connects the button once and fills the labels. SetUIRelatedToCastleDefenseUnit also stores the
 * price that the next click pays. The click handler pays, applies the result to the archers on the
 * field and then refreshes the labels, so the stored state has to change before the field does.
 */
#include "screens/home/CastleDefenseUnitUpgradePanel.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/managers/BaseCharacterManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/home/GoldUpgrade.h"
#include "state/GD_CastleDefenseUnit.h"

namespace ramparion {

namespace {

// Gives null while there is no game access object or no game manager, so callers test the result
// before use.
BaseCharacterManager* Archers() {
    if (!GameAccessVariable::HasInstance()) return nullptr;
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    return gm ? gm->CastleArcherManager() : nullptr;
}

}  // namespace

// Scales by ten, rounds and scales back: 0.26 becomes 2.6, then 3, then 0.3.
std::string CastleDefenseUnitUpgradePanel::DamageText(double damage) {
    // nearbyint follows the default rounding mode, to nearest with halves to even.
    const double rounded = std::nearbyint(damage * 10) / 10;
    char buffer[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, which fits well within the buffer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded).ptr;
    return std::string(buffer, end);
}

void CastleDefenseUnitUpgradePanel::Start() {
    // A second Start must not add a second listener, or one click would call the handler twice.
    if (!wired_) {
        wired_ = true;
        if (ButtonWithResource* button = btnUpgradeCastleDefenseUnit.get()) {
            GoldUpgrade::ShowGoldPrice(*button);
            button->onClick.Add([this] { OnBtnUpgradeCastleDefenseUnitClick().Forget(); }, this);
        }
    }
    SetUIRelatedToCastleDefenseUnit();
}

void CastleDefenseUnitUpgradePanel::SetUIRelatedToCastleDefenseUnit() {
    // The total takes the first archer's damage for the whole group, which relies on the archers
    // sharing one level: 12.5 with 3 archers shows "37.5". With no archers the label keeps its
    // text.
    if (BaseCharacterManager* archers = Archers(); archers && textCastleDefenseUnitDMG) {
        const auto& list = archers->Characters();
        if (!list.empty() && list.front() && list.front()->StatsModule())
            textCastleDefenseUnitDMG->SetText(
                DamageText(static_cast<double>(list.front()->StatsModule()->DMG()) *
                           static_cast<double>(list.size())));
    }
    const GD_CastleDefenseUnit& unit = GD_CastleDefenseUnit::Instance();
    if (txtCastleDefenseUnitLv) txtCastleDefenseUnitLv->SetText("Lv " + std::to_string(unit.Level));
    goldNeedForUpgradeCastleDefenseUnit = GoldUpgrade::ShowLevelAndPrice(
        btnUpgradeCastleDefenseUnit.get(), textMaxLvCastleDefenseUnit.get(), unit.IsMaxLevel(),
        [&] { return unit.GetGoldNeedForLevelUp(); });
}

engine::Task<void> CastleDefenseUnitUpgradePanel::OnBtnUpgradeCastleDefenseUnitClick() {
    if (upgrading_) co_return;
    // Set before the first co_await, so a call that arrives while an archer is being equipped
    // returns at once.
    upgrading_ = true;
    GoldUpgrade::BlockClicks block;
    // The panel can be destroyed during the wait, so the end of the handler reaches it through
    // this reference and not through "this".
    engine::Ref<CastleDefenseUnitUpgradePanel> self(this);
    try {
        const int64_t price = goldNeedForUpgradeCastleDefenseUnit;
        if (GoldUpgrade::HaveEnoughGold(price)) {
            GD_CastleDefenseUnit::ResultUpgrade result;
            // The branches below read the result as soon as Pay returns, so the callback must have
            // run by then.
            GoldUpgrade::Pay(price, [&] { result = GD_CastleDefenseUnit::Instance().Upgrade(); });
            if (BaseCharacterManager* archers = Archers()) {
                if (result.Result == GD_CastleDefenseUnit::ResultEnum::Unlock) {
                    co_await archers->Equip(GD_CastleDefenseUnit::kArcherId, result.Place);
                } else if (result.Result == GD_CastleDefenseUnit::ResultEnum::Upgrade) {
                    // A copy: a level-up may rebuild the list.
                    const BaseCharacterManager::CharacterList list = archers->Characters();
                    for (const auto& archer : list)
                        if (archer)
                            archers->LevelUp(GD_CastleDefenseUnit::kArcherId, archer->Place,
                                             result.Level);
                }
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error("The castle archer upgrade failed: {}", e.what());
    }
    // Reached after success, after a caught error and when the gold is too little. Without the
    // reset of the flag, later clicks would do nothing.
    if (CastleDefenseUnitUpgradePanel* panel = self.get()) {
        panel->SetUIRelatedToCastleDefenseUnit();
        panel->upgrading_ = false;
    }
}

engine::GameObject* CastleDefenseUnitUpgradePanel::Build(engine::GameObject* parent) {
    const GoldUpgrade::Parts parts = GoldUpgrade::BuildPanel(
        parent, "CastleDefenseUnitUpgrade", 470, "Archers", "BtnUpgradeCastleDefenseUnit");
    auto* panel = parts.root->AddComponent<CastleDefenseUnitUpgradePanel>();
    // Start connects the button only on its first run, so these references have to be set before
    // it.
    panel->txtCastleDefenseUnitLv = engine::Ref<engine::Text>(parts.level);
    panel->btnUpgradeCastleDefenseUnit = engine::Ref<ButtonWithResource>(parts.button);
    panel->textMaxLvCastleDefenseUnit = engine::Ref<engine::Text>(parts.maxLevel);
    auto* damage = UiNodes::Node("DMG", parts.root, {0.5f, 1}, {160, -30}, {140, 44});
    panel->textCastleDefenseUnitDMG = engine::Ref<engine::Text>(
        UiNodes::Label("Text", damage->gameObject(), "", 28, {0.95f, 0.45f, 0.35f, 1}));
    return parts.root;
}

}  // namespace ramparion
