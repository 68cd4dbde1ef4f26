/*
 * Turns one press and release over the battlefield into a picked world point for a skill.
 * StartToUse stores the skill's shape and radius and shows the surface, the press sizes and
 * selects a matching indicator, and the release reads its position, raises OnSelected and hides
 * the surface. Both pointer handlers do nothing unless a battle is going on, and ForceClearUse
 * ends the picking without raising the event.
 */
#include "screens/home/SelectToCastSkill.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "engine/core/GameObject.h"

namespace ramparion {

using AST = Define::SkillActivateSubType;

bool SelectToCastSkill::BattleGoingOn() {
    if (!GameAccessVariable::HasInstance()) return false;
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    return gm && gm->BattleState() == BattleState::GoingOn;
}

void SelectToCastSkill::StartToUse(AST skillActivateSubType, float AOEAim) {
    SkillActivateSubType = skillActivateSubType;
    AOERadius = AOEAim;
    IsUsing = true;
    gameObject()->SetActive(true);
}

void SelectToCastSkill::ForceClearUse() {
    if (engine::SpellIndicatorManager* indicators = spellIndicators.get())
        indicators->CancelSpellIndicator();
    current_ = nullptr;
    IsUsing = false;
    gameObject()->SetActive(false);
}

void SelectToCastSkill::OnPointerDown(engine::PointerEventData&) {
    if (!BattleGoingOn()) return;
    engine::SpellIndicatorManager* indicators = spellIndicators.get();
    if (!indicators) return;
    engine::SpellIndicator* indicator = nullptr;
    if (SkillActivateSubType == AST::Line) {
        indicator = indicators->GetSpellIndicator(kLineIndicator);
        if (indicator) {
            indicator->Scale = kLineScale;
            indicator->ApplyScale();
            // With the scale of 30 this is 30 / 2.5 * radius * 2, so a radius of 2 gives a width
            // of 48.
            indicator->Width = indicator->Scale / kLineWidthPerScale * AOERadius * 2;
            indicator->ApplyWidth();
        }
    } else if (SkillActivateSubType == AST::Circle) {
        indicator = indicators->GetSpellIndicator(kPointIndicator);
        if (indicator) {
            // AOERadius is a radius and the scale spans the full circle, hence the doubling.
            indicator->Scale = AOERadius * 2;
            indicator->ApplyScale();
        }
    }
    // Sub types other than Line and Circle end here too, leaving nothing for the release to pick.
    if (!indicator) return;
    current_ = indicator;
    indicators->SelectSpellIndicator(indicator);
}

void SelectToCastSkill::OnPointerUp(engine::PointerEventData&) {
    if (!BattleGoingOn()) return;
    // A release without the press that showed an indicator (it began elsewhere) picks nothing.
    engine::SpellIndicator* indicator = current_.get();
    if (!indicator) return;
    // Read before the indicator is cancelled, while it is still the selected one.
    LastPositionSelected = indicator->transform().position();
    if (engine::SpellIndicatorManager* indicators = spellIndicators.get())
        indicators->CancelSpellIndicator();
    current_ = nullptr;
    // Listeners run while IsUsing is still true and the surface is still active. A StartToUse
    // called from a listener would be undone by the two lines below.
    if (!OnSelected.Empty()) OnSelected.Invoke(LastPositionSelected);
    IsUsing = false;
    gameObject()->SetActive(false);
}

}  // namespace ramparion
