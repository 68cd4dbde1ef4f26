/*
 * Runs a timed series of area blows as a chain of short coroutines on the owner. Use parses the
 * skill's values on the first cast, starts the first wait and lets the owner walk while the cast
 * animation plays. After a blow, AfterStrike picks the next link: another wait and blow, or the
 * delayed end of the animation. storm_ holds the link now waiting, so StopStorm can break the
 * chain at any stage.
 */
#include "battle/skills/strikes/HammerSlash.h"

#include "battle/characters/CharacterCanMoveController.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

bool HammerSlash::CanCastNow() {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    return owner && owner->IsAttacking();
}

void HammerSlash::ParseSkillMetas() {
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    // Filled as a local first: if a value is missing and parsing throws, *blow stays unparsed and
    // the next cast parses again.
    StrikeBlow parsed;
    parsed.Parse(FetchSkillMetas(), *owner);
    parsed.ParseArea();
    float d = SkillHelper::GetDuration(parsed.skillMetas, std::string());
    *blow = std::move(parsed);
    duration = d;
}

void HammerSlash::Use() {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    if (!owner) return;
    if (!blow->parsed()) ParseSkillMetas();
    CoroutineWaitToPeriodicAttackAoE(kFirstOffset, kInterval, duration);
    owner->PlayCastSpellAnim();
    owner->MoveWhenCastSpell = true;
}

void HammerSlash::CoroutineWaitToPeriodicAttackAoE(float offset, float interval, float d) {
    auto* owner = dynamic_cast<CharacterCanMoveController*>(Owner.get());
    if (!owner) return;
    // A new storm replaces one still raging.
    StopStorm();
    // Kept because the routine must later be stopped on the character that started it.
    stormOwner_ = owner;
    storm_ = owner->StartRoutine(WaitToInvokeFirstAttackAoE(offset, interval, d));
}

engine::Routine HammerSlash::WaitToInvokeFirstAttackAoE(float offset, float interval, float d) {
    co_await engine::WaitForSeconds(offset);
    AttackAoE();
    AfterStrike(interval, d - offset);
}

engine::Routine HammerSlash::WaitToInvokeContAttackAoE(float interval, float remaining) {
    co_await engine::WaitForSeconds(interval);
    AttackAoE();
    AfterStrike(interval, remaining - interval);
}

engine::Routine HammerSlash::WaitToStopCastSpellAnim(float delay) {
    co_await engine::WaitForSeconds(delay);
    // No further link follows, so the handle is emptied here.
    storm_ = {};
    if (CharacterCanMoveController* owner = stormOwner_.get()) {
        owner->StopCastSpellAnim();
        owner->MoveWhenCastSpell = false;
    }
}

void HammerSlash::AfterStrike(float interval, float remaining) {
    CharacterCanMoveController* owner = stormOwner_.get();
    if (!owner) return;
    // With a duration of 3, blows land at 0.25, 1.25 and 2.25 s; the 0.75 s then left is below the
    // interval, so the animation stops at 2.75 s. Exactly one interval left also ends the storm.
    if (interval < remaining)
        storm_ = owner->StartRoutine(WaitToInvokeContAttackAoE(interval, remaining));
    else
        storm_ = owner->StartRoutine(WaitToStopCastSpellAnim(kStopDelay));
}

void HammerSlash::AttackAoE() {
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    StrikeRules::LoadEffect(
        blow->prfAddress, *owner, true, kEffectSeconds,
        [radius = blow->aoeRadius](engine::GameObject& effect, BaseCharacterController&) {
            effect.transform().SetLocalPosition({0, 0, 0});
            effect.transform().SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
            // A radius of 3 triples the template's size. The radius is captured by value since the
            // load may finish after this call.
            effect.transform().SetLocalScale(effect.transform().localScale() * radius);
        });
    // The damage does not wait for the effect.
    blow->HitAround(owner->transform().position());
}

void HammerSlash::StopStorm() {
    if (CharacterCanMoveController* owner = stormOwner_.get(); owner && storm_)
        owner->StopRoutine(storm_);
    storm_ = {};
}

}  // namespace ramparion
