/*
 * Heals the caster and shows an effect, on two separate paths. Use arms the spell moment and
 * starts the animation, then heals straight away through the base class. OnSpellCast runs later
 * and only loads the effect, so a missing effect address never costs the heal.
 */
#include "battle/skills/recovery/Roaring.h"

#include "battle/characters/CharacterCanMoveController.h"
#include "battle/skills/strikes/StrikeRules.h"

namespace ramparion {

void Roaring::ParseSkillMetas() {
    // Must come first: it fills `skillMetas`, which the lookup below reads.
    BaseHPRecoverSkill::ParseSkillMetas();
    auto it = skillMetas.find("PrfAddress");
    prfAddress = it == skillMetas.end() ? std::string() : it->second;
}

bool Roaring::CanCastNow() {
    if (skillMetas.empty()) ParseSkillMetas();
    return IsBelowThreshold(Owner.get());
}

void Roaring::Use() {
    if (skillMetas.empty()) ParseSkillMetas();
    if (auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get())) {
        // Armed before the animation starts, so the callback is in place when the moment comes. It
        // captures `this`, which is why Destroy cancels it.
        spell.Arm(*owner, [this] { OnSpellCast(); });
        owner->PlayCastSpellAnim();
    }
    // The heal does not wait for the spell moment.
    BaseHPRecoverSkill::Use();
}

void Roaring::OnSpellCast() {
    BaseCharacterController* owner = Owner.get();
    if (!owner || prfAddress.empty()) return;
    StrikeRules::LoadEffect(
        prfAddress, *owner, false, kEffectSeconds,
        [](engine::GameObject& effect, BaseCharacterController& caster) {
            engine::Transform& t = effect.transform();
            t.SetPosition(caster.transform().position() + engine::Vector3{0, kEffectHeight, 0});
            t.SetLocalScale(t.localScale() * kEffectScale);
        });
}

std::vector<BaseCharacterController*> Roaring::FindTargets() {
    std::vector<BaseCharacterController*> targets;
    if (BaseCharacterController* owner = Owner.get()) targets.push_back(owner);
    return targets;
}

}  // namespace ramparion
