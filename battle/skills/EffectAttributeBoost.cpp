/*
 * Puts the boost on the target's effect booster and takes it off again by key, doing nothing when
 * the target or its booster is absent.
 */
#include "battle/skills/EffectAttributeBoost.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void EffectAttributeBoost::Apply() {
    BaseCharacterController* target = Target.get();
    if (!target || !target->EffectAttributeBooster()) return;
    target->EffectAttributeBooster()->Apply(TheBoost);
}

void EffectAttributeBoost::Remove() {
    BaseCharacterController* target = Target.get();
    if (!target || !target->EffectAttributeBooster()) return;
    target->EffectAttributeBooster()->Remove(TheBoost->Key);
}

}  // namespace ramparion
