/*
 * Gates a game object on player level, wave and castle level, subscribing at Awake only to the
 * state events whose threshold is above 0. Each event handler ignores its arguments and runs the
 * same full check, so the order in which the thresholds are reached does not matter. The first
 * check that passes shows the object and drops the subscriptions.
 */
#include "framework/features/FeatureUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/GD_Castle.h"
#include "state/GD_Player.h"

namespace ramparion {

void FeatureUnlock::Awake() {
    if (CanUnlock()) {
        isUnlock_ = true;
        gameObject()->SetActive(true);
        return;
    }
    // The callbacks capture a Ref and test it, so an event that arrives once the component is gone
    // does nothing.
    engine::Ref<FeatureUnlock> self(this);
    auto& player = GD_Player::Instance();
    if (hideUntilWave > 0)
        waveChanged_ = player.OnCurrentWaveChanged.Subscribe([self](int32_t wave) {
            if (self) self->OnWaveChanged(wave);
        });
    if (hideUntilPlayerLevel > 0)
        playerLevelUp_ = player.OnLevelUp.Subscribe([self](int32_t prevLevel, int32_t level) {
            if (self) self->OnPlayerLevelUp(prevLevel, level);
        });
    if (hideUntilCastleLevel > 0)
        castleLevelUp_ = GD_Castle::Instance().OnLevelUp.Subscribe([self](int32_t level) {
            if (self) self->OnCastleLevelUp(level);
        });
    isUnlock_ = false;
    gameObject()->SetActive(false);
}

void FeatureUnlock::OnDestroy() {
    StopListening();
}

void FeatureUnlock::SetUnlock(bool value) {
    isUnlock_ = value;
    // False leaves the subscriptions and the object's visibility as they are, so a later event can
    // still unlock it.
    if (!value) return;
    gameObject()->SetActive(true);
    StopListening();
}

// Thresholds are inclusive: with player level 5 and wave 10 required, level 5 at wave 9 fails and
// level 5 at wave 10 passes.
bool FeatureUnlock::CanUnlock() const {
    const auto& player = GD_Player::Instance();
    if (hideUntilPlayerLevel > 0 && player.Level < hideUntilPlayerLevel) return false;
    if (hideUntilWave > 0 && player.CurrentWave < hideUntilWave) return false;
    if (hideUntilCastleLevel > 0 && GD_Castle::Instance().Castle.Level() < hideUntilCastleLevel)
        return false;
    return true;
}

void FeatureUnlock::CheckUnlock() {
    if (CanUnlock()) SetUnlock(true);
}

void FeatureUnlock::OnPlayerLevelUp(int32_t, int32_t) {
    CheckUnlock();
}
void FeatureUnlock::OnCastleLevelUp(int32_t) {
    CheckUnlock();
}
void FeatureUnlock::OnWaveChanged(int32_t) {
    CheckUnlock();
}

bool FeatureUnlock::IsListening() const {
    return waveChanged_.Active() || playerLevelUp_.Active() || castleLevelUp_.Active();
}

void FeatureUnlock::StopListening() {
    waveChanged_.Reset();
    playerLevelUp_.Reset();
    castleLevelUp_.Reset();
}

}  // namespace ramparion
