/*
 * Assembles monster objects in code from their table rows and defines the animation graph they
 * share. Register ties each row's address to a builder, and BuildMonster later reads the row again
 * and puts the parts together. The graph and MonsterController work on each other by name: the
 * controller sets the parameters, and the clip events name the controller's methods, so a renamed
 * one has to change on both sides.
 */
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
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

constexpr int32_t kMonsterLayer = 6;

engine::GameObject* Child(const std::string& name, engine::GameObject& parent,
                          engine::Vector3 local) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(local);
    return child;
}

}  // namespace

engine::AnimatorControllerPtr MonsterPrefabs::MonsterAnimatorController() {
    // Built on the first call and then shared, so a change to the returned controller affects the
    // other monsters too.
    static const engine::AnimatorControllerPtr shared = [] {
        auto c = std::make_shared<engine::AnimatorController>("Monster");
        c->AddClip({"Move", 1.0f, true, {}});
        // The blow falls at 0.4 seconds and the completion event follows 0.6 seconds later, at the
        // very end of the clip.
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
        // Both conditions are needed, so that a monster still in its pause does not strike again
        // by way of Idle.
        idle.AddTransition("Attack").When("Attack").When("WaitToAttack",
                                                         AnimatorConditionMode::IfNot);

        auto& move = c->AddState("Move", "Move");
        move.AddTransition("Attack").When("Attack");
        move.AddTransition("Idle").When("Move", AnimatorConditionMode::IfNot);

        auto& attack = c->AddState("Attack", "Attack");
        // The end-of-clip event sets the pause before this check runs.
        attack.AddTransition("WaitToAttack").When("WaitToAttack").AtExitTime(1.0f);
        // With no exit time, this and the next transition cut a swing short as soon as the
        // controller changes the bools.
        attack.AddTransition("Move").When("Move");
        attack.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);

        auto& wait = c->AddState("WaitToAttack");
        wait.AddTransition("Move").When("Move");
        wait.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
        // Clearing the pause while Attack still holds starts the next swing.
        wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot);

        // Stun has no timed way out; it waits for the controller to set Attack or Move.
        auto& stun = c->AddState("Stun", "Stun");
        stun.AddTransition("Attack").When("Attack");
        stun.AddTransition("Move").When("Move");

        // Die has no transition of its own, but Stun can be entered from any state, so the
        // controller resets the stun trigger when the monster dies.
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

    // A row without a height counts as 1 tall, which keeps the points below off the ground. With
    // height 2 and offset 0 the hit point lies at 0 + 2 * 0.5 = 1 and the fire point at 2 * 0.8 =
    // 1.6.
    float height = row.SelfColliderHeight > 0 ? row.SelfColliderHeight : 1.0f;
    BattlefieldPalette::DressMonster(*go, row.Quality, row.Name, row.PrfAddress,
                                     row.SelfColliderRadius, row.SelfColliderHeight);
    engine::GameObject* hitPoint =
        Child("HitPoint", *go, {0, row.SelfColliderOffsetHeight + height * 0.5f, 0});
    go->AddComponent<CharacterCanBeAttackSerializeData>()->HitPoint = hitPoint;

    if (wall) {
        // The wall has no body of its own from the controller; this box is what towers see.
        auto* body = go->AddComponent<engine::BoxCollider>();
        body->SetSize({3, 1, 0.5f});
        body->SetCenter({0, 0.5f, 0});
        go->AddComponent<ColonyWallController>();
        // Leaves before the animator and MonsterController are added, so code that handles
        // monsters cannot count on either for a wall.
        return go;
    }

    go->AddComponent<engine::Animator>(MonsterAnimatorController());
    // Uses the same list as MonsterController::Init, whose bullet module goes with these parts.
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
        // The builder captures the id by value and not the row, so it does not depend on the
        // loop's reference when it runs later.
        registry.RegisterPrefab(
            row.PrfAddress, [id](engine::GameObject* parent) { return BuildMonster(id, parent); });
    }
}

}  // namespace ramparion
