#include "battle/DMGDealer.h"

#include "battle/BaseCharacterController.h"
#include "battle/IBattlePlayerState.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

namespace {

bool IsMonster(const BaseCharacterController& c) {
    return c.CharacterType == Define::CharacterType::Monster;
}

float WeakPoint(const BaseCharacterController& monster, const char* name) {
    const GameData::MonsterInLab& lab =
        IBattlePlayerState::Current().MonsterInLab(monster.CharacterId);
    return lab.WeakPointName == name ? lab.Value : 0;
}

}  // namespace

float DMGDealer::BaseDMG(const BaseCharacterController* enemy) const {
    // Boss damage is for boss monsters only; IsBoss may answer true on other units.
    if (enemy && IsMonster(*enemy) && enemy->IsBoss()) return attackerStats->BossDMG();
    return attackerStats->DMG();
}

bool DMGDealer::IsCrit(const BaseCharacterController& enemy) const {
    float chance = attackerStats->CritRate() + enemy.StatsModule()->DeCritRate();
    if (IsMonster(enemy)) chance += WeakPoint(enemy, "CritRate");
    return SkillHelper::IsLucky(static_cast<int32_t>(chance));
}

float DMGDealer::DealDMG(BaseCharacterController& enemy, bool isCrit, float dmgMultiX) const {
    float dmg = BaseDMG(&enemy) * dmgMultiX;
    StatsModule& target = *enemy.StatsModule();
    if (IsMonster(enemy)) {
        float w = WeakPoint(enemy, "CritDMG");
        if (isCrit) dmg = dmg * (attackerStats->CritDMG() + 100 + target.DeCritDMG() + w) / 100;
    } else if (isCrit) {
        dmg = dmg * (attackerStats->CritDMG() + 100 + target.DeCritDMG()) / 100;
    }
    return target.TakeDMG(dmg, attackerElemental);
}

}  // namespace ramparion
