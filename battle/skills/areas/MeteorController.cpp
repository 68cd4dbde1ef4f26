/*
 * Casts a second skill from the first one's object, reusing its strike point; a missing owner,
 * skill manager or skill ends the chain quietly.
 */
#include "battle/skills/areas/MeteorController.h"

#include "battle/BaseCharacterController.h"
#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

void MeteorController::CastAddonSkill() {
    BaseCharacterController* owner = Owner.get();
    SkillManagerModule* skills = owner ? owner->SkillManagerModule() : nullptr;
    if (!skills) return;
    auto* lava = dynamic_cast<BaseParticleSystemSkill*>(
        skills->FindSkill(Define::CharacterSkill::FireMage_LavaCircle_35));
    if (!lava) return;
    // LavaCircle reads its own TargetPosition, so the point must be set before Use.
    lava->TargetPosition = TargetPosition;
    lava->Use();
}

}  // namespace ramparion
