#pragma once
// The flight of one pooled bullet: launched by its shooter, it lands once (enemy, ground or a
// stall), hides its head shortly after and then reports completion so the shooter recycles it.
#include <memory>

#include "battle/bullets/BaseBulletHead.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/ITriggerHandler.h"

namespace ramparion {

class BaseCharacterController;

class BaseBulletMover : public engine::Component, public engine::ITriggerHandler {
  public:
    virtual void FireInTheHole() = 0;
    // Throws std::logic_error on movers that do not aim at enemies.
    virtual void Init(BaseCharacterController& enemy) = 0;
    // Throws std::logic_error on movers that do not aim at points.
    virtual void Init(engine::Vector3 aimPoint) = 0;

    // The child that shows the bullet in flight.
    engine::Ref<engine::GameObject> head;
    float secondsFromHitToHideHead = 0.25f;
    float secondsFromHitToComplete = 0.5f;
    bool AlreadyHitSomething = false;
    BaseBulletHeadPtr BulletHead;
    engine::Event<BaseBulletMover*> OnCompleted;

  protected:
    // Activation readies the bullet for a new shot.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the hide and completion countdowns; only an active bullet counts down.
    void StartHitTimers();
    void HitEnemyWithHead(BaseCharacterController& enemy);
    void HitGroundWithHead(engine::Vector3 position);

  private:
    engine::Routine HideHeadRt(float seconds);
    engine::Routine CompleteRt(float seconds);
};

}  // namespace ramparion
