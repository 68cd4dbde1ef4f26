#pragma once
// The part of the home screen the battle HUD needs until the home screen itself is built: the
// shared boss bar and the battle-only panel with the speed and auto buttons, shown while a
// battle runs (the boss bar from the start in a colony battle, from the first boss otherwise).
#include "battle/BattleMode.h"
#include "battle/ui/IHomeUI.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/home/BossBarUI.h"

namespace ramparion {

class GameManager;

class HomeUIStandIn : public IHomeUI {
  public:
    // Set by the screen's builder.
    engine::Ref<BossBarUI> bossBar;
    engine::Ref<engine::GameObject> castleBottomWhenPlay;

    IBossHPBar* bossHPBar() const override { return bossBar.get(); }

    // Follows the scene's battles; hides the battle widgets.
    void Init();
    void SetGojWhenBattlePlaying(bool isBattlePlaying, bool isBattleColony);

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<GameManager> gameManager_;
};

}  // namespace ramparion
