#pragma once
// Attack module of units that fight one enemy at a time: monsters, leaders and summons.
#include "battle/attack/BaseAttackModule.h"

namespace ramparion {

class SingleEnemyAttackModule : public BaseAttackModule {
  public:
    using BaseAttackModule::BaseAttackModule;

    void FaceTarget() override;

    // Written by the controller, which clears it when it stops attacking.
    engine::Ref<BaseCharacterController> Enemy;
};

}  // namespace ramparion
