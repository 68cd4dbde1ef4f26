/*
 * Shared work of the cast heals. Use builds the heals from fresh metas and applies a clone of each
 * to the units the subclass returns from FindTargets. The auto-cast test instead uses `hpRel`,
 * kept from the last ParseSkillMetas.
 */
#include "battle/skills/recovery/BaseHPRecoverSkill.h"

#include "battle/BaseCharacterController.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

const std::vector<std::string>& BaseHPRecoverSkill::BoostAttributes() {
    static const std::vector<std::string> attributes{"HPRel", "HPAbs"};
    return attributes;
}

std::vector<HPRecoverPtr> BaseHPRecoverSkill::GenerateHPRecovers() const {
    const SkillMetas metas = FetchSkillMetas();
    std::vector<HPRecoverPtr> heals;
    if (auto it = metas.find("HPRel"); it != metas.end())
        heals.push_back(std::make_shared<HPRelRecover>(SkillHelper::ToFloatWoCulture(it->second)));
    if (auto it = metas.find("HPAbs"); it != metas.end())
        heals.push_back(std::make_shared<HPAbsRecover>(SkillHelper::ToFloatWoCulture(it->second)));
    return heals;
}

void BaseHPRecoverSkill::Use() {
    const std::vector<HPRecoverPtr> heals = GenerateHPRecovers();
    for (BaseCharacterController* target : FindTargets()) {
        for (const HPRecoverPtr& heal : heals) {
            // Each outcome holds its own target, so the generated heal serves as a template and is
            // never aimed itself.
            std::shared_ptr<BaseSkillOutcome> copy = heal->Clone();
            copy->SetTarget(target);
            copy->Apply();
        }
    }
}

void BaseHPRecoverSkill::ParseSkillMetas() {
    SkillMetas metas = FetchSkillMetas();
    // Read before `skillMetas` is filled: subclasses take an empty `skillMetas` as not yet parsed,
    // so a throw here leaves them to try again.
    hpRel = SkillHelper::ToFloatWoCulture(metas.at("HPRel"));
    skillMetas = std::move(metas);
}

bool BaseHPRecoverSkill::IsBelowThreshold(const BaseCharacterController* unit) const {
    const StatsModule* stats = unit ? unit->StatsModule() : nullptr;
    // With hpRel 30 and 200 full HP the limit is 70 x 200 / 100 = 140: 139 HP passes, 140 does
    // not.
    return stats && stats->HP() < (100 - hpRel) * stats->FullHP() / 100;
}

}  // namespace ramparion
