#pragma once
// Hides the object it sits on until the player level, the current wave and the castle level
// reach their thresholds (each optional), and shows it the moment the last one is reached.
// Screens derive their own gates from it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ramparion {

class FeatureUnlock : public engine::Component {
  public:
    // 0 or less: no requirement.
    int32_t hideUntilPlayerLevel = 0;
    int32_t hideUntilCastleLevel = 0;
    int32_t hideUntilWave = 0;

    bool IsUnlock() const { return isUnlock_; }
    // True shows the object and stops listening; false only stores it.
    virtual void SetUnlock(bool value);
    // Every threshold above 0 met, checked in the order player level, wave, castle level.
    virtual bool CanUnlock() const;
    void CheckUnlock();
    virtual void OnPlayerLevelUp(int32_t prevLevel, int32_t level);
    virtual void OnCastleLevelUp(int32_t level);
    virtual void OnWaveChanged(int32_t wave);

    // Listening to any of the three state events.
    bool IsListening() const;

  protected:
    // Shows an object that can unlock now; otherwise listens for the thresholds it has and hides.
    void Awake() override;
    void OnDestroy() override;

  private:
    void StopListening();

    engine::Subscription waveChanged_;
    engine::Subscription playerLevelUp_;
    engine::Subscription castleLevelUp_;
    bool isUnlock_ = false;
};

}  // namespace ramparion
