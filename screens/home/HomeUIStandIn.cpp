#include "screens/home/HomeUIStandIn.h"

#include "data/config/GameConfig.h"
#include "screens/home/BattleFollow.h"
#include "services/AppUpdateManager.h"
#include "services/FirebaseManager.h"
#include "services/UIService.h"

namespace ramparion {

void HomeUIStandIn::Init() {
    SetGojWhenBattlePlaying(false, false);
    // Every opening of the home screen checks for an update once the remote values are in.
    AppUpdateManager::Instance().Init(&FirebaseManager::Instance().RemoteConfig(),
                                      &GameConfig::Instance(), &UIService::Instance());
    gameManager_ = BattleFollow::Follow(
        this,
        [this](BattleMode mode, int32_t, bool) {
            SetGojWhenBattlePlaying(true, mode == BattleMode::Colony);
        },
        [this](Define::BattleEndStatus, BattleMode, int32_t, bool) {
            SetGojWhenBattlePlaying(false, false);
        });
}

void HomeUIStandIn::OnDestroy() {
    BattleFollow::Unfollow(gameManager_, this);
}

void HomeUIStandIn::SetGojWhenBattlePlaying(bool isBattlePlaying, bool isBattleColony) {
    if (engine::GameObject* panel = castleBottomWhenPlay.get()) panel->SetActive(isBattlePlaying);
    // In a normal battle the battle shows the bar when a boss comes.
    if (BossBarUI* bar = bossBar.get())
        if (!isBattlePlaying || isBattleColony) bar->gameObject()->SetActive(isBattlePlaying);
}

}  // namespace ramparion
