#pragma once
// The combat numbers of one unit: base stats, the four bonus tables, current HP and lifetime;
// answers every effective stat, takes hits and heals, and raises the HP-change and death events.
#include <cstdint>
#include <string>

#include "battle/AttributeStats.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Elemental.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class StatsModule {
  public:
    // Attack speed never drops to 0 or below, so an attack pause stays finite.
    static constexpr float kMinATKSpeed = 0.01f;

    StatsModule(engine::GameObject* self, int32_t id, Define::CharacterType type,
                Define::Elemental elemental, const AttributeStats& base);

    // From a character record (Id, Type, Elemental and its stats) or a monster record (Id and
    // stats with resistances: type Monster, element None).
    template <class Record>
    StatsModule(engine::GameObject* self, const Record& record)
        : StatsModule(self, record.Id, TypeOf(record), ElementOf(record), AttributeStats(record)) {}

    // Effective stats, computed on every read.
    float DMG() const;
    float BossDMG() const;
    float ATKSpeed() const;
    float CritRate() const;
    float CritDMG() const;
    float FullHP() const;
    float DEF() const;
    float ResistBerum() const { return General(&AttributeStats::ResistBerum); }
    float ResistCendis() const { return General(&AttributeStats::ResistCendis); }
    float ResistOcus() const { return General(&AttributeStats::ResistOcus); }
    float ResistThera() const { return General(&AttributeStats::ResistThera); }
    float DeCritRate() const { return General(&AttributeStats::DeCritRate); }
    float DeCritDMG() const { return General(&AttributeStats::DeCritDMG); }
    float MoveSpeed() const { return General(&AttributeStats::MoveSpeed); }
    float ATKRange() const { return General(&AttributeStats::ATKRange); }

    float HP() const { return HP_; }
    void SetHP(float hp) { HP_ = hp; }
    void ResetHP() { HP_ = FullHP(); }

    template <class Record>
    void UpdateSelfStats(const Record& record) {
        SelfStats.Set(record);
    }
    void ResetEffectBoostStats();

    float TakeDMG(float nominalDMG, Define::Elemental attackerElemental);
    float CalcDMGAfterDEF(float dmg) const { return dmg * DefenceFactor(); }
    float ElementalResistance(Define::Elemental elemental) const;
    float MonsterLabReducedResistance(Define::Elemental elemental) const;

    float RecoverHPRel(float percent);
    float RecoverHPAbs(float amount);
    void DecadeHP(float deltaTime);
    void LimitLifeTime(float lifeTime) { lifeTime_ = lifeTime; }
    bool LifeTimeLimited() const { return lifeTime_ > 0; }
    float lifeTime() const { return lifeTime_; }

    // `to` takes over the subscribers of `from`, dropping its own.
    static void CopyEvent(const StatsModule& from, StatsModule& to);

    bool IsHero() const { return selfType == Define::CharacterType::Hero; }
    bool IsLeader() const { return selfType == Define::CharacterType::Leader; }
    bool IsTower() const { return selfType == Define::CharacterType::Tower; }
    bool IsCastleArcher() const { return selfType == Define::CharacterType::CastleArcher; }
    bool IsCastle() const { return selfType == Define::CharacterType::Castle; }
    bool IsMonster() const { return selfType == Define::CharacterType::Monster; }
    bool IsSummonee() const { return selfType == Define::CharacterType::SummonUnit; }
    bool IsSummoner() const;
    bool IsAlive() const { return HP_ > 0; }

    engine::GameObject* selfGoj() const { return selfGoj_.get(); }
    Define::CharacterType selfType;
    Define::Elemental selfElemental;
    int32_t selfId;

    AttributeStats SelfStats;
    AttributeStats PassiveBonusStats;
    AttributeStats EffectBonusStats;
    AttributeStats PassiveFlatBonusStats;
    AttributeStats EffectFlatBonusStats;

    engine::Event<engine::GameObject*> OnDied;
    // (unit object, size of the change, HP after it)
    engine::Event<engine::GameObject*, float, float> OnHPChanged;

  private:
    template <class Record>
    static Define::CharacterType TypeOf(const Record& record) {
        if constexpr (requires { record.ResistBerum; })
            return Define::CharacterType::Monster;
        else
            return static_cast<Define::CharacterType>(record.Type);
    }
    template <class Record>
    static Define::Elemental ElementOf(const Record& record) {
        if constexpr (requires { record.ResistBerum; })
            return Define::Elemental::None;
        else
            return static_cast<Define::Elemental>(record.Elemental);
    }

    float General(float AttributeStats::*field, float base = 100) const;
    float DefenceFactor() const;
    bool IsPlayerUnit() const { return IsHero() || IsLeader() || IsTower() || IsCastleArcher(); }
    float Recover(float gain);

    engine::Ref<engine::GameObject> selfGoj_;
    float lifeTime_ = 0;
    float HP_ = 0;
};

}  // namespace ramparion
