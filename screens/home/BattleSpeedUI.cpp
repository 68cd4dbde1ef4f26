/*
 * Turns the speed button into a time scale. A press moves xSpeed on, and SetTimeSpeed makes it
 * take effect: it stops a running countdown, starts a new one for metered x3, updates the caption
 * and sets the scale. The countdown spends the stock and, at its end, drops to x1.5 through the
 * same SetTimeSpeed. xSpeed outlives pauses and battle ends, so a resume or the next battle brings
 * the chosen speed back.
 */
#include "screens/home/BattleSpeedUI.h"

#include "battle/GameManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiTweens.h"
#include "screens/home/BattleFollow.h"

namespace ramparion {

const std::map<BattleSpeedUI::GameSpeed, float>& BattleSpeedUI::dicGameSpeed() {
    static const std::map<GameSpeed, float> speeds{
        {GameSpeed::X1, 1.0f}, {GameSpeed::X1_5, 1.5f}, {GameSpeed::X3, 3.0f}};
    return speeds;
}

void BattleSpeedUI::Init() {
    Wire();
    gameManager_ = BattleFollow::Follow(
        this, [this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
        [this](Define::BattleEndStatus s, BattleMode m, int32_t l, bool r) {
            OnBattleEnd(s, m, l, r);
        });
}

void BattleSpeedUI::Start() {
    // The panel may first show with the battle's start, after x3 put the time left up.
    if (engine::Text* text = txtTimeLeft.get(); text && !timeLeftShown_)
        text->gameObject()->SetActive(false);
    Wire();
}

// Called from both Init and Start, whichever comes first. Without a button wired_ stays false, so
// the later call can still do the work; with one, the click is added only once.
void BattleSpeedUI::Wire() {
    engine::Button* button = btnSpeed.get();
    if (!button || wired_) return;
    wired_ = true;
    txtSpeed_ = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    button->onClick().Add([this] { OnBtnSpeedClick(); }, this);
}

void BattleSpeedUI::OnDestroy() {
    timeLeftFade_.Kill();
    BattleFollow::Unfollow(gameManager_, this);
}

float BattleSpeedUI::timeScale() const {
    auto it = dicGameSpeed().find(xSpeed);
    // A speed missing from the table, such as None, runs at normal time.
    return it == dicGameSpeed().end() ? 1.0f : it->second;
}

void BattleSpeedUI::ApplyTimeScale(float scale) {
    engine::Application::Current().time().SetTimeScale(scale);
}

void BattleSpeedUI::StopRoutines() {
    StopAllRoutines();
    // Clearing the handle makes countingDown() read false.
    countdown_ = {};
}

void BattleSpeedUI::OnBtnSpeedClick() {
    StopRoutines();
    switch (xSpeed) {
        case GameSpeed::X1:
            xSpeed = GameSpeed::X1_5;
            break;
        case GameSpeed::X1_5:
            // With no x3 second left the cycle skips x3: x1, x1.5, x1.
            xSpeed = x3Stock.HaveEnough(1) ? GameSpeed::X3 : GameSpeed::X1;
            break;
        default:
            xSpeed = GameSpeed::X1;
            break;
    }
    SetTimeSpeed();
}

void BattleSpeedUI::SetTimeSpeed() {
    StopRoutines();
    if (xSpeed == GameSpeed::X3) {
        if (!x3Stock.HaveEnough(1)) {
            // Also reached at a battle's start, when x3 is still chosen but the stock has run out.
            xSpeed = GameSpeed::X1_5;
        } else {
            ShowTimeLeft();
            // Unmetered time has nothing to count down.
            if (!x3Stock.unmetered()) countdown_ = StartRoutine(X3CountdownRt());
        }
    }
    if (engine::Text* caption = txtSpeed_.get())
        caption->SetText(xSpeed == GameSpeed::X3     ? "x3"
                         : xSpeed == GameSpeed::X1_5 ? "x1.5"
                                                     : "x1");
    ApplyTimeScale(timeScale());
}

void BattleSpeedUI::ShowTimeLeft() {
    engine::Text* text = txtTimeLeft.get();
    if (!text) return;
    std::string line = engine::Localization::Current().GetLocalizedString("X3 Time left: {0}");
    if (size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, GetTimeLeft());
    text->SetText(line);
    timeLeftShown_ = true;
    text->gameObject()->SetActive(true);
    text->SetAlpha(0);
    // An earlier fade still running would fight over the alpha and hide the text too soon.
    timeLeftFade_.Kill();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::Ref<engine::Text> target(text);
    timeLeftFade_ = tweens.Sequence();
    // 0.5 s in, 6 s shown and 0.5 s out make 7 s, unscaled so that x3 or a pause does not change
    // it.
    timeLeftFade_.Append(engine::DoFade(*text, 1, kFadeSeconds))
        .AppendInterval(kTimeLeftShownSeconds)
        .Append(engine::DoFade(*text, 0, kFadeSeconds))
        .AppendCallback([target] {
            if (engine::Text* t = target.get()) t->gameObject()->SetActive(false);
        })
        .SetUnscaled();
}

std::string BattleSpeedUI::GetTimeLeft() const {
    return x3Stock.unmetered() ? "--" : BattleTimeStock::DurationText(x3Stock.Amount());
}

engine::Routine BattleSpeedUI::X3CountdownRt() {
    // Read once; the loop then keeps its own count. A stock of 2 ends after two waits.
    secondsLeft_ = x3Stock.Amount();
    for (;;) {
        // Real time: pauses of the battle do not stop the spending.
        co_await engine::WaitForSecondsRealtime(1.0);
        --secondsLeft_;
        x3Stock.Spend(1);
        if (secondsLeft_ <= 0) {
            countdown_ = {};
            // Changed before SetTimeSpeed, which would otherwise take the x3 branch again.
            xSpeed = GameSpeed::X1_5;
            SetTimeSpeed();
            co_return;
        }
    }
}

void BattleSpeedUI::ResumeGameSpeed() {
    ApplyTimeScale(timeScale());
}

// Pauses are not counted: a single ResumeGameSpeed ends them, however many came before.
void BattleSpeedUI::PauseGameSpeed() {
    ApplyTimeScale(0);
}

void BattleSpeedUI::OnBattleStart(BattleMode, int32_t, bool) {
    SetTimeSpeed();
}

void BattleSpeedUI::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    ApplyTimeScale(1);
    StopRoutines();
}

}  // namespace ramparion
