/*
 * Runs a castle upgrade from the click to the refreshed panel and keeps the panel in step with
 * level-ups on the field. Start connects the button and listens to the castle manager; OnDestroy
 * takes that listener away. The click handler stores the new level first, then opens places, then
 * changes the castle on the field, since the later steps build on the stored level.
 */
#include "screens/home/CastleUpgradePanel.h"

#include <exception>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/CastleManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/home/GoldUpgrade.h"
#include "state/GD_Castle.h"

namespace ramparion {

GameManager* CastleUpgradePanel::Manager() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().GameManager.get()
                                             : nullptr;
}

void CastleUpgradePanel::Start() {
    if (!wired_) {
        // Guards both the click listener and the level-up listener against being added twice.
        wired_ = true;
        if (ButtonWithResource* button = btnUpgradeCastle.get()) {
            GoldUpgrade::ShowGoldPrice(*button);
            button->onClick.Add([this] { OnBtnUpgradeCastleClick().Forget(); }, this);
        }
        // Kept so that OnDestroy goes back to the game manager that Start subscribed to, without
        // looking it up again.
        gameManager_ = Manager();
        if (GameManager* gm = gameManager_.get())
            if (BaseCharacterManager* castles = gm->CastleManager())
                castles->OnCharacterLevelUp.Add(
                    [this](BaseCharacterController*, int32_t, int32_t) { SetUIRelateToCastle(); },
                    this);
    }
    SetUIRelateToCastle();
}

void CastleUpgradePanel::OnDestroy() {
    // The listener holds a plain pointer to this panel; left in place, a later level-up would call
    // into a destroyed object.
    if (GameManager* gm = gameManager_.get())
        if (BaseCharacterManager* castles = gm->CastleManager())
            castles->OnCharacterLevelUp.RemoveAll(this);
}

void CastleUpgradePanel::SetUIRelateToCastle() {
    const GD_Castle& castle = GD_Castle::Instance();
    if (txtCastleLv) txtCastleLv->SetText("Lv " + std::to_string(castle.Castle.Level()));
    // The price is stored for the click handler, so what is shown and what is paid come from the
    // same refresh.
    goldNeedForUpgradeCastle = GoldUpgrade::ShowLevelAndPrice(
        btnUpgradeCastle.get(), textMaxLvCastle.get(), castle.IsMaxLevel(),
        [&] { return castle.GetGoldNeedForLevelUp(); });
}

engine::Task<void> CastleUpgradePanel::OnBtnUpgradeCastleClick() {
    // The blocker stops a second tap; the flag stops a second call.
    if (upgrading_) co_return;
    upgrading_ = true;
    GoldUpgrade::BlockClicks block;
    // The waits below can outlast the panel, so the last step checks this reference before
    // touching any member.
    engine::Ref<CastleUpgradePanel> self(this);
    try {
        const int64_t price = goldNeedForUpgradeCastle;
        if (GoldUpgrade::HaveEnoughGold(price)) {
            GD_Castle& castle = GD_Castle::Instance();
            // Read before the payment raises it. The old level is needed again for the band check,
            // and level + 1 is the target throughout.
            const int32_t level = castle.Castle.Level();
            GoldUpgrade::Pay(price, [&] { castle.UpdateLevel(level + 1); });
            GameManager* gm = Manager();
            // Places are opened once the new level is stored and before the castle on the field
            // levels up; a null leader manager just skips the reload of the leaders.
            co_await placeUnlock.HandleCastlePlaceUnlock(gm ? gm->LeaderManager() : nullptr);
            if (BaseCharacterManager* castles = gm ? gm->CastleManager() : nullptr) {
                castles->LevelUp(castle.Castle.Id, castle.Castle.Place, level + 1);
                // The old level closed a model band: the castle looks the part of the new one.
                bool bandEnd = false;
                // With a row whose MaxLevel is 10, the upgrade from 10 to 11 swaps the model,
                // while 11 to 12 does not unless another row ends at 11.
                for (const auto& row : DatabaseConfigManager::Instance().CastleSO.Rows())
                    if (row.MaxLevel == level) bandEnd = true;
                // The manager arrives as its base type, and ChangeCastle is called on the derived
                // one.
                if (auto* manager = dynamic_cast<CastleManager*>(castles); manager && bandEnd)
                    co_await manager->ChangeCastle();
            }
        }
    } catch (const std::exception& e) {
        // What was paid stays paid; the panel shows what is stored.
        engine::Log::Error("The castle upgrade failed: {}", e.what());
    }
    // Also runs after a caught error, so the button does not stay dead behind the flag.
    if (CastleUpgradePanel* panel = self.get()) {
        panel->SetUIRelateToCastle();
        panel->upgrading_ = false;
    }
}

engine::GameObject* CastleUpgradePanel::Build(engine::GameObject* parent) {
    const GoldUpgrade::Parts parts =
        GoldUpgrade::BuildPanel(parent, "CastleUpgrade", -470, "Castle", "BtnUpgradeCastle");
    auto* panel = parts.root->AddComponent<CastleUpgradePanel>();
    panel->txtCastleLv = engine::Ref<engine::Text>(parts.level);
    panel->btnUpgradeCastle = engine::Ref<ButtonWithResource>(parts.button);
    panel->textMaxLvCastle = engine::Ref<engine::Text>(parts.maxLevel);
    return parts.root;
}

}  // namespace ramparion
