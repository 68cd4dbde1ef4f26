/*
 * Runs one character's skill through a repeating cycle of waiting, casting and countdown. Init
 * picks the skill and its way of casting: a tap handler plus auto mode for Active, a polling
 * routine for AutoActive. Taps, picked points and both automatic routines lead to StartCountdown,
 * and OnCountdownCompleted then starts the next automatic attempt where one is due. While
 * isCountdowning is set, taps and auto mode switches are ignored. The character can vanish at any
 * time, so its modules are looked up again at each use instead of being kept.
 */
#include "screens/home/CharacterUseSkillButton.h"

#include <stdexcept>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/SkillManagerModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/SelectToCastSkill.h"
#include "state/GD_Character.h"

namespace ramparion {

using AT = Define::SkillActivateType;
using AST = Define::SkillActivateSubType;

namespace {

// Null when no GameAccessVariable instance exists, so callers test the result before they pause or
// resume.
BattleSpeedUI* Speed() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().BattleSpeedUI.get()
                                             : nullptr;
}

}  // namespace

BattleAutoUI* CharacterUseSkillButton::AutoUI() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().BattleAutoUI.get()
                                             : nullptr;
}

// Range leaves out its upper bound for integers, hence the + 1: the draw is 0 to 6, and a draw of
// 3 waits 1.5 seconds, the longest wait being 3.
double CharacterUseSkillButton::RandomWait() {
    return kRandomWaitStep * engine::Random::Default().Range(0, kRandomWaitSteps + 1);
}

bool CharacterUseSkillButton::Running(engine::RoutineHandle handle) {
    return handle && engine::Application::Current().scheduler().IsRunning(handle);
}

// True while the routine polls or sits in its random wait. It turns false during the countdown
// even in auto mode, because the routine ends with its cast.
bool CharacterUseSkillButton::autoCasting() const {
    return Running(checkToCastAciveSkillInGameModeAutoRt);
}

// Null once the character is gone, which the manager takes as the sign to leave this button where
// it is.
engine::Transform* CharacterUseSkillButton::CharacterTransform() const {
    BaseCharacterController* character = characterController.get();
    return character ? &character->transform() : nullptr;
}

// Expects a character that owns an Active or AutoActive skill; the manager checks this before it
// makes the button. The skill fields must be filled before the lower half runs, since the handlers
// and routines started there read them.
void CharacterUseSkillButton::Init(int32_t id, engine::GameObject* gojCharacter,
                                   float skillBarOffsetY, SelectToCastSkill* surface) {
    selectToCastSkill = surface;
    characterId = id;
    characterController =
        gojCharacter ? gojCharacter->GetComponent<BaseCharacterController>() : nullptr;
    if (engine::Transform* t = CharacterTransform()) CacheWorkPositionOfCharacter = t->position();

    GD_Character& owned = GD_Character::Instance();
    skillId = owned.GetSkillIdByCharacterAndSkillActiveType(id, AT::Active);
    skillActivateType = AT::Active;
    // Active wins when the character owns both kinds; AutoActive is looked up only when no
    // positive id comes back.
    if (skillId <= 0) {
        skillId = owned.GetSkillIdByCharacterAndSkillActiveType(id, AT::AutoActive);
        skillActivateType = AT::AutoActive;
    }
    const CharacterSkillSORow& row =
        DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId);
    skillActivateSubType = row.ActivateSubType;
    if (engine::Text* text = caption.get())
        text->SetText(engine::ShapeRenderer::InitialsOf(row.Name));

    if (HPBarUI* bar = skillBarUI.get()) {
        // The template's own fill colour, before any countdown turns it.
        colorOrigin = bar->GetFillCorlor();
        bar->Init(gojCharacter, 1, 1, skillBarOffsetY);
    }

    BattleAutoUI* autoUi = AutoUI();
    if (skillActivateType == AT::Active) {
        // The event reports later switches only, so a battle that is already in auto mode has to
        // be picked up here.
        if (autoUi && autoUi->IsAuto()) OnSwitchGameModeAuto(true);
        if (engine::Button* b = button.get()) b->onClick().Add([this] { OnClick(); }, this);
    } else {
        // Without this the picture would still catch touches meant for what lies under it.
        if (engine::Image* picture = image.get()) picture->SetRaycastTarget(false);
        StartRoutine(CheckToCastAutoActiveSkillRt());
    }
    if (autoUi) {
        // Kept so that OnDestroy unsubscribes from this same object without going through
        // GameAccessVariable again.
        autoUi_ = autoUi;
        autoUi->OnSwitchGameModeAuto.Add([this](bool isAuto) { OnSwitchGameModeAuto(isAuto); },
                                         this);
    }
}

