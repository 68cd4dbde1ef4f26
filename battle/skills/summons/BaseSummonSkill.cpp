/*
 * Summons units that fight for a limited time or, if a subclass rule says so, without limit. The
 * constructor loads the unit's prefab and the skill holds it until Destroy. Use reads the metas
 * once and schedules the units one after another; SummonUnit then builds each from the summoner's
 * record and stats, raised by the skill's percentages. Delayed summons and death handlers can
 * outlive the skill, so they reach it through a weak reference to alive_.
 */
#include "battle/skills/summons/BaseSummonSkill.h"

#include <exception>
#include <string>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/IBattlePlayerState.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/skills/SkillHelper.h"
#include "battle/spawning/MonsterSpawner.h"
#include "battle/spawning/SummonUnitInvoker.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/GameLayer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

GameManager* Battle() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().GameManager.get()
                                             : nullptr;
}

// The stats a percent of the skill raises on the unit's copied record.
float* PercentField(GameData::Character& record, const std::string& key) {
    // A key not listed here gives null, which tells SummonUnit that the meta is no percentage.
    if (key == "ATK") return &record.ATK;
    if (key == "DEF") return &record.DEF;
    if (key == "ATKSpeed") return &record.ATKSpeed;
    if (key == "HP") return &record.HP;
    return nullptr;
}

}  // namespace

std::array<engine::Vector3, BaseSummonSkill::kSpawnPointCount> BaseSummonSkill::GetPosiblePos() {
    // Across the lane, just inside its castle-side border.
    std::array<engine::Vector3, kSpawnPointCount> points;
    // The points share one z and step along x: index 0 is at 8.8, index 1 at about 9.6 and index 2
    // at about 10.4.
    for (int32_t i = 0; i < kSpawnPointCount; ++i)
        points[i] = {8.8f + 0.8033334f * static_cast<float>(i), 0, 34.06f};
    return points;
}

BaseSummonSkill::BaseSummonSkill(BaseCharacterController* owner, Define::CharacterSkill skillId,
                                 int32_t summonUnitId)
    : BaseSkillController(owner, skillId), summonUnitId_(summonUnitId) {
    // The load blocks until the prefab is there, so a cast never waits for it. A failure is logged
    // and leaves the prefab null: the skill still exists, but SummonUnit returns null.
    try {
        const std::string& address =
            DatabaseConfigManager::Instance().CharacterSO.GetById(summonUnitId).PrfAddress;
        oloadSummonUnit = engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(address);
        prfSummonUnit = oloadSummonUnit.WaitForCompletion();
    } catch (const std::exception& e) {
        engine::Log::Error("Summoned unit {} did not load: {}", summonUnitId, e.what());
        if (oloadSummonUnit.IsValid()) oloadSummonUnit.Release();
        oloadSummonUnit = {};
        prfSummonUnit = nullptr;
    }
}

BaseSummonSkill::~BaseSummonSkill() {
    Destroy();
}

void BaseSummonSkill::Destroy() {
    // Replacing the token expires the weak references held by scheduled summons and death
    // handlers, so they do nothing from now on. The destructor relies on this too.
    alive_ = std::make_shared<BaseSummonSkill*>(this);
    if (oloadSummonUnit.IsValid()) oloadSummonUnit.Release();
    oloadSummonUnit = {};
    prfSummonUnit = nullptr;
}

bool BaseSummonSkill::CanCastNow() {
    GameManager* gm = Battle();
    MonsterSpawner* spawner = gm ? gm->MonsterSpawner() : nullptr;
    if (!spawner) return false;
    // Either one allows the cast without counting monsters.
    if (spawner->BossMonsterExists() || spawner->ColonyWallExists()) return true;
    // The draw is 1 to 5: with 2 monsters alive, draws of 1 and 2 pass. With none alive the cast
    // is refused.
    return spawner->NumAliveMonsters() >= engine::Random::Default().Range(1, 6);
}

void BaseSummonSkill::ParseSkillMetas() {
    Metas = FetchSkillMetas();
    auto it = Metas.find("SummoneeCount");
    // Without "SummoneeCount" a cast summons nothing. A fraction is cut off, so 2.9 gives 2.
    summoneeCount =
        it == Metas.end() ? 0 : static_cast<int32_t>(SkillHelper::ToFloatWoCulture(it->second));
}

void BaseSummonSkill::Use() {
    if (Metas.empty()) ParseSkillMetas();
    InstantiateSummonees(summoneeCount);
}

