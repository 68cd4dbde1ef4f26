#pragma once
// A castle archer: shoots like the other stationary attackers, but starts its attack animation
// after a random moment so archers entering the attack together do not shoot in step.
#include "battle/controllers/CharacterNotMoveController.h"

namespace ramparion {

class CastleArcherController : public CharacterNotMoveController {
  public:
    static constexpr float kMaxStartDelay = 1.0f;

    void State_IdleToAttack() override;
    void State_AttackToIdle() override;

    bool HasPendingStart() const { return static_cast<bool>(CRWaitToEnableAnim); }

  private:
    void StopPendingStart();

    engine::RoutineHandle CRWaitToEnableAnim{};
};

}  // namespace ramparion
