/*
 * Gives an attribute boost an end on the battle clock: the constructor works out ExpiresAt, and
 * IsExpired compares the clock with it.
 */
#include "battle/skills/TimedEffectAttributeBoost.h"

#include "engine/core/Application.h"

namespace ramparion {

TimedEffectAttributeBoost::TimedEffectAttributeBoost(std::string key, std::string attribute,
                                                     float change, float duration)
    : EffectAttributeBoost(std::move(key), std::move(attribute), change),
      Duration(duration),
      ExpiresAt(BattleTime() + duration) {}

double TimedEffectAttributeBoost::BattleTime() {
    return engine::Application::Current().time().time();
}

bool TimedEffectAttributeBoost::IsExpired() const {
    // The end itself counts as expired: made at 10 with 2.5 seconds, the effect is over at 12.5.
    return ExpiresAt <= BattleTime();
}

std::shared_ptr<TimedEffectAttributeBoost> TimedEffectAttributeBoost::CloneTimed() const {
    // Going through the constructor works out a new ExpiresAt; no target is passed on.
    return std::make_shared<TimedEffectAttributeBoost>(TheBoost->Key, TheBoost->Attribute,
                                                       TheBoost->Change, Duration);
}

}  // namespace ramparion
