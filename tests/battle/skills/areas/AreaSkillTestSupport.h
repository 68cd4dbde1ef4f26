/*
 * Sets up a battle in which area skills can be cast and their damage measured. The constructor
 * fills the monster and character tables, AddSkill appends a skill with its values and registers
 * its object, and PlaceHero then creates a hero holding the given skill ids. Post spawns a target
 * and subscribes to its HP, so each loss while the app is stepped lands in the hits map that
 * HitsOn and HitTimes read. Skills go in before the hero that holds them, so that their rows exist
 * when Init runs.
 */
#pragma once
// A headless battle for the area skill tests: the spawner's scene, the area objects registered by
// their skill rows' addresses, heroes standing on castle places with the skills they are given,
// monsters that stand still where they are put, and a record of the hits each monster takes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/RangedAttackData.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/spawning/SpawnTestSupport.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "screens/battlefield/AreaSkillPrefabs.h"
#include "state/GD_MonsterWave.h"

namespace ramparion::battle_test {

class AreaSkillScene : public SpawnScene {
  protected:
    // A grunt that neither walks nor dies of the skills' damage.
    static constexpr int32_t kPost = 30;
    static constexpr float kHeroZ = 31;

    // One skill and the key and value texts that go with it. The subType also settles whether
    // AddSkill makes the row Active or Passive.
    struct SkillRows {
        int32_t id;
        int32_t characterId;
        const char* name;
        Define::SkillActivateSubType subType;
        std::vector<std::pair<const char*, const char*>> values;
    };

    AreaSkillScene() {
        // The reference edits the new row in place. Both HP columns get the same million, so it
        // does not matter which of them a spawn reads.
        MonsterSO::Row& post = AddRowLike(kGrunt, kPost, "Post");
        post.HP = post.HP2 = "1000000";
        post.MoveSpeed = "0";
        state.lab[kPost] = GameData::MonsterInLab{};
        std::vector<CharacterSO::Row> characters;
        for (int32_t id : {2, 4, 5, 6, 7, 18}) {
            CharacterSO::Row r;
            r.Id = id;
            r.Elemental = Define::Elemental::Berum;
            characters.push_back(r);
        }
        // Replaces the character table with these six rows, so a hero id outside the list has no
        // row here.
        Config().CharacterSO.SetRows(characters);
        BulletPrefabs::Register(app.Service<engine::AssetRegistry>());
    }

    // Puts the skill's rows in the tables and its object under its address.
    void AddSkill(const SkillRows& skill) {
        // Works on a copy of the table and writes the whole of it back, so calls add up. Adding
        // the same id twice leaves two rows and two sets of values; call ClearSkills in between.
        std::vector<CharacterSkillSORow> skills = Config().CharacterSkillSO.Rows();
        CharacterSkillSORow row;
        row.Id = skill.id;
        row.CharacterId = skill.characterId;
        row.Name = skill.name;
        row.ActivateType = skill.subType == Define::SkillActivateSubType::None
                               ? Define::SkillActivateType::Passive
                               : Define::SkillActivateType::Active;
        row.ActivateSubType = skill.subType;
        // Runs once the fields are set and before the row is copied into the table, so anything it
        // derives from them is stored too.
        row.OnDeserialized();
        skills.push_back(row);
        Config().CharacterSkillSO.SetRows(skills);
        std::vector<CharacterSkillValueSORow> values = Config().CharacterSkillValueSO.Rows();
        for (const auto& [key, value] : skill.values) {
            CharacterSkillValueSORow v;
            v.SkillId = skill.id;
            v.Key = key;
            v.Value = value;
            values.push_back(v);
        }
        Config().CharacterSkillValueSO.SetRows(values);
        AreaSkillPrefabs::Register(app.Service<engine::AssetRegistry>(), Config().CharacterSkillSO);
    }
    // Empties the two skill tables only. Registered objects, placed heroes and the skill ids kept
    // in state stay as they were.
    void ClearSkills() {
        Config().CharacterSkillSO.SetRows({});
        Config().CharacterSkillValueSO.SetRows({});
    }
    static std::string AddressOf(int32_t skillId) {
        return DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId).PrfAddress;
    }
    // Live objects of a skill, read as the registry's reference count for its address; zero means
    // that all were given back.
    int ObjectsOf(int32_t skillId) {
        return app.Service<engine::AssetRegistry>().ReferenceCount(AddressOf(skillId));
    }

