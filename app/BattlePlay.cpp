/*
 * Starts one battle and follows it to its result, one step per frame. The constructor subscribes
 * to the battle's end, sets the speed and calls `start`; the owner then calls Advance after each
 * frame until it returns true. The end event fixes the result and the end time, but the play is
 * over only once the manager is Ready again, and CheckOver then fills in the rest of the line.
 */
#include "app/BattlePlay.h"

#include <cstdio>
#include <stdexcept>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/rewards/ResourceCollectManager.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/Application.h"
#include "screens/home/BattleSpeedUI.h"
#include "state/GD_Player.h"

namespace ramparion::app {

namespace {

// Experience counted across level-ups since (level, exp).
int64_t ExperienceSince(int32_t level, int64_t exp) {
    const GD_Player& player = GD_Player::Instance();
    // The difference alone goes negative after a level-up, so each level passed adds what it
    // needed. From level 3 with 50 to level 5 with 10, at needs of 100 and 120: 10 - 50 + 100 +
    // 120 = 180.
    int64_t gained = player.EXP - exp;
    for (int32_t l = level; l < player.Level; ++l) gained += player.GetEXPNeedToLevelUp(l);
    return gained;
}

}  // namespace

BattlePlay::BattlePlay(engine::Application& app, GameManager& gm, int32_t level, float speed,
                       double maxSeconds, FrameHook eachFrame, const std::function<bool()>& start)
    : app_(app), gm_(&gm), eachFrame_(std::move(eachFrame)), maxSeconds_(maxSeconds) {
    if (gm.BattleState() != BattleState::Ready)
        throw std::runtime_error("the battle manager is not ready for a battle");
    line_.wave = level;
    const GD_Player& player = GD_Player::Instance();
    levelBefore_ = player.Level;
    expBefore_ = player.EXP;
    // Subscribed before `start` runs, so an end reported during the start is not missed.
    ends_ =
        gm.OnBattleEnd.Subscribe([this](Define::BattleEndStatus status, BattleMode, int32_t, bool) {
            line_.result = status;
            endedAt_ = app_.time().time();
        });
    ChooseSpeed(speed);
    startedAt_ = app_.time().time();
    if (!start()) throw std::runtime_error("the battle did not start");
    // `start` may succeed with the battle still behind the offer; AwaitStart then resets
    // startedAt_ when it really begins, so the wait is not counted.
    pending_ = gm.BattleState() != BattleState::GoingOn;
}

bool BattlePlay::AwaitStart() {
    if (!pending_) return true;
    if (gm_ && gm_->BattleState() == BattleState::GoingOn) {
        pending_ = false;
        startedAt_ = app_.time().time();
        return true;
    }
    if (app_.time().time() - startedAt_ > kStartWaitSeconds)
        throw std::runtime_error("the battle did not start");
    return false;
}

void BattlePlay::ChooseSpeed(float speed) {
    BattleSpeedUI* button = GameAccessVariable::Instance().BattleSpeedUI.get();
    if (!button) throw std::runtime_error("the game scene has no speed button");
    // As a player would: click until the button shows the speed; the battle's start applies it.
    for (size_t clicks = 0; button->timeScale() != speed; ++clicks) {
        // One click per offered speed is the limit: with three speeds, a third click that still
        // shows another value ends the search.
        if (clicks == BattleSpeedUI::dicGameSpeed().size()) {
            char text[64];
            std::snprintf(text, sizeof text, "the speed button does not offer x%g", speed);
            throw std::runtime_error(text);
        }
        button->OnBtnSpeedClick();
    }
}

BattlePlay::~BattlePlay() {
    // Between battles the game runs at its normal pace.
    if (!over_) app_.time().SetTimeScale(1);
}

double BattlePlay::elapsed() const {
    if (pending_) return 0;
    return (endedAt_ ? *endedAt_ : app_.time().time()) - startedAt_;
}

bool BattlePlay::Advance() {
    if (over_) return true;
    if (!GameAccessVariable::Instance().GameManager || !gm_)
        throw std::runtime_error("the game scene went away during a battle");
    if (!AwaitStart()) return false;
    if (eachFrame_) eachFrame_();
    // Checked after the hook, so the hook sees the frame that crosses the limit before the battle
    // is given up.
    if (!gaveUp_ && !endedAt_ && app_.time().time() - startedAt_ > maxSeconds_) GiveUp();
    // Asked again because the hook or the give-up may have taken the scene down.
    if (!GameAccessVariable::Instance().GameManager || !gm_)
        throw std::runtime_error("the game scene went away during a battle");
    return CheckOver();
}

void BattlePlay::GiveUp() {
    if (over_ || gaveUp_ || endedAt_ || !gm_) return;
    gaveUp_ = true;
    gm_->ExitBattle(Define::BattleEndStatus::GiveUp).Forget();
    // The exit task is not awaited; if it has already finished, the play is over now, otherwise a
    // later Advance finds out.
    CheckOver();
}

bool BattlePlay::CheckOver() {
    if (over_) return true;
    if (!endedAt_ || !gm_ || gm_->BattleState() != BattleState::Ready) return false;
    over_ = true;
    line_.seconds = *endedAt_ - startedAt_;
    if (const MonsterSpawner* spawner = gm_->MonsterSpawner())
        line_.kills = spawner->countEnemyDied;
    if (const auto* rewards = GameAccessVariable::Instance().ResourceCollectManager.get())
        line_.gold = rewards->goldCollectPerBattle();
    line_.exp = ExperienceSince(levelBefore_, expBefore_);
    return true;
}

}  // namespace ramparion::app
