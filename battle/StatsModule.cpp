/*
 * Computes a unit's effective stats from its base stats, the passive and effect bonus tables and
 * the player's skills, and changes its HP through hits, heals and lifetime drain. Stats are worked
 * out on each read, so a changed bonus table counts at once, whereas current HP is stored and
 * stays put until something sets it. Hits, heals and drain write the new HP before raising
 * OnHPChanged, and OnDied follows when none is left.
 */
#include "battle/StatsModule.h"

#include <algorithm>
#include <array>

#include "battle/IBattlePlayerState.h"
#include "data/config/EnumNames.h"

namespace ramparion {

namespace {

float P(const std::string& name) {
    return IBattlePlayerState::Current().PlayerSkillValue(name);
}
float T(const std::string& name) {
    return IBattlePlayerState::Current().TempleSkillValue(name);
}

// The per-element attack keys, built once: damage is read on every hit.
const std::string& ElementAtkKey(Define::Elemental e) {
    // Indexed by the enum's numeric value, so the order of the keys has to match
    // Define::Elemental.
    static const std::array<std::string, 5> keys = {"ATK_None", "ATK_Berum", "ATK_Cendis",
                                                    "ATK_Ocus", "ATK_Thera"};
    auto i = static_cast<size_t>(e);
    if (i < keys.size()) return keys[i];
    // Returned by reference and overwritten by the next call on this thread that gets here, so
    // callers must use it at once.
    static thread_local std::string other;
    other = "ATK_" + ToString(e);
    return other;
}

bool IsSummonerId(int32_t id) {
    switch (id) {
        case 9:
        case 10:
        case 11:
        case 12:
        case 15:
        case 31:
            return true;
        default:
            return false;
    }
}

}  // namespace

// HP starts full; the bonus tables filled in later raise FullHP() but not HP_, which needs
// ResetHP() or SetHP() to follow.
StatsModule::StatsModule(engine::GameObject* self, int32_t id, Define::CharacterType type,
                         Define::Elemental elemental, const AttributeStats& base)
    : selfType(type), selfElemental(elemental), selfId(id), SelfStats(base), selfGoj_(self) {
    HP_ = FullHP();
}

// Percent bonuses add up before they scale the stat, and flat ones come on top unscaled: a stat of
// 50 with +20 passive, +10 effect and 5 flat gives 50 * 130 / 100 + 5 = 70.
float StatsModule::General(float AttributeStats::*field, float base) const {
    return SelfStats.*field * (base + PassiveBonusStats.*field + EffectBonusStats.*field) / 100 +
           (PassiveFlatBonusStats.*field + EffectFlatBonusStats.*field);
}

float StatsModule::DMG() const {
    float a = 0;
    if (IsPlayerUnit()) {
        a = P("ATK");
        if (IsHero() || IsLeader()) a += P("ATK_HeroLeader");
        if (IsHero() || IsLeader() || IsTower()) a += P(ElementAtkKey(selfElemental));
    }
    // Temple values join the base stat, so the percentages scale them too: ATK 40 with 10 from the
    // temple and +50 % in all gives 75.
    float b = 0;
    if (IsHero()) b = T("ATK_Hero");
    if (IsCastleArcher()) b = T("ATK_CastleArcher");
    return (SelfStats.ATK + b) * (100 + a + PassiveBonusStats.ATK + EffectBonusStats.ATK) / 100 +
           PassiveFlatBonusStats.ATK + EffectFlatBonusStats.ATK;
}

float StatsModule::BossDMG() const {
    return DMG() * General(&AttributeStats::BossDMG) / 100;
}

float StatsModule::ATKSpeed() const {
    float base = IsCastleArcher() ? 100 + P("ATKSpeed_CastleArcher") : 100;
    return std::max(kMinATKSpeed, General(&AttributeStats::ATKSpeed, base));
}

float StatsModule::CritRate() const {
    float rate = General(&AttributeStats::CritRate);
    // Added after the scaling, as plain points on the rate.
    if (IsPlayerUnit()) rate += P("CritRate");
    return rate;
}

float StatsModule::CritDMG() const {
    return General(&AttributeStats::CritDMG);
}

float StatsModule::DEF() const {
    return General(&AttributeStats::DEF, IsCastle() ? 100 + P("DEF_Castle") : 100);
}

float StatsModule::FullHP() const {
    float base = 100;
    // Summoners are known by id alone, so the monster check keeps a monster that shares such an id
    // from getting the player's bonus.
    if (IsLeader() || (!IsMonster() && IsSummonerId(selfId))) base += P("HP_LeaderSummoner");
    // Added outside the percentage, so HP bonuses do not scale the temple's castle HP.
    float castle = IsCastle() ? T("HP_Castle") : 0;
    return SelfStats.HP * (base + PassiveBonusStats.HP + EffectBonusStats.HP) / 100 + castle +
           PassiveFlatBonusStats.HP + EffectFlatBonusStats.HP;
}

bool StatsModule::IsSummoner() const {
    return IsSummonerId(selfId);
}

void StatsModule::ResetEffectBoostStats() {
    EffectBonusStats.Clear();
    EffectFlatBonusStats.Clear();
}

float StatsModule::DefenceFactor() const {
    float d = DEF();
    // Both branches give 1 at zero defence. DEF 100 halves the damage, while DEF -100 gives 2 -
    // 100 / 200 = 1.5; the factor stays below 2 however negative the defence gets.
    return d >= 0 ? 100 / (100 + d) : 2 - 100 / (100 - d);
}

float StatsModule::ElementalResistance(Define::Elemental elemental) const {
    float r = 0;
    switch (elemental) {
        case Define::Elemental::Berum:
            r = ResistBerum();
            break;
        case Define::Elemental::Cendis:
            r = ResistCendis();
            break;
        case Define::Elemental::Ocus:
            r = ResistOcus();
            break;
        case Define::Elemental::Thera:
            r = ResistThera();
            break;
        default:
            return 0;
    }
    // The lab's value lowers the resistance and may take it below 0, which makes the monster take
    // extra damage from that element.
    return r - MonsterLabReducedResistance(elemental);
}

float StatsModule::MonsterLabReducedResistance(Define::Elemental elemental) const {
    if (elemental == Define::Elemental::None) return 0;
    const GameData::MonsterInLab& lab = IBattlePlayerState::Current().MonsterInLab(selfId);
    return lab.WeakPointName == "Resist" + ToString(elemental) ? lab.Value : 0;
}

// Defence applies first, then the leader and summonee reduction or the monster's resistance. A
// nominal 200 against DEF 100 and 20 % resistance becomes 100, then 80; a monster with 50 HP left
// loses 50, and 50 is returned, so overkill does not count.
float StatsModule::TakeDMG(float nominalDMG, Define::Elemental attackerElemental) {
    if (HP_ <= 0) return 0;
    float d = nominalDMG * DefenceFactor();
    if (IsLeader() || IsSummonee())
        d = d * (100 - P("RecvDMG_LeaderSummonee")) / 100;
    else if (IsMonster())
        d = d * (100 - ElementalResistance(attackerElemental)) / 100;
    // A resistance above 100 % blocks the hit; it never heals.
    d = std::max(0.0f, d);
    float removed = std::min(d, HP_);
    HP_ -= removed;
    OnHPChanged.Invoke(selfGoj(), removed, HP_);
    if (HP_ <= 0) OnDied.Invoke(selfGoj());
    return removed;
}

float StatsModule::Recover(float gain) {
    // A dead unit stays dead: healing is for the living.
    if (HP_ <= 0) return 0;
    float full = FullHP();
    // HP may stand above full after a bonus has gone; it is then left as it is, not trimmed.
    if (HP_ >= full) return 0;
    gain = std::min(gain, full - HP_);
    if (gain <= 0) return 0;
    HP_ += gain;
    // The change is passed as a positive size for heals and losses alike, so listeners cannot tell
    // them apart by it.
    OnHPChanged.Invoke(selfGoj(), gain, HP_);
    return gain;
}

float StatsModule::RecoverHPRel(float percent) {
    return Recover(FullHP() * percent / 100);
}

float StatsModule::RecoverHPAbs(float amount) {
    return Recover(amount);
}

void StatsModule::DecadeHP(float deltaTime) {
    if (lifeTime_ <= 0 || HP_ <= 0) return;
    // A share of full HP, untouched by defence: with a lifetime of 10 s and 200 full HP, a 0.5 s
    // frame takes 10.
    float drain = deltaTime / lifeTime_ * FullHP();
    HP_ -= drain;
    OnHPChanged.Invoke(selfGoj(), drain, HP_);
    if (HP_ <= 0) OnDied.Invoke(selfGoj());
}

void StatsModule::CopyEvent(const StatsModule& from, StatsModule& to) {
    to.OnDied = from.OnDied;
    to.OnHPChanged = from.OnHPChanged;
}

}  // namespace ramparion
