/*
 * Strikes the hit monster, then up to maxNearbyCount others around it, and joins them with beams
 * in the order the search returned them. The beams are kept in lightingBeams until the bullet is
 * disabled or destroyed, when DestroyBeams removes them.
 */
#include "battle/bullets/LightningArrowHead.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/attack/HitRules.h"
#include "battle/bullets/IBeamChainLink.h"
#include "battle/bullets/LightningArrowSerializeData.h"
#include "battle/skills/SkillHelper.h"
#include "engine/core/Log.h"

namespace ramparion {

namespace {

engine::Transform* ChainPointOf(BaseCharacterController& unit) {
    if (auto* data = unit.gameObject()->GetComponent<CharacterCanBeAttackSerializeData>())
        if (engine::GameObject* point = data->HitPoint.get()) return &point->transform();
    return &unit.transform();
}

// Searches the whole beam object, inactive children included, and takes the first component that
// implements the link interface.
IBeamChainLink* LinkOf(engine::GameObject& beam) {
    for (engine::Component* c : beam.GetComponentsInChildren<engine::Component>(true))
        if (auto* link = dynamic_cast<IBeamChainLink*>(c)) return link;
    return nullptr;
}

}  // namespace

// NearbyDMG is a percentage: 40 becomes a multiplier of 0.4. The fallback for both nearby values
// is 0.
LightningArrowHead::LightningArrowHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                       Define::Elemental attackerElemental, SkillMetas metas,
                                       const LightningArrowSerializeData* data)
    : BaseAoEBulletHead(std::move(attackerStats), attackerElemental, std::move(metas)),
      prfLightingBeamCtrl(data ? data->PrfLightingBeamCtrl : nullptr),
      nearbyDMGMultiX(HitRules::FloatOr(Metas(), "NearbyDMG", 0) / 100),
      maxNearbyCount(static_cast<int32_t>(HitRules::FloatOr(Metas(), "NearbyCount", 0))) {
    // The cast above cuts off the fraction first, so -0.5 becomes 0 and passes, while -1 throws.
    if (maxNearbyCount < 0) throw std::invalid_argument("NearbyCount must not be negative");
}

void LightningArrowHead::HitEnemy(BaseCharacterController& hitEnemy) {
    DMGDealer().DealDMG(hitEnemy, false, DMGMultiX);
    // The monster hit is handed over as the one to leave out, since it has taken its damage
    // already.
    std::vector<BaseCharacterController*> nearby = SkillHelper::FindAoEEnemies(
        hitEnemy.transform().position(), AoERadius, maxNearbyCount, &hitEnemy);
    for (BaseCharacterController* n : nearby) DMGDealer().DealDMG(*n, false, nearbyDMGMultiX);

    std::vector<engine::Transform*> points{ChainPointOf(hitEnemy)};
    for (BaseCharacterController* n : nearby) points.push_back(ChainPointOf(*n));
    // A chain needs two ends, so a lone monster gets no beam and a missing template goes
    // unreported.
    if (points.size() < 2) return;
    if (!prfLightingBeamCtrl) {
        engine::Log::Error("Lightning arrow has no beam template; the chain is not drawn");
        return;
    }
    // Each beam joins a point to the one before it: A, B and C give A-B and B-C, and A-B has its
    // end glow hidden.
    for (size_t i = 1; i < points.size(); ++i) {
        engine::GameObject* beam = prfLightingBeamCtrl->Instantiate();
        lightingBeams.emplace_back(beam);
        IBeamChainLink* link = LinkOf(*beam);
        if (!link) continue;
        link->SetTransformsForChain(points[i - 1], points[i]);
        // Only the chain's last monster glows at its end.
        if (points.size() > 2 && i + 1 < points.size()) link->HideGlowEffectOnEnd();
    }
}

void LightningArrowHead::DestroyBeams() {
    // A beam may have gone on its own, so dead references and beams already being destroyed are
    // skipped.
    for (const engine::Ref<engine::GameObject>& beam : lightingBeams)
        if (engine::GameObject* b = beam.get(); b && !b->IsDestroyPending()) engine::Destroy(b);
    lightingBeams.clear();
}

}  // namespace ramparion