    // Two states driven by the Attack flag: true leads from Idle to Attack, false leads back. The
    // Attack clip carries its AnimationEvent_OnAttack event at 0.3. CastSpell and WaitToAttack are
    // declared but move no state.
    static engine::AnimatorControllerPtr ShooterAnimator() {
        auto c = std::make_shared<engine::AnimatorController>("Shooter");
        c->AddClip({"Idle", 1, true, {}});
        c->AddClip({"Attack", 1, true, {{0.3f, "AnimationEvent_OnAttack"}}});
        for (const char* b : {"Attack", "CastSpell", "WaitToAttack"})
            c->AddParameter(b, engine::AnimatorParameterType::Bool);
        auto& idle = c->AddState("Idle", "Idle");
        idle.AddTransition("Attack").When("Attack");
        auto& attack = c->AddState("Attack", "Attack");
        attack.AddTransition("Idle").When("Attack", engine::AnimatorConditionMode::IfNot);
        return c;
    }

    // A hero on a castle place with the stored skills; its range decides what it sees.
    CharacterNotMoveController* PlaceHero(int32_t characterId, std::vector<int32_t> skills,
                                          float range = 2, float x = 12.35f) {
        // Stored before Init below runs. A second hero with the same id replaces this list.
        state.skills[characterId] = std::move(skills);
        engine::GameObject* go = engine::GameObject::Create("Hero" + std::to_string(characterId));
        go->SetLayer(7);
        go->transform().SetPosition({x, 0, kHeroZ});
        go->AddComponent<engine::Animator>(ShooterAnimator());
        auto* data = go->AddComponent<RangedAttackData>();
        data->PrfBullet = BulletPrefabs::ArrowTemplate();
        data->FirePoint = engine::GameObject::Create("FirePoint", go);
        // Relative to the hero: with the default x the arrow starts at (12.35, 1.5, 31.3).
        data->FirePoint->transform().SetLocalPosition({0, 1.5f, 0.3f});
        // Added after the animator and the filled RangedAttackData, so both are on the object
        // before the controller starts.
        auto* hero = go->AddComponent<CharacterNotMoveController>();
        GameData::Character record;
        record.Id = characterId;
        record.Type = Define::CharacterType::Hero;
        record.Elemental = Define::Elemental::Berum;
        record.ATK = 100;
        record.ATKSpeed = 1;
        record.HP = 500;
        record.ATKRange = range;
        record.BossDMG = 100;
        hero->Init(record, Define::CharacterType::Hero);
        return hero;
    }

    // A monster standing still at the point, each of whose losses of HP is recorded.
    MonsterController* Post(engine::Vector3 at, const std::string& name = "Post") {
        MonsterController* m = Spawn(kPost, at);
        m->gameObject()->SetName(name);
        m->MovementModule()->MoveSpeed = 0;
        Record(m);
        return m;
    }
    void Record(MonsterController* m) {
        int64_t id = m->gameObject()->GetInstanceID();
        // The last HP seen, shared with the callback because a lambda's own copy would be const. A
        // drop from 1000000 to 999900 stores the time; a heal just moves this value, and the next
        // drop is measured from there.
        auto last = std::make_shared<float>(m->StatsModule()->HP());
        subscriptions.push_back(m->StatsModule()->OnHPChanged.Subscribe(
            [this, id, last](engine::GameObject*, float, float hp) {
                if (hp < *last) hits[id].push_back(app.time().time());
                *last = hp;
            }));
    }
    // A monster that was never hit gets an empty entry here and counts 0.
    size_t HitsOn(MonsterController* m) { return hits[m->gameObject()->GetInstanceID()].size(); }
    const std::vector<double>& HitTimes(MonsterController* m) {
        return hits[m->gameObject()->GetInstanceID()];
    }

    void StepFor(double seconds) {
        // The 1e-9 margin absorbs rounding: a clock at 0.9999999999 counts as having reached 1
        // instead of costing one more step.
        double end = app.time().time() + seconds;
        while (app.time().time() < end - 1e-9) app.Step();
    }

    std::map<int64_t, std::vector<double>> hits;
    // Kept as long as the scene. Declared after hits, so it is destroyed before the map its
    // callbacks write to.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace ramparion::battle_test
