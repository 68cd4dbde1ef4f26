/*
 * Throws a spear prefab when the owner's cast animation reaches its spell moment. Use arms the
 * spell handler and starts the animation; OnSpellCast then loads the spear, places it ahead of the
 * owner and hands it what it needs to strike alone. From there LightSpearController deals the
 * hits.
 */
#include "battle/skills/strikes/LightSpear.h"

#include "battle/characters/CharacterCanMoveController.h"
#include "battle/skills/strikes/LightSpearController.h"

namespace ramparion {

bool LightSpear::CanCastNow() {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    return owner && owner->IsAttacking();
}

void LightSpear::ParseSkillMetas() {
    if (BaseCharacterController* owner = Owner.get()) blow->Parse(FetchSkillMetas(), *owner);
}

void LightSpear::Use() {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    if (!owner) return;
    if (!blow->parsed()) ParseSkillMetas();
    // Armed before the animation starts, so that its spell moment finds the handler in place.
    spell.Arm(*owner, [this] { OnSpellCast(); });
    owner->PlayCastSpellAnim();
}

void LightSpear::OnSpellCast() {
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    // The callback copies the metas and does not capture this, so it can finish after the skill is
    // gone.
    StrikeRules::LoadEffect(
        blow->prfAddress, *owner, false, kSpearSeconds,
        [metas = blow->skillMetas](engine::GameObject& spear, BaseCharacterController& o) {
            engine::Vector3 forward = o.transform().forward().normalized();
            // Read once the load is done: an owner then at (10, 0, 20) facing +z puts the spear at
            // (10, 0.8, 20.5).
            engine::Vector3 at = o.transform().position();
            spear.transform().SetPosition(
                {at.x + kSpearLead * forward.x, kSpearHeight, at.z + kSpearLead * forward.z});
            spear.transform().SetRotation(o.transform().rotation());
            // Set up while inactive, so its trigger never meets anything unarmed.
            spear.SetActive(false);
            if (auto* controller = spear.GetComponent<LightSpearController>())
                controller->Init(&o, o.SharedStatsModule(), o.Elemental, metas);
            spear.SetActive(true);
        });
}

}  // namespace ramparion
