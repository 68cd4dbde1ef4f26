#include "battle/monsters/MonsterPrefabs.h"

#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/RangedAttackData.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/monsters/MonsterController.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

constexpr int32_t kMonsterLayer = 6;
constexpr engine::Color kNormalColor{0.75f, 0.2f, 0.2f, 1};
constexpr engine::Color kBossColor{0.5f, 0.15f, 0.6f, 1};
constexpr engine::Color kWallColor{0.45f, 0.4f, 0.35f, 1};

std::string Initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (char c : name) {
        if (start && c != ' ') out += c;
        start = c == ' ';
    }
    return out;
}

engine::GameObject* Child(const std::string& name, engine::GameObject& parent,
                          engine::Vector3 local) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(local);
    return child;
}

}  // namespace

engine::AnimatorControllerPtr MonsterPrefabs::MonsterAnimatorController() {
    static const engine::AnimatorControllerPtr shared = [] {
        auto c = std::make_shared<engine::AnimatorController>("Monster");
        c->AddClip({"Move", 1.0f, true, {}});
        c->AddClip({"Attack",
                    kAttackClipLength,
                    true,
                    {{kAttackHitTime, "AnimationEvent_OnAttack"},
                     {kAttackClipLength, "AnimationEvent_OnAttackCompleted"}}});
        c->AddClip({"Stun", 1.0f, true, {}});
        c->AddClip({"Die", kDieClipLength, false, {}});
        for (const char* b : {"Move", "Attack", "WaitToAttack"})
            c->AddParameter(b, AnimatorParameterType::Bool);
        for (const char* t : {"Die", "Stun"}) c->AddParameter(t, AnimatorParameterType::Trigger);

        auto& idle = c->AddState("Idle");
        idle.AddTransition("Move").When("Move");
        idle.AddTransition("Attack").When("Attack").When("WaitToAttack",
                                                         AnimatorConditionMode::IfNot);

        auto& move = c->AddState("Move", "Move");
        move.AddTransition("Attack").When("Attack");
        move.AddTransition("Idle").When("Move", AnimatorConditionMode::IfNot);

        auto& attack = c->AddState("Attack", "Attack");
        // The end-of-clip event sets the pause before this check runs.
        attack.AddTransition("WaitToAttack").When("WaitToAttack").AtExitTime(1.0f);
        attack.AddTransition("Move").When("Move");
        attack.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);

        auto& wait = c->AddState("WaitToAttack");
        wait.AddTransition("Move").When("Move");
        wait.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
        wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot);

        auto& stun = c->AddState("Stun", "Stun");
        stun.AddTransition("Attack").When("Attack");
        stun.AddTransition("Move").When("Move");

        c->AddState("Die", "Die");
        c->AddAnyStateTransition("Die").When("Die");
        c->AddAnyStateTransition("Stun").When("Stun");
        c->SetDefaultState("Idle");
        return engine::AnimatorControllerPtr(c);
    }();
    return shared;
}

engine::GameObject* MonsterPrefabs::BuildMonster(int32_t monsterId, engine::GameObject* parent) {
    const MonsterSO::Row& row = DatabaseConfigManager::Instance().MonsterSO.GetById(monsterId);
    engine::GameObject* go = engine::GameObject::Create(row.Name, parent);
    bool wall = row.Quality == Define::MonsterQuality::Wall;
    go->SetLayer(wall ? ColonyWallController::kColonyWallLayer : kMonsterLayer);

    float height = row.SelfColliderHeight > 0 ? row.SelfColliderHeight : 1.0f;
    float width = row.SelfColliderRadius > 0 ? 2 * row.SelfColliderRadius : 1.0f;
    engine::Color color = wall                                          ? kWallColor
                          : row.Quality == Define::MonsterQuality::Boss ? kBossColor
                                                                        : kNormalColor;
    go->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Capsule, color,
                                            engine::Vector3{width, height, width},
                                            Initials(row.Name));
    engine::GameObject* hitPoint =
        Child("HitPoint", *go, {0, row.SelfColliderOffsetHeight + height * 0.5f, 0});
    go->AddComponent<CharacterCanBeAttackSerializeData>()->HitPoint = hitPoint;

    if (wall) {
        // The wall has no body of its own from the controller; this box is what towers see.
        auto* body = go->AddComponent<engine::BoxCollider>();
        body->SetSize({3, 1, 0.5f});
        body->SetCenter({0, 0.5f, 0});
        go->AddComponent<ColonyWallController>();
        return go;
    }

    go->AddComponent<engine::Animator>(MonsterAnimatorController());
    if (MonsterController::IsShootingMonster(monsterId)) {
        auto* ranged = go->AddComponent<RangedAttackData>();
        ranged->PrfBullet = BulletPrefabs::ArrowTemplate();
        ranged->FirePoint = Child("FirePoint", *go, {0, height * 0.8f, 0.3f});
    }
    go->AddComponent<MonsterController>();
    return go;
}

void MonsterPrefabs::Register(engine::AssetRegistry& registry, const MonsterSO& table) {
    for (const MonsterSO::Row& row : table.Rows()) {
        int32_t id = row.Id;
        registry.RegisterPrefab(
            row.PrfAddress, [id](engine::GameObject* parent) { return BuildMonster(id, parent); });
    }
}

}  // namespace ramparion