// Both handlers capture this, so they must be gone before the button is. The surface may still
// hold one if the button is destroyed in the middle of a pick.
void CharacterUseSkillButton::OnDestroy() {
    if (BattleAutoUI* autoUi = autoUi_.get()) autoUi->OnSwitchGameModeAuto.RemoveAll(this);
    if (SelectToCastSkill* surface = selectToCastSkill.get()) surface->OnSelected.RemoveAll(this);
}

void CharacterUseSkillButton::SetPosition(engine::Vector2 screenPosition) {
    transform().SetPosition({screenPosition.x, screenPosition.y, 0});
    HPBarUI* bar = skillBarUI.get();
    if (!bar) return;
    // The bar's offset is in reference units while positions are in screen pixels: an offset of 40
    // under a scale factor of 1.5 puts the bar 60 pixels higher. Without a canvas the factor stays
    // 1.
    float scale = 1;
    if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>())
        if (engine::Canvas* root = canvas->rootCanvas()) scale = root->scaleFactor();
    bar->transform().SetPosition({screenPosition.x, screenPosition.y + bar->OffsetY() * scale, 0});
}

// A null argument or a vanished character never matches, so two missing objects do not count as
// equal.
bool CharacterUseSkillButton::Equals(const engine::GameObject* goj) const {
    BaseCharacterController* character = characterController.get();
    return character && goj && character->gameObject() == goj;
}

SkillManagerModule* CharacterUseSkillButton::Skills() const {
    BaseCharacterController* character = characterController.get();
    return character ? character->SkillManagerModule() : nullptr;
}

// Null when the character is gone, when it lacks the skill, or when the found skill is of another
// activation type. The two getters below turn that into 0.
BaseSkillController* CharacterUseSkillButton::Skill() const {
    SkillManagerModule* skills = Skills();
    BaseSkillController* skill =
        skills ? skills->FindSkill(static_cast<Define::CharacterSkill>(skillId)) : nullptr;
    if (!skill) return nullptr;
    if (skill->ActivateType != AT::Active && skill->ActivateType != AT::AutoActive) return nullptr;
    return skill;
}

float CharacterUseSkillButton::GetSkillCountdown() const {
    BaseSkillController* skill = Skill();
    return skill ? skill->GetCountdown() : 0;
}

float CharacterUseSkillButton::GetRadiusForAim() const {
    BaseSkillController* skill = Skill();
    return skill ? skill->GetRadiusForAim() : 0;
}

void CharacterUseSkillButton::OnClick() {
    BattleAutoUI* autoUi = AutoUI();
    SelectToCastSkill* surface = selectToCastSkill.get();
    // An AutoActive button has no tap handler; a call from elsewhere is refused the same way.
    if (skillActivateType != AT::Active) return;
    // In auto mode the routine does the casting. The surface is shared by the battle's buttons, so
    // a pick begun on another one has to finish first.
    if ((autoUi && autoUi->IsAuto()) || isCountdowning || (surface && surface->IsUsing)) return;
    SkillManagerModule* skills = Skills();
    if (!skills) return;
    switch (skillActivateSubType) {
        case AST::Direct:
            skills->CastActiveDirectSkill();
            StartCountdown();
            return;
        case AST::Circle:
        case AST::Line:
            if (!surface) return;
            // Battle time stands still while the player aims; OnSelectedPositionToCastSkill
            // resumes it.
            if (BattleSpeedUI* speed = Speed()) speed->PauseGameSpeed();
            surface->StartToUse(skillActivateSubType, GetRadiusForAim());
            surface->OnSelected.Add(
                [this](engine::Vector3 position) { OnSelectedPositionToCastSkill(position); },
                this);
            return;
        // None ends up here as well, so a skill row without a usable sub type fails loudly on the
        // first tap.
        default:
            throw std::runtime_error("Not support skill activate sub type. " +
                                     ToString(skillActivateSubType));
    }
}

void CharacterUseSkillButton::OnSelectedPositionToCastSkill(engine::Vector3 position) {
    if (BattleSpeedUI* speed = Speed()) speed->ResumeGameSpeed();
    // The handler serves a single pick. Left in place, it would also fire for the next button's
    // pick and cast this skill again.
    if (SelectToCastSkill* surface = selectToCastSkill.get()) surface->OnSelected.Remove(this);
    if (SkillManagerModule* skills = Skills()) skills->CastActiveSelectedPositionSkill(position);
    StartCountdown();
}

