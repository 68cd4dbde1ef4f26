/*
 * Turns trigger contacts of a thrown spear into hits on monsters. Init must run first: it stores
 * the caster's values and builds the damage dealer, without which OnTriggerEnter ignores contacts.
 * A hit does not end the spear, so it can go on to strike others.
 */
#include "battle/skills/strikes/LightSpearController.h"

#include "battle/attack/HitRules.h"
#include "battle/monsters/MonsterController.h"
#include "battle/skills/SkillHelper.h"
#include "data/config/Define/GameLayer.h"
#include "engine/physics/Collider.h"

namespace ramparion {

void LightSpearController::Init(BaseCharacterController* owner,
                                std::shared_ptr<const StatsModule> attackerStats,
                                Define::Elemental attackerElemental, const SkillMetas& metas) {
    Owner = owner;
    AttackerStats = std::move(attackerStats);
    AttackerElemental = attackerElemental;
    Metas = metas;
    // Built from the member, because the parameter was moved from above and is now null.
    DMGDealer.emplace(AttackerStats, AttackerElemental);
    DMGMultiX = HitRules::DMGMultiX(Metas);
    SideEffects = SkillHelper::GenerateTimedEffectAttributeBoosts(Metas);
}

void LightSpearController::OnTriggerEnter(engine::Collider& other) {
    if (!DMGDealer) return;
    engine::GameObject* go = other.gameObject();
    if (!go || go->layer() != static_cast<int>(Define::GameLayer::Monster)) return;
    auto* monster = go->GetComponent<MonsterController>();
    // A dead monster's collider can still be touched; it takes neither damage nor side effects.
    if (!monster || !monster->StatsModule() || !monster->StatsModule()->IsAlive()) return;
    DMGDealer->DealDMG(*monster, false, DMGMultiX);
    SkillHelper::ApplySideEffects(monster, &SideEffects);
}

}  // namespace ramparion
