#pragma once
// A unit's way of attacking, made by its controller: whom it faces while attacking and what an
// attack does when the attack animation lands it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BaseCharacterController;

class BaseAttackModule {
  public:
    // The controller on `selfGoj` becomes the owner; it must be there already.
    explicit BaseAttackModule(engine::GameObject* selfGoj);
    virtual ~BaseAttackModule() = default;
    BaseAttackModule(const BaseAttackModule&) = delete;
    BaseAttackModule& operator=(const BaseAttackModule&) = delete;

    virtual void Attack() = 0;
    // The per-frame turn toward the target while attacking.
    virtual void FaceTarget() = 0;

    engine::GameObject* SelfGoj() const { return selfGoj_.get(); }
    engine::Transform* SelfTransform() const;
    BaseCharacterController* Owner() const { return owner_.get(); }

    // Turns `turned` a frame's worth (scaled time x 5) toward the target, ignoring its height.
    static void TurnToward(engine::Transform& turned, engine::Vector3 target);

  private:
    engine::Ref<engine::GameObject> selfGoj_;
    engine::Ref<BaseCharacterController> owner_;
};

}  // namespace ramparion
