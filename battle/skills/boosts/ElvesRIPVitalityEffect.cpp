/*
 * Ties an attribute boost to the castle's HP: applying it starts a watch whose reports set
 * Expired, and removing it ends the watch. When one effect replaces another, the watch passes to
 * the newcomer without a second Apply().
 */
#include "battle/skills/boosts/ElvesRIPVitalityEffect.h"

namespace ramparion {

void BaseElvesRIPVitalityEffect::Watch() {
    watch.Start([this](engine::GameObject* castle, float hpChanged, float currentHp) {
        OnCastleHPChanged(castle, hpChanged, currentHp);
    });
}

void BaseElvesRIPVitalityEffect::Apply() {
    EffectAttributeBoost::Apply();
    Watch();
}

void BaseElvesRIPVitalityEffect::Remove() {
    // Stopped before the boost is taken off, so no HP report reaches an effect that is being
    // removed.
    watch.Stop();
    EffectAttributeBoost::Remove();
}

void BaseElvesRIPVitalityEffect::TakeOver(BaseSkillEffect& replaced) {
    auto* held = dynamic_cast<BaseElvesRIPVitalityEffect*>(&replaced);
    // Nothing is taken over from an effect of another kind or from one that was not watching.
    if (!held || !held->watch.Watching()) return;
    held->watch.Stop();
    Watch();
}

// The copy starts unexpired and without a watch.
std::shared_ptr<BaseSkillOutcome> ElvesRIPEffect::Clone() const {
    return std::make_shared<ElvesRIPEffect>(TheBoost->Key, TheBoost->Attribute, TheBoost->Change,
                                            HPThreshold);
}

void ElvesRIPEffect::OnCastleHPChanged(engine::GameObject* castle, float, float currentHp) {
    // With a threshold of 30, 31 percent expires the boost while 30 does not.
    Expired = HPThreshold < CastleHPWatch::PercentOfFullHP(castle, currentHp);
}

std::shared_ptr<BaseSkillOutcome> ElvesVitalityEffect::Clone() const {
    return std::make_shared<ElvesVitalityEffect>(TheBoost->Key, TheBoost->Attribute,
                                                 TheBoost->Change, HPThreshold);
}

void ElvesVitalityEffect::OnCastleHPChanged(engine::GameObject* castle, float, float currentHp) {
    Expired = CastleHPWatch::PercentOfFullHP(castle, currentHp) < HPThreshold;
}

}  // namespace ramparion
