/*
 * Carries each heal out through the target's stats module, which does the HP arithmetic. A target
 * that is gone or has no stats is skipped silently.
 */
#include "battle/skills/recovery/HPRecover.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"

namespace ramparion {

namespace {

StatsModule* StatsOf(const engine::Ref<BaseCharacterController>& target) {
    BaseCharacterController* unit = target.get();
    return unit ? unit->StatsModule() : nullptr;
}

}  // namespace

void HPRecover::Remove() {
    throw std::logic_error("The method or operation is not implemented.");
}

void HPRelRecover::Apply() {
    if (StatsModule* stats = StatsOf(Target)) stats->RecoverHPRel(Change);
}

// Only Change goes into the copy, not Target, so the caller must set a target on it before Apply.
std::shared_ptr<BaseSkillOutcome> HPRelRecover::Clone() const {
    return std::make_shared<HPRelRecover>(Change);
}

void HPAbsRecover::Apply() {
    if (StatsModule* stats = StatsOf(Target)) stats->RecoverHPAbs(Change);
}

std::shared_ptr<BaseSkillOutcome> HPAbsRecover::Clone() const {
    return std::make_shared<HPAbsRecover>(Change);
}

}  // namespace ramparion
