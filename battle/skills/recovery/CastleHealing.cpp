/*
 * Narrows the shared heal to the castle, both for the threshold test and for the targets. Without
 * a battle instance or a castle, Castle gives null, so the test fails and the target list is
 * empty.
 */
#include "battle/skills/recovery/CastleHealing.h"

#include "battle/GameAccessVariable.h"
#include "battle/controllers/CastleController.h"

namespace ramparion {

namespace {

BaseCharacterController* Castle() {
    if (!GameAccessVariable::HasInstance()) return nullptr;
    return GameAccessVariable::Instance().CastleController.get();
}

}  // namespace

bool CastleHealing::CanCastNow() {
    if (skillMetas.empty()) ParseSkillMetas();
    return IsBelowThreshold(Castle());
}

std::vector<BaseCharacterController*> CastleHealing::FindTargets() {
    std::vector<BaseCharacterController*> targets;
    if (BaseCharacterController* castle = Castle()) targets.push_back(castle);
    return targets;
}

}  // namespace ramparion
