/*
 * Moves a loading bar and closes its screen when the bar reaches exactly 1. SetPercent,
 * IncreasePercent and the end of the timed fill all go through CheckCompleted, which fades,
 * reports and destroys once.
 */
#include "screens/home/BattleLoading.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Memory.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

// The search for a canvas group starts at the parent, and only if the builder set none.
void BattleLoading::Awake() {
    if (!canvasWrp)
        if (engine::Transform* parent = transform().parent())
            canvasWrp = parent->gameObject()->GetComponentInParent<engine::CanvasGroup>();
    if (ProgressBar1* bar = progressBar1.get()) bar->SetPercent(0);
}

float BattleLoading::Percent() const {
    const ProgressBar1* bar = progressBar1.get();
    return bar ? bar->Percent() : 0.0f;
}

void BattleLoading::AutoLoading(float seconds, float percent) {
    StartRoutine(LoadingRt(seconds, percent));
}

// From 0.1 to 1 in 3 seconds, each of the three steps adds 0.3 after a wait of 1 second. The steps
// write to the bar directly, so completion is tested only by the closing SetPercent.
engine::Routine BattleLoading::LoadingRt(float seconds, float percent) {
    const float from = Percent();
    if (percent < from) throw std::invalid_argument("percent cannot < current percent");
    const float step = (percent - from) / kSteps;
    const float stepSeconds = seconds / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        co_await engine::WaitForSeconds(stepSeconds);
        if (ProgressBar1* bar = progressBar1.get()) bar->SetPercent(bar->Percent() + step);
        // What the previous screen let go of goes back to the system while the bar fills.
        if (i == 0) engine::Memory::Collect();
    }
    // The sum of the steps may miss the target by a rounding.
    SetPercent(percent);
}

void BattleLoading::SetPercent(float percent) {
    if (ProgressBar1* bar = progressBar1.get()) bar->SetPercent(percent);
    CheckCompleted();
}

void BattleLoading::IncreasePercent(float percent) {
    SetPercent(Percent() + percent);
}

// Compares for equality once per frame: waiting for 0.5 goes on if the bar jumps from 0.4 to 0.7.
engine::Routine BattleLoading::WaitToPercent(float percent, std::function<void()> completeAction) {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        if (Percent() == percent) break;
    }
    if (completeAction) completeAction();
}

void BattleLoading::CheckCompleted() {
    // The flag stops a second SetPercent(1) during the fade from starting another one.
    if (completing_ || Percent() != 1.0f) return;
    completing_ = true;
    engine::Ref<BattleLoading> self(this);
    auto finish = [self] {
        BattleLoading* loading = self.get();
        if (!loading) return;
        // Listeners are told before the object is destroyed. Without a group, only the bar's own
        // object goes.
        loading->OnLoadingCompleted.Invoke();
        engine::CanvasGroup* group = loading->canvasWrp.get();
        engine::Destroy(group ? group->gameObject() : loading->gameObject());
    };
    engine::CanvasGroup* group = canvasWrp.get();
    if (!group) {
        finish();
        return;
    }
    engine::DoFade(*group, 0, kFadeSeconds).OnComplete(finish);
}

}  // namespace ramparion
