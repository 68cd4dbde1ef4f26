/*
 * Shows one leaderboard row and closes its own popup after a fixed wait. Build creates the row,
 * Init fills it and Start launches the closing routine.
 */
#include "screens/town/PopupSelfRank.h"

#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void PopupSelfRank::Init(int32_t rankPlace, const std::string& playerName, int32_t waveNumber) {
    if (selfRank) selfRank->Init(rankPlace, playerName, waveNumber, false);
}

void PopupSelfRank::Start() {
    StartRoutine(CloseRt());
}

// The popup is looked up only after the wait; if there is none, nothing is closed.
engine::Routine PopupSelfRank::CloseRt() {
    co_await engine::WaitForSeconds(kShowSeconds);
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

engine::GameObject* PopupSelfRank::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupSelfRank", parent)->gameObject();
    auto* popup = root->AddComponent<PopupSelfRank>();
    popup->selfRank =
        engine::Ref<LeaderboardRow>(LeaderboardRow::Build(root)->GetComponent<LeaderboardRow>());
    return root;
}

}  // namespace ramparion
