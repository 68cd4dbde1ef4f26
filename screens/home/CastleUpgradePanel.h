#pragma once
// The castle's upgrade panel on the home screen: its level, and the gold price of the next level
// on a button (or "MAX"). An upgrade pays and raises the level in one transaction, opens the
// places the new level unlocks, levels the castle up on the field and, at the end of a model
// band, swaps the castle's model; the click blocker is up the whole time.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithResource.h"
#include "screens/home/CastlePlaceUnlock.h"

namespace ramparion {

class GameManager;

class CastleUpgradePanel : public engine::Component {
  public:
    engine::Ref<ButtonWithResource> btnUpgradeCastle;
    engine::Ref<engine::Text> textMaxLvCastle;
    engine::Ref<engine::Text> txtCastleLv;
    int64_t goldNeedForUpgradeCastle = 0;
    CastlePlaceUnlock placeUnlock;

    void SetUIRelateToCastle();
    engine::Task<void> OnBtnUpgradeCastleClick();
    bool Upgrading() const { return upgrading_; }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static GameManager* Manager();

    engine::Ref<GameManager> gameManager_;
    bool upgrading_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
