#pragma once
// The castle archers' upgrade panel on the home screen: their level, their total damage and the
// gold price of the next level (or "MAX"). An upgrade pays and raises the level in one
// transaction, then adds an archer on the wall (up to twelve) or levels every archer up; the
// click blocker is up the whole time.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithResource.h"

namespace ramparion {

class CastleDefenseUnitUpgradePanel : public engine::Component {
  public:
    engine::Ref<ButtonWithResource> btnUpgradeCastleDefenseUnit;
    engine::Ref<engine::Text> textMaxLvCastleDefenseUnit;
    engine::Ref<engine::Text> txtCastleDefenseUnitLv;
    engine::Ref<engine::Text> textCastleDefenseUnitDMG;
    int64_t goldNeedForUpgradeCastleDefenseUnit = 0;

    void SetUIRelatedToCastleDefenseUnit();
    engine::Task<void> OnBtnUpgradeCastleDefenseUnitClick();
    bool Upgrading() const { return upgrading_; }

    // One decimal, halves to even, in the shortest form: 12 -> "12", 12.25 -> "12.2".
    static std::string DamageText(double damage);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    bool upgrading_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
