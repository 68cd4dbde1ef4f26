/*
 * Opens the feature on either of two levels or on a stock of auto-battle seconds, whichever comes
 * first. Awake gives the base class the level limits and subscribes to resource changes only while
 * still locked. A matching change leads to CheckUnlock, and the subscription ends with the unlock
 * or with the object.
 */
#include "screens/home/features/BtnAutoFeatureUnlock.h"

#include "engine/core/Ref.h"
#include "framework/SingletonObserver.h"
#include "state/GD_Castle.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

void BtnAutoFeatureUnlock::Awake() {
    hideUntilPlayerLevel = kLevel;
    hideUntilCastleLevel = kLevel;
    FeatureUnlock::Awake();
    if (IsUnlock()) return;
    // The callback holds a Ref instead of this and does nothing once the Ref yields null.
    engine::Ref<BtnAutoFeatureUnlock> self(this);
    resourceChanged_ =
        SingletonObserver<ResourceChanged>::Instance().Listen([self](const ResourceChanged& msg) {
            if (BtnAutoFeatureUnlock* gate = self.get()) gate->OnResourceChanged(msg);
        });
}

void BtnAutoFeatureUnlock::OnDestroy() {
    FeatureUnlock::OnDestroy();
    resourceChanged_.Reset();
}

bool BtnAutoFeatureUnlock::CanUnlock() const {
    if (GD_Player::Instance().Level >= kLevel) return true;
    if (GD_Castle::Instance().Castle.Level() >= kLevel) return true;
    return GD_Inventory::Instance().HaveEnoughAuto(kAutoSeconds);
}

void BtnAutoFeatureUnlock::OnResourceChanged(const ResourceChanged& resourceChanged) {
    if (resourceChanged.ResourceId != static_cast<int32_t>(Define::Resource::AutoBattleSecond))
        return;
    if (GD_Inventory::Instance().HaveEnoughAuto(kAutoSeconds)) CheckUnlock();
}

void BtnAutoFeatureUnlock::SetUnlock(bool value) {
    FeatureUnlock::SetUnlock(value);
    // A false value keeps the subscription, so later resource changes are still heard.
    if (value) resourceChanged_.Reset();
}

}  // namespace ramparion
