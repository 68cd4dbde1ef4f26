/*
 * Shows a win or lose banner when a battle ends and passes the result on through OnAnimCompleted
 * once the banner has faded. Init hooks it to the battle manager, and the object stays inactive
 * between banners.
 */
#include "screens/home/BattleResult.h"

#include "engine/anim/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "screens/home/BattleFollow.h"

namespace ramparion {

void BattleResult::Awake() {
    if (!imgPanel) imgPanel = gameObject()->GetComponent<engine::Image>();
    gameObject()->SetActive(false);
}

void BattleResult::Init() {
    // Dropping the old hooks first lets Init run again without handling each battle end twice.
    BattleFollow::Unfollow(gameManager_, this);
    gameManager_ = BattleFollow::Follow(
        this, {}, [this](Define::BattleEndStatus s, BattleMode m, int32_t l, bool r) {
            OnBattleEnd(s, m, l, r);
        });
}

void BattleResult::OnDestroy() {
    anim_.Kill();
    BattleFollow::Unfollow(gameManager_, this);
}

void BattleResult::OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                               int32_t battleLevel, bool isReplay) {
    const bool win = battleEndStatus == Define::BattleEndStatus::Win;
    // Any status other than Win or Lose shows no banner and sends no report.
    if (!win && battleEndStatus != Define::BattleEndStatus::Lose) return;
    if (engine::GameObject* w = gojWin.get()) w->SetActive(win);
    if (engine::GameObject* l = gojLose.get()) l->SetActive(!win);
    ShowBattleResult(battleEndStatus, battleMode, battleLevel, isReplay);
}

void BattleResult::ShowBattleResult(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                                    int32_t battleLevel, bool isReplay) {
    engine::GameObject* banner =
        (battleEndStatus == Define::BattleEndStatus::Win ? gojWin : gojLose).get();
    gameObject()->SetActive(true);
    // A banner still playing ends without its report: one report per battle end.
    anim_.Kill();
    engine::Ref<BattleResult> self(this);
    auto finish = [self, battleEndStatus, battleMode, battleLevel, isReplay] {
        BattleResult* result = self.get();
        if (!result) return;
        // Hidden before the report, so a listener that shows the banner again isn't undone by this
        // line.
        result->gameObject()->SetActive(false);
        result->OnAnimCompleted.Invoke(battleEndStatus, battleMode, battleLevel, isReplay);
    };
    engine::CanvasGroup* group = banner ? banner->GetComponent<engine::CanvasGroup>() : nullptr;
    // With no banner or no canvas group there is nothing to fade, so the report goes out
    // immediately, within this call.
    if (!group) {
        finish();
        return;
    }
    group->SetAlpha(0);
    anim_ = engine::TweenManager::Current().Sequence();
    // Fade in, hold, fade out, then report: the report comes two kFadeSeconds plus kHoldSeconds
    // after the start. The link ties the sequence to this object's lifetime.
    anim_.Append(engine::DoFade(*group, 1, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(engine::DoFade(*group, 0, kFadeSeconds))
        .AppendCallback(finish)
        .SetLink(gameObject());
}

}  // namespace ramparion
