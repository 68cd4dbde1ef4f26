#pragma once
// Keeps the auto-battle button hidden until player level 30, castle level 30, or 10 auto-battle
// seconds in the inventory (a shop grant shows it at once).
#include "engine/core/Subscription.h"
#include "framework/ResourceChanged.h"
#include "framework/features/FeatureUnlock.h"

namespace ramparion {

class BtnAutoFeatureUnlock : public FeatureUnlock {
  public:
    static constexpr int32_t kLevel = 30;
    static constexpr int64_t kAutoSeconds = 10;

    void SetUnlock(bool value) override;
    bool CanUnlock() const override;
    void OnResourceChanged(const ResourceChanged& resourceChanged);
    bool ListeningToResources() const { return resourceChanged_.Active(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription resourceChanged_;
};

}  // namespace ramparion