void BaseSummonSkill::InstantiateSummonees(int32_t count) {
    // Read before the loop: a missing "Lifetime" throws before any unit is scheduled.
    const float lifeTime = SkillHelper::ToFloatWoCulture(Metas.at("Lifetime"));
    std::weak_ptr<BaseSummonSkill*> skill = alive_;
    for (int32_t i = 0; i < count; ++i) {
        // The first unit has no delay and the third waits two intervals. The point is drawn when
        // the delay ends, not at the cast.
        SummonUnitInvoker::Instance().DelaySummonUnit(
            kSummonInterval * static_cast<float>(i), [skill, lifeTime] {
                std::shared_ptr<BaseSummonSkill*> self = skill.lock();
                if (!self) return;
                BaseSummonSkill& s = **self;
                // Two units may share a point.
                const int32_t at = engine::Random::Default().Range(0, kSpawnPointCount);
                s.SummonUnit(s.posiblePoses[at], lifeTime);
            });
    }
}

CharacterCanMoveController* BaseSummonSkill::SummonUnit(engine::Vector3 position, float lifeTime) {
    BaseCharacterController* summoner = Owner.get();
    // Checked per unit, since the summoner may have gone between the cast and this delayed call.
    if (!prfSummonUnit || !summoner || !summoner->StatsModule()) return nullptr;
    std::optional<GameData::Character> record =
        IBattlePlayerState::Current().CharacterRecord(summoner->CharacterId);
    if (!record) {
        engine::Log::Error("Summoner {} is not owned: no unit", summoner->CharacterId);
        return nullptr;
    }
    // The changes below go to this clone, so the bonuses of one unit do not build up in the next.
    GameData::Character copy = record->CloneWithStats(*summoner->StatsModule());
    copy.Id = summonUnitId_;
    // The copy is a summoned unit of the unit's own element, whatever its summoner is.
    copy.Type = Define::CharacterType::SummonUnit;
    copy.Elemental = DatabaseConfigManager::Instance().CharacterSO.GetById(summonUnitId_).Elemental;
    // Percentages raise the cloned value: an ATK of 200 with "ATK" at 25 becomes 250.
    // "CritRateFlat" is added as it is, so 5 with 10 becomes 15.
    for (const auto& [key, text] : Metas) {
        if (float* field = PercentField(copy, key)) {
            *field += *field * SkillHelper::ToFloatWoCulture(text) / 100;
        } else if (key == "CritRateFlat") {
            copy.CritRate += SkillHelper::ToFloatWoCulture(text);
        }
    }

    engine::GameObject* go = prfSummonUnit->Instantiate(position, engine::Quaternion::identity());
    auto* unit = go->GetComponent<CharacterCanMoveController>();
    if (!unit) {
        engine::Log::Error("Summoned unit {} has no walking controller", go->name());
        engine::Destroy(go);
        return nullptr;
    }
    // Init comes before the steps below, which work on the unit's stats and skills.
    unit->Init(copy, Define::CharacterType::SummonUnit);
    if (GameManager* gm = Battle()) gm->AddAliveSummonee(unit);

    StatsModule& stats = *unit->StatsModule();
    // An immortal unit gets its own layer and neither a health bar nor a time limit.
    if (SummoneeIsImmortal(lifeTime)) {
        go->SetLayer(static_cast<int>(Define::GameLayer::SummonUnitNeverdie));
    } else {
        if (GameAccessVariable::HasInstance())
            if (IHPBarManager* bars = GameAccessVariable::Instance().HPBarManager.get())
                bars->AddObject(go, stats.HP(), Define::CharacterType::SummonUnit);
        stats.LimitLifeTime(lifeTime);
    }

    // Skills are inherited before the passive weapon upgrades are applied, so the upgrades run
    // with those skills in place.
    if (SkillManagerModule* summonerSkills = summoner->SkillManagerModule())
        unit->SkillManagerModule()->InheritSkills(summonerSkills->UnlockedSkills());
    unit->ApplyPassiveWeaponUpgrades();

    std::weak_ptr<BaseSummonSkill*> skill = alive_;
    // The handler is keyed by this so that Summonee_OnDied can remove it, but it reaches the skill
    // through the weak token because the unit may live longer.
    stats.OnDied.Add(
        [skill](engine::GameObject* dead) {
            if (std::shared_ptr<BaseSummonSkill*> self = skill.lock())
                (*self)->Summonee_OnDied(dead);
        },
        this);
    return unit;
}

// Drops this skill's handler from the dead unit's stats; a null object or one without the
// controller is ignored.
void BaseSummonSkill::Summonee_OnDied(engine::GameObject* goj) {
    if (!goj) return;
    if (auto* unit = goj->GetComponent<CharacterCanMoveController>())
        if (StatsModule* stats = unit->StatsModule()) stats->OnDied.RemoveAll(this);
}

}  // namespace ramparion
