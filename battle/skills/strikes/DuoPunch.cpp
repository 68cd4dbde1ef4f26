/*
 * An area blow around the caster, timed by its cast animation. Use arms the spell moment and plays
 * the animation, OnSpellCast loads the effect, and the load callback deals the damage. The centre
 * is the owner's position at that last step, not where the cast began.
 */
#include "battle/skills/strikes/DuoPunch.h"

#include "battle/characters/CharacterCanMoveController.h"

namespace ramparion {

bool DuoPunch::CanCastNow() {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    return owner && owner->IsAttacking();
}

void DuoPunch::ParseSkillMetas() {
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    // Parsed into a local and moved over as a whole, so a throw on the way leaves the current blow
    // untouched.
    StrikeBlow parsed;
    parsed.Parse(FetchSkillMetas(), *owner);
    parsed.ParseArea();
    *blow = std::move(parsed);
}

void DuoPunch::Use() {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    if (!owner) return;
    if (!blow->parsed()) ParseSkillMetas();
    spell.Arm(*owner, [this] { OnSpellCast(); });
    owner->PlayCastSpellAnim();
}

void DuoPunch::OnSpellCast() {
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    StrikeRules::LoadEffect(
        blow->prfAddress, *owner, false, kEffectSeconds,
        [blow = blow](engine::GameObject& effect, BaseCharacterController& o) {
            effect.transform().SetPosition(o.transform().position());
            effect.transform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
            // Multiplies the prefab's own scale, so a radius of 3 shows the art three times as
            // large.
            effect.transform().SetLocalScale(effect.transform().localScale() * blow->aoeRadius);
            AttackAoE(*blow, o);
        });
}

void DuoPunch::AttackAoE(const StrikeBlow& blow, BaseCharacterController& owner) {
    blow.HitAround(owner.transform().position());
}

}  // namespace ramparion
