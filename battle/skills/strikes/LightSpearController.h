#pragma once
// The flying spear of light: a trigger that strikes each living monster it touches, once per
// contact, with its caster's stats at the time of the throw.
#include <optional>
#include <vector>

#include "battle/DMGDealer.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "data/config/Define/Elemental.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace ramparion {

class BaseCharacterController;
class StatsModule;

class LightSpearController : public engine::Component, public engine::ITriggerHandler {
  public:
    void Init(BaseCharacterController* owner, std::shared_ptr<const StatsModule> attackerStats,
              Define::Elemental attackerElemental, const SkillMetas& metas);
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<BaseCharacterController> Owner;
    std::shared_ptr<const StatsModule> AttackerStats;
    Define::Elemental AttackerElemental = Define::Elemental::None;
    SkillMetas Metas;
    std::optional<ramparion::DMGDealer> DMGDealer;
    float DMGMultiX = 1;
    std::vector<TimedEffectAttributeBoostPtr> SideEffects;
};
}  // namespace ramparion
