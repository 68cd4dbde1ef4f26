/*
 * Runs one coroutine from Start that waits, slides the stripe across, puts it back on the left and
 * draws the next pause at random, until the stripe is gone.
 */
#include "framework/buttons/BtnShine.h"

#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

void BtnShine::Start() {
    StartRoutine(ShineRt());
}

engine::Routine BtnShine::ShineRt() {
    float delay = kFirstDelay;
    while (true) {
        co_await engine::WaitForSeconds(delay);
        engine::GameObject* shine = Shine.get();
        if (!shine) co_return;
        // The third argument is a duration, so a larger speed gives a slower sweep.
        auto sweep = engine::DoLocalMoveX(shine->transform(), offset, speed);
        sweep.SetEase(engine::Ease::Linear).SetLink(gameObject());
        co_await sweep.WaitForCompletion();
        // The stripe may have been destroyed during the sweep, so it is tested again.
        if (!Shine) co_return;
        engine::Vector3 p = Shine->transform().localPosition();
        p.x = -offset;
        Shine->transform().SetLocalPosition(p);
        delay = engine::Random::Default().Range(mindelay, maxdelay);
    }
}

}  // namespace ramparion
