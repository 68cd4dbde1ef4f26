#pragma once
// The boomerang knife: flies down the field to the far end and back to where it was thrown,
// striking every living monster it touches on both legs; side effects only on the way out.
#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/physics/ITriggerHandler.h"

namespace ramparion {

class BoomeknifeController : public BaseTargetSelectController, public engine::ITriggerHandler {
  public:
    static constexpr float kDefaultMoveSpeed = 9;

    // Stores the start, then the base set-up with `targetPosition` as the far end.
    void Init(BaseCharacterController* owner, engine::Vector3 start, engine::Vector3 targetPosition,
              std::shared_ptr<const StatsModule> attackerStats, Define::Elemental attackerElemental,
              const SkillMetas& metas);
    using BaseTargetSelectController::Init;

    void OnTriggerEnter(engine::Collider& other) override;

    float moveSpeed = kDefaultMoveSpeed;
    bool moveForward = true;
    engine::Vector3 startPosition{};

  protected:
    void Update() override;
};

}  // namespace ramparion
