#pragma once
// A battlefield for the skill families' tests: the spawner's scene with the shipped skill,
// skill-value and character tables, the unit, bullet and skill-effect templates by address, and
// real heroes and leaders built from their templates with the skills the player unlocked.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/bullets/BulletPrefabs.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/characters/CharacterPrefabs.h"
#include "battle/controllers/CharacterNotAttackController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/skills/strikes/StrikePrefabs.h"
#include "battle/skills/weapons/WeaponUpgradeSkillPrefabs.h"
#include "battle/spawning/SpawnTestSupport.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/platform/Paths.h"
#include "state/GD_MonsterWave.h"

namespace ramparion::battle_test {

class SkillScene : public SpawnScene {
  protected:
    SkillScene() {
        LoadShipped(Config().CharacterSkillSO, "CharacterSkillSO");
        LoadShipped(Config().CharacterSkillValueSO, "CharacterSkillValueSO");
        LoadShipped(Config().CharacterSO, "CharacterSO");
        engine::AssetRegistry& registry = app.Service<engine::AssetRegistry>();
        BulletPrefabs::Register(registry);
        WeaponUpgradeSkillPrefabs::Register(registry, Config().CharacterSkillSO);
        StrikePrefabs::Register(registry, Config().CharacterSkillSO);
        gm->SetBulletOPParent(engine::GameObject::Create("BulletOPParent"));
        home = engine::GameObject::Create("HomeUI")->AddComponent<RecordingHomeUI>();
        home->bar = engine::GameObject::Create("BossBar")->AddComponent<RecordingBossBar>();
        GameAccessVariable::Instance().HomeUI = home;
    }

    void CacheWave(int32_t wave, std::vector<GameData::MonsterSpawnUnit> units) {
        GD_MonsterWave::Instance().MonsterWaves.push_back({wave, std::move(units)});
    }

    template <class Table>
    static void LoadShipped(Table& table, const std::string& name) {
        std::ifstream in(engine::AssetsDir() / "config" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        table.ConvertFromJson(text.str());
    }

    static GameData::Character Record(int32_t id, Define::CharacterType type) {
        GameData::Character r;
        r.Id = id;
        r.Type = type;
        r.Elemental = Define::Elemental::Thera;
        r.level = 1;
        r.ATK = 100;
        r.ATKSpeed = 1;
        r.CritDMG = 50;
        r.HP = 100000;
        r.MoveSpeed = 4;
        r.ATKRange = type == Define::CharacterType::Leader ? 1.5f : 30;
        r.BossDMG = 100;
        return r;
    }

    // A hero or tower on a castle place with the given skills unlocked.
    CharacterNotMoveController* Shooter(int32_t id, std::vector<int32_t> skills,
                                        engine::Vector3 at = {12.4f, 0, 31.5f},
                                        Define::CharacterType type = Define::CharacterType::Hero) {
        state.skills[id] = std::move(skills);
        engine::GameObject* go = CharacterPrefabs::BuildStationary(id, nullptr);
        go->transform().SetPosition(at);
        auto* unit = go->GetComponent<CharacterNotMoveController>();
        unit->Init(Record(id, type), type);
        return unit;
    }

    // Replaces one value row of a skill (adds it when missing; an empty value drops it).
    void SetValue(int32_t skillId, const std::string& key, const std::string& value) {
        std::vector<CharacterSkillValueSORow> rows = Config().CharacterSkillValueSO.Rows();
        std::erase_if(rows, [&](const auto& r) { return r.SkillId == skillId && r.Key == key; });
        if (!value.empty()) {
            CharacterSkillValueSORow row;
            row.SkillId = skillId;
            row.Key = key;
            row.Value = value;
            rows.push_back(row);
        }
        Config().CharacterSkillValueSO.SetRows(rows);
    }

    // Any hero or tower of the table on a castle place, attacking or not, owned with these skills.
    BaseCharacterController* OnPlace(int32_t id, std::vector<int32_t> skills,
                                     engine::Vector3 at = {12.4f, 0, 31.5f}) {
        const Define::CharacterType type = Config().CharacterSO.GetById(id).Type;
        GameData::Character record = Record(id, type);
        record.Skills = skills;
        state.skills[id] = std::move(skills);
        state.characters[id] = record;
        engine::GameObject* go = CharacterPrefabs::BuildStationary(id, nullptr);
        go->transform().SetPosition(at);
        if (auto* still = go->GetComponent<CharacterNotAttackController>()) {
            still->Init(record, type);
            return still;
        }
        auto* shooter = go->GetComponent<CharacterNotMoveController>();
        shooter->Init(record, type);
        return shooter;
    }

    // A leader (with its skills) or a summoned unit (with none) walking out from `at`.
    CharacterCanMoveController* Walker(int32_t id, std::vector<int32_t> skills,
                                       engine::Vector3 at = {12.5f, 0, 35.6f},
                                       Define::CharacterType type = Define::CharacterType::Leader) {
        state.skills[id] = std::move(skills);
        engine::GameObject* go = CharacterPrefabs::BuildMoving(id, nullptr);
        go->transform().SetPosition(at);
        auto* unit = go->GetComponent<CharacterCanMoveController>();
        unit->Init(Record(id, type), type);
        return unit;
    }

    // A grunt that stands where it is put.
    MonsterController* Standing(engine::Vector3 at, float hp = 0) {
        MonsterController* m = Spawn(kGrunt, at);
        m->MovementModule()->MoveSpeed = 0;
        if (hp > 0) m->StatsModule()->SetHP(hp);
        return m;
    }

    CastleController* castle = MakeCastle(1e6f);
    RecordingHomeUI* home = nullptr;

    void StartBattle() { gm->OnBattleStart.Invoke(BattleMode::Normal, 1, false); }
    void EndBattleNow() {
        gm->OnBattleEnd.Invoke(Define::BattleEndStatus::Win, BattleMode::Normal, 1, false);
    }
};

}  // namespace ramparion::battle_test
