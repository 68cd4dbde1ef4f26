/*
 * Shows the level and EXP and redraws them whenever the player's EXP changes, until the maximum
 * level ends the subscription.
 */
#include "screens/home/PlayerInfoUI.h"

#include <string>

#include "state/GD_Player.h"

namespace ramparion {

void PlayerInfoUI::Start() {
    GD_Player& player = GD_Player::Instance();
    engine::Ref<PlayerInfoUI> self(this);
    expChanged_ = player.OnEXPChanged.Subscribe([self] {
        if (PlayerInfoUI* info = self.get()) info->OnEXPChanged();
    });
    if (engine::Text* level = textLevel.get()) level->SetText(std::to_string(player.Level));
    // Comes after the subscription, because SetUI drops it for a player already at the maximum
    // level; the other way round the panel would go on following.
    SetUI();
}

void PlayerInfoUI::OnDestroy() {
    expChanged_.Reset();
}

void PlayerInfoUI::SetUI() {
    const GD_Player& player = GD_Player::Instance();
    engine::Slider* bar = expBar.get();
    if (player.IsMaxLevel()) {
        expChanged_.Reset();
        if (engine::GameObject* max = gojMaxLevel.get()) max->SetActive(true);
        if (bar) {
            bar->SetMaxValue(1);
            bar->SetValueWithoutNotify(1);
        }
        return;
    }
    if (engine::GameObject* max = gojMaxLevel.get()) max->SetActive(false);
    if (bar) {
        // The bar counts in EXP points: with 200 needed for the next level and 50 gained, it
        // stands at a quarter.
        bar->SetMaxValue(static_cast<float>(player.GetEXPNeedToLevelUp(player.Level)));
        bar->SetValueWithoutNotify(static_cast<float>(player.EXP));
    }
    if (engine::Text* level = textLevel.get()) level->SetText(std::to_string(player.Level));
}

void PlayerInfoUI::OnEXPChanged() {
    SetUI();
}

}  // namespace ramparion