void CharacterUseSkillButton::StartCountdown() {
    // Two countdowns at once would both write the bar and each call OnCountdownCompleted, starting
    // two automatic routines.
    if (Running(countdown_)) StopRoutine(countdown_);
    countdown_ = StartRoutine(CountdownRt(GetSkillCountdown()));
}

engine::Routine CharacterUseSkillButton::CountdownRt(float time) {
    isCountdowning = true;
    HPBarUI* bar = skillBarUI.get();
    if (bar) {
        bar->SetFillColor(colorRed);
        bar->SetValue(0);
    }
    float elapsed = 0;
    // With a time of 0.25, elapsed goes 0.1, 0.2, 0.3 and the bar gets 0.4, 0.8 and 1.2 before the
    // line after the loop sets it to exactly 1. A time of 0 still takes one step.
    while (elapsed <= time) {
        co_await engine::WaitForSeconds(kCountdownStep);
        elapsed += static_cast<float>(kCountdownStep);
        if (HPBarUI* b = skillBarUI.get()) b->SetValue(time > 0 ? elapsed / time : 1);
    }
    isCountdowning = false;
    if (HPBarUI* b = skillBarUI.get()) b->SetValue(1);
    OnCountdownCompleted();
}

void CharacterUseSkillButton::OnCountdownCompleted() {
    if (HPBarUI* bar = skillBarUI.get()) bar->SetFillColor(colorOrigin);
    // Closes the loop for AutoActive: check, cast, countdown, check again. An Active skill goes on
    // only if auto mode is on at this moment, which also covers switches made during the
    // countdown.
    if (skillActivateType == AT::AutoActive) {
        StartRoutine(CheckToCastAutoActiveSkillRt());
        return;
    }
    BattleAutoUI* autoUi = AutoUI();
    if (autoUi && autoUi->IsAuto())
        checkToCastAciveSkillInGameModeAutoRt =
            StartRoutine(CheckToCastAciveSkillInGameModeAutoRt());
}

// Makes one cast and ends; the next run comes from OnCountdownCompleted. Each failed check yields
// until the frame's end, as looping without a wait would freeze the game.
engine::Routine CharacterUseSkillButton::CheckToCastAciveSkillInGameModeAutoRt() {
    for (;;) {
        SkillManagerModule* skills = Skills();
        if (!skills) co_return;
        if (!skills->CanCastSkillNow(AT::Active)) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        if (skills->ShouldRandomlyWaitNow(AT::Active)) {
            co_await engine::WaitForSeconds(RandomWait());
            // The character may have gone during the wait.
            skills = Skills();
            if (!skills) co_return;
        }
        // The wait can last seconds, so the answer from before it may be stale. A refusal goes
        // back to the top, where a new wait may be drawn.
        if (!skills->CanCastSkillNow(AT::Active)) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        if (skillActivateSubType == AST::Direct) {
            skills->CastActiveDirectSkill();
        } else {
            const engine::Vector3 position = skills->GetPositionForCastSkill(AT::Active);
            // A position within about 0.00001 of the origin counts as no target and is not cast
            // at.
            if (position.sqrMagnitude() >= 1e-10f)
                skills->CastActiveSelectedPositionSkill(position);
        }
        StartCountdown();
        co_return;
    }
}

// Unlike the Active routine, this one draws a random wait before every cast without asking the
// skill module, then checks again.
engine::Routine CharacterUseSkillButton::CheckToCastAutoActiveSkillRt() {
    for (;;) {
        SkillManagerModule* skills = Skills();
        if (!skills) co_return;
        if (!skills->CanCastSkillNow(AT::AutoActive)) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        co_await engine::WaitForSeconds(RandomWait());
        skills = Skills();
        if (!skills) co_return;
        if (!skills->CanCastSkillNow(AT::AutoActive)) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        skills->CastAutoActiveSkill();
        StartCountdown();
        co_return;
    }
}

void CharacterUseSkillButton::OnSwitchGameModeAuto(bool isAuto) {
    // OnCountdownCompleted reads the mode for itself, so a switch during the countdown needs no
    // handling here.
    if (skillActivateType != AT::Active || isCountdowning) return;
    if (isAuto) {
        // A repeated "on" must not start a second routine, which would cast alongside the first.
        if (!Running(checkToCastAciveSkillInGameModeAutoRt))
            checkToCastAciveSkillInGameModeAutoRt =
                StartRoutine(CheckToCastAciveSkillInGameModeAutoRt());
        return;
    }
    if (Running(checkToCastAciveSkillInGameModeAutoRt))
        StopRoutine(checkToCastAciveSkillInGameModeAutoRt);
    checkToCastAciveSkillInGameModeAutoRt = {};
}

void CharacterUseSkillButton::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace ramparion
