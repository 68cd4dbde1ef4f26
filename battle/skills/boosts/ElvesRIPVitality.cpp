/*
 * Arms, spends and re-arms two boost skills as the castle's HP crosses a threshold. The
 * constructor's watch turns an HP change into a percentage and hands it to the subclass's
 * UpdateCastState, which can arm the skill; Use() then marks it spent. A spent skill needs two
 * crossings to be armed again: one back over the threshold to CannotCast, one more to CanCast. The
 * effects it generates carry the same threshold.
 */
#include "battle/skills/boosts/ElvesRIPVitality.h"

#include <fmt/format.h>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

namespace {

using State = HalfActiveSkillCastState;

}  // namespace

BaseElvesRIPVitality::BaseElvesRIPVitality(BaseCharacterController* owner,
                                           Define::CharacterSkill skillId, State startState)
    : BaseEffectAttributeBoostSkill(owner, skillId), CastState(startState) {
    // The callback holds a bare this pointer, which is why Destroy() has to stop the watch before
    // the skill goes away.
    castleWatch.Start([this](engine::GameObject* castle, float, float currentHp) {
        UpdateCastState(CastleHPWatch::PercentOfFullHP(castle, currentHp));
    });
    HPThreshold = SkillHelper::ToFloatWoCulture(FetchSkillMetas().at("HPThres"));
}

void BaseElvesRIPVitality::Use() {
    BaseEffectAttributeBoostSkill::Use();
    // Written after the base cast, so code running inside that cast still sees the former state,
    // and an exception there leaves the skill unspent.
    CastState = State::AlreadyCast;
}

// Makes one effect for each common boost attribute that the skill's values contain and skips the
// rest, so the result may be empty. With SkillId 16 and an attribute named Damage, the key would
// be "skill:16:Damage"; keys therefore differ between attributes of one skill.
std::vector<BaseSkillEffectPtr> BaseElvesRIPVitality::GenerateEffectAttributeBoosts() {
    const SkillMetas metas = FetchSkillMetas();
    std::vector<BaseSkillEffectPtr> effects;
    for (const std::string& attribute : SkillHelper::CommonBoostAttributes()) {
        auto it = metas.find(attribute);
        if (it == metas.end()) continue;
        std::string key = fmt::format("skill:{0}:{1}", metas.at("SkillId"), attribute);
        effects.push_back(CreateElvesRIPVitalityEffect(
            key, attribute, SkillHelper::ToFloatWoCulture(it->second), HPThreshold));
    }
    return effects;
}

std::vector<BaseCharacterController*> BaseElvesRIPVitality::FindTargets() {
    std::vector<BaseCharacterController*> archers;
    GameManager* gm = GameAccessVariable::HasInstance()
                          ? GameAccessVariable::Instance().GameManager.get()
                          : nullptr;
    // Without a running battle or an archer manager the target list is empty rather than an error.
    if (!gm || !gm->CastleArcherManager()) return archers;
    for (const auto& archer : gm->CastleArcherManager()->Characters())
        if (BaseCharacterController* a = archer.get()) archers.push_back(a);
    return archers;
}

// Starts unarmed: the castle must first be reported below the threshold.
ElvesRIP::ElvesRIP(BaseCharacterController* owner) : FixedIdSkill(owner, State::CannotCast) {}

BaseElvesRIPVitalityEffectPtr ElvesRIP::CreateElvesRIPVitalityEffect(const std::string& key,
                                                                     const std::string& attribute,
                                                                     float change,
                                                                     float hpTheshold) {
    return std::make_shared<ElvesRIPEffect>(key, attribute, change, hpTheshold);
}

// With a threshold of 30, a report of 25 arms the skill. If HP climbs to 45 before it is cast, it
// stays armed, since neither branch touches CanCast. Once cast, 45 leads to CannotCast and a later
// 25 to CanCast; a single report moves it one step at most.
void ElvesRIP::UpdateCastState(float percentCastleHP) {
    if (CastState == State::AlreadyCast && percentCastleHP > HPThreshold)
        CastState = State::CannotCast;
    else if (CastState == State::CannotCast && percentCastleHP < HPThreshold)
        CastState = State::CanCast;
}

// Starts armed, so the first cast needs no HP change.
ElvesVitality::ElvesVitality(BaseCharacterController* owner)
    : FixedIdSkill(owner, State::CanCast) {}

BaseElvesRIPVitalityEffectPtr ElvesVitality::CreateElvesRIPVitalityEffect(
    const std::string& key, const std::string& attribute, float change, float hpTheshold) {
    return std::make_shared<ElvesVitalityEffect>(key, attribute, change, hpTheshold);
}

// The mirror image of ElvesRIP: with a threshold of 80, a spent skill goes to CannotCast at 75 and
// is armed again at 85.
void ElvesVitality::UpdateCastState(float percentCastleHP) {
    if (CastState == State::AlreadyCast && percentCastleHP < HPThreshold)
        CastState = State::CannotCast;
    else if (CastState == State::CannotCast && percentCastleHP > HPThreshold)
        CastState = State::CanCast;
}

}  // namespace ramparion
