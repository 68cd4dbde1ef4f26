/*
 * Shows the gold mine's rate and level and sells the next level for gold. Start fills the texts,
 * wires the button and offers the tutorial step; a purchase changes GD_GoldMine and the inventory
 * together, then SetTxt reads the mine again. The screen keeps no copy of level or price, so
 * SetTxt has to run after a change for the player to see it.
 */
#include "screens/town/GoldMines/GoldMine.h"

#include <memory>
#include <string>

#include "data/config/Define/AssetKey.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/TownScreenHelper.h"
#include "state/GD_GoldMine.h"
#include "state/GD_Inventory.h"

namespace ramparion::GoldMines {

// The popup is known by a key in Define::AssetKey and by kAddress here; a difference between the
// two stops the build.
static_assert(Define::AssetKey::PopupGoldMine == GoldMine::kAddress);

void GoldMine::Start() {
    // A second Start would add a second click listener, and one tap would then buy two levels.
    if (started_) return;
    started_ = true;
    SetTxt();
    if (btnGoldMineLevelUp)
        btnGoldMineLevelUp->onClick().Add([this] { OnBtnGoldMineLevelUpClick(); }, this);
    CheckTutorial();
}

void GoldMine::SetTxt() {
    const GD_GoldMine& mine = GD_GoldMine::Instance();
    if (txtGoldPerSecond)
        txtGoldPerSecond->SetText(std::to_string(mine.GetGoldPerSecond()) + " / s");
    if (txtGoldMineLevel) txtGoldMineLevel->SetText("Lv " + std::to_string(mine.GoldMineLevel));
    // The price is handed over as a callable next to the maximum flag, so this method does not
    // itself ask for a price at the last level.
    TownScreenHelper::ShowLevelUp({btnGoldMineLevelUp, resourceNeedForUpgradeGoldMine, maxLevel},
                                  mine.IsMaxLevel(),
                                  [&] { return mine.GetGoldNeedForGoldMineLevelUp(); });
}

void GoldMine::OnBtnGoldMineLevelUpClick() {
    GD_GoldMine& mine = GD_GoldMine::Instance();
    // Has to precede the price, since there is no next level to pay for at the maximum.
    if (mine.IsMaxLevel()) return;
    // Kept in a local before the transaction: once IncreaseLevel has run, the same call would
    // answer for the following level, and the player would pay the wrong price.
    const int64_t price = mine.GetGoldNeedForGoldMineLevelUp();
    if (!GD_Inventory::Instance().HaveEnoughGold(price)) {
        TownScreenHelper::ShowNotEnoughGold();
        return;
    }
    TownScreenHelper::PayTogether(
        [&] {
            mine.IncreaseLevel();
            GD_Inventory::Instance().ChangeGold(-price, false);
        },
        [&] { mine.LoadFromDb(); });
    // Runs whether or not the purchase was stored, because it shows the level the mine holds now.
    SetTxt();
}

void GoldMine::CheckTutorial() {
    TutorialManager& tutorials = TutorialManager::Instance();
    if (!btnGoldMineLevelUp ||
        !tutorials.CheckStepIsValid(TutorialStepEnum::UpgradeGoldMine_ClickToUpgrade))
        return;
    // The queue calls the lambda later, so it captures a copy of the button's Ref and not `this`;
    // it needs nothing else from the screen.
    engine::Ref<engine::Button> button = btnGoldMineLevelUp;
    tutorials.AddStepToQueue(TutorialStepEnum::UpgradeGoldMine_ClickToUpgrade,
                             [button](int32_t tutorialId, int32_t stepId) {
                                 auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                 builder->SetTutorial(tutorialId, stepId).SetButton(button.get());
                                 return builder;
                             });
}

// The level and rate labels start empty and get their text from SetTxt in Start.
engine::GameObject* GoldMine::Build(engine::GameObject* parent) {
    using engine::Color;
    auto* root = UiNodes::Stretched("PopupGoldMine", parent)->gameObject();
    auto* screen = root->AddComponent<GoldMine>();
    auto* panel = PopupPrefabs::FramedPanel(root, {820, 560});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {700, 60});
    UiNodes::Label("Text", title->gameObject(), "GOLD MINE", 42, PopupPrefabs::kPanelEdge);
    auto* level = UiNodes::Node("TxtGoldMineLevel", panel, {0.5f, 1}, {0, -120}, {400, 50});
    screen->txtGoldMineLevel = engine::Ref<engine::Text>(
        UiNodes::Label("Text", level->gameObject(), "", 34, Color::white()));
    auto* rate = UiNodes::Panel("TxtGoldPerSecond", panel, {0.5f, 0.5f}, {0, 40}, {420, 90},
                                {0.95f, 0.75f, 0.2f, 1});
    rate->SetRaycastTarget(false);
    screen->txtGoldPerSecond = engine::Ref<engine::Text>(
        UiNodes::Label("Text", rate->gameObject(), "", 44, Color::black()));
    const auto levelUp = TownScreenHelper::BuildLevelUp(panel, "BtnGoldMineLevelUp", {0.5f, 0});
    // The three level-up parts are stored separately, and SetTxt passes them back to ShowLevelUp
    // as one set.
    screen->btnGoldMineLevelUp = levelUp.button;
    screen->resourceNeedForUpgradeGoldMine = levelUp.price;
    screen->maxLevel = levelUp.maxLevel;
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion::GoldMines
