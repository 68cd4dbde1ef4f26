#pragma once
// The boost a castle-HP skill puts on a castle archer: it holds while the castle stays on the
// skill's side of the threshold and expires when the castle crosses to the other side. It
// watches the castle while it is in force.
#include <memory>
#include <string>

#include "battle/skills/EffectAttributeBoost.h"
#include "battle/skills/boosts/CastleHPWatch.h"

namespace ramparion {

class BaseElvesRIPVitalityEffect : public EffectAttributeBoost {
  public:
    BaseElvesRIPVitalityEffect(std::string key, std::string attribute, float change,
                               float hpTheshold)
        : EffectAttributeBoost(std::move(key), std::move(attribute), change),
          HPThreshold(hpTheshold) {}

    void Apply() override;
    void Remove() override;
    bool IsExpired() const override { return Expired; }
    // The manager keeps the replaced effect's boost in force under this key, so the castle
    // watch comes along too: the effect in the list is the one that must expire.
    void TakeOver(BaseSkillEffect& replaced) override;
    // Decides Expired anew at every change, so it can turn back to false.
    virtual void OnCastleHPChanged(engine::GameObject* castle, float hpChanged,
                                   float currentHp) = 0;

    bool Watching() const { return watch.Watching(); }

    bool Expired = false;
    float HPThreshold = 0;

  private:
    void Watch();

    CastleHPWatch watch;
};

// Holds while the castle is at or below the threshold.
class ElvesRIPEffect : public BaseElvesRIPVitalityEffect {
  public:
    using BaseElvesRIPVitalityEffect::BaseElvesRIPVitalityEffect;
    std::shared_ptr<BaseSkillOutcome> Clone() const override;
    void OnCastleHPChanged(engine::GameObject* castle, float hpChanged, float currentHp) override;
};

// Holds while the castle is at or above the threshold.
class ElvesVitalityEffect : public BaseElvesRIPVitalityEffect {
  public:
    using BaseElvesRIPVitalityEffect::BaseElvesRIPVitalityEffect;
    std::shared_ptr<BaseSkillOutcome> Clone() const override;
    void OnCastleHPChanged(engine::GameObject* castle, float hpChanged, float currentHp) override;
};

using BaseElvesRIPVitalityEffectPtr = std::shared_ptr<BaseElvesRIPVitalityEffect>;

}  // namespace ramparion
