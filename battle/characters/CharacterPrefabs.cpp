/*
 * Binds addresses from the character table to callbacks that build the matching unit templates.
 * Registration stores only small callbacks; a callback looks its row up by id when it runs, then
 * creates the object and dresses it. Units that can attack also get their attack data and an
 * animator, and the controller component goes on last, onto an object that already carries them.
 * The animator controllers are state graphs built once and shared between units, so a change made
 * for one unit would reach the others.
 */
#include "battle/characters/CharacterPrefabs.h"

#include <memory>
#include <vector>

#include "battle/CharacterCanAttackSerializeData.h"
#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/CharacterControllerHelper.h"
#include "battle/RangedAttackData.h"
#include "battle/TowerRangedAttackData.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/controllers/CastleArcherController.h"
#include "battle/controllers/CastlePrefabs.h"
#include "battle/controllers/CharacterNotAttackController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using CT = Define::CharacterType;

// The archer builder always reads this row, whichever table row led to the call.
constexpr int32_t kCastleArcherId = 34;
constexpr int32_t kPaladinId = 23;
constexpr const char* kPrefabEnding = ".prefab";

// The offset is in the parent's local space, so the child follows the unit when it moves or turns.
engine::GameObject* Child(const std::string& name, engine::GameObject& parent,
                          engine::Vector3 local) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(local);
    return child;
}

// Every unit that attacks carries its sound; the muted archers carry the data without one.
std::shared_ptr<engine::AudioClip> AttackClip(const std::string& unitName) {
    return std::make_shared<engine::AudioClip>(unitName + " Attack", 0.3f);
}

// Heights scale with the collider: for a height of 2.0 the arrow leaves 1.6 up and 0.3 ahead, and
// a tower's head sits at 2.0. A tower gets the derived data type, which is then filled through the
// base pointer like the others.
void AddShooter(engine::GameObject& go, const CharacterSORow& row) {
    float height = row.ColliderHeight;
    RangedAttackData* ranged = nullptr;
    if (row.Type == CT::Tower) {
        auto* tower = go.AddComponent<TowerRangedAttackData>();
        tower->TowerHead = Child("TowerHead", go, {0, height, 0});
        ranged = tower;
    } else {
        ranged = go.AddComponent<RangedAttackData>();
    }
    ranged->PrfBullet = BulletPrefabs::ArrowTemplate();
    ranged->FirePoint = Child("FirePoint", go, {0, height * 0.8f, 0.3f});
    ranged->AudioClipAttack = AttackClip(row.Name);
}

}  // namespace

// Only an ending at the very end of the address is replaced. For "X.prefab" the match is at 1, and
// 1 + 7 equals the length 8, so "X" is kept and the suffix added. An address without the ending,
// or with it only in the middle, is kept whole and the suffix appended.
std::string CharacterPrefabs::MuteArrowAddress(const std::string& address) {
    const std::string ending = kPrefabEnding;
    std::string::size_type at = address.rfind(ending);
    if (at == std::string::npos || at + ending.size() != address.size())
        return address + kMuteArrowSuffix;
    return address.substr(0, at) + kMuteArrowSuffix;
}

engine::AnimatorControllerPtr CharacterPrefabs::StationaryAnimatorController() {
    // The static is filled on the first call; later calls return the same graph.
    static const engine::AnimatorControllerPtr shared = [] {
        auto c = std::make_shared<engine::AnimatorController>("Stationary");
        c->AddClip({"Idle", 1.0f, true, {}});
        // The clip loops, so the swing repeats until a transition leaves the state. The event
        // names are plain strings and must match the controller's handler names exactly.
        c->AddClip({"Attack",
                    kAttackClipLength,
                    true,
                    {{kAttackHitTime, "AnimationEvent_OnAttack"},
                     {kAttackClipLength, "AnimationEvent_OnAttackCompleted"}}});
        for (const char* b : {"Attack", "WaitToAttack"})
            c->AddParameter(b, AnimatorParameterType::Bool);

        auto& idle = c->AddState("Idle", "Idle");
        // Both conditions must hold, so a unit told to attack during its pause stays in Idle until
        // the pause flag drops.
        idle.AddTransition("Attack").When("Attack").When("WaitToAttack",
                                                         AnimatorConditionMode::IfNot);
        auto& attack = c->AddState("Attack", "Attack");
        // The end-of-clip event sets the pause before this check runs.
        attack.AddTransition("WaitToAttack").When("WaitToAttack").AtExitTime(1.0f);
        // This exit carries no exit time, unlike the one to the pause: clearing "Attack" can end a
        // swing midway, and if that happens before 0.4 s the hit event is not reached.
        attack.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
        auto& wait = c->AddState("WaitToAttack", "Idle");
        wait.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
        // Only the pause flag is tested here. With both flags false this exit and the one to Idle
        // both match, and Idle is listed first.
        wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot);
        c->SetDefaultState("Idle");
        return engine::AnimatorControllerPtr(c);
    }();
    return shared;
}

// The two variants differ in their name and in whether the cast clip carries the completed event;
// states and transitions are the same.
engine::AnimatorControllerPtr CharacterPrefabs::MovingAnimatorController(bool castEndsWithClip) {
    auto make = [](bool endsWithClip) {
        auto c =
            std::make_shared<engine::AnimatorController>(endsWithClip ? "Moving" : "MovingStorm");
        c->AddClip({"Idle", 1.0f, true, {}});
        c->AddClip({"Move", 1.0f, true, {}});
        c->AddClip({"Attack",
                    kAttackClipLength,
                    true,
                    {{kAttackHitTime, "AnimationEvent_OnAttack"},
                     {kAttackClipLength, "AnimationEvent_OnAttackCompleted"}}});
        // The release event is in both variants, at half the clip. The clip loops, so without the
        // completed event the unit stays in Spell until something else clears the "Spell" flag.
        std::vector<engine::AnimationEvent> spellEvents{
            {kSpellReleaseTime, "AnimationEvent_OnSpell"}};
        if (endsWithClip)
            spellEvents.push_back({kSpellClipLength, "AnimationEvent_OnSpellCompleted"});
        c->AddClip({"Spell", kSpellClipLength, true, std::move(spellEvents)});
        c->AddClip({"Stun", 1.0f, true, {}});
        // The one clip here that does not loop. The unit's Init looks up "Attack" and "Die" by
        // name and throws if either is missing, so renaming a clip breaks the template.
        c->AddClip({"Die", kDieClipLength, false, {}});
        for (const char* b : {"Move", "Attack", "WaitToAttack", "Spell"})
            c->AddParameter(b, AnimatorParameterType::Bool);
        // Bools hold a lasting order and must be cleared by whoever set them; triggers mark a
        // single moment and are used up by the transition they fire.
        for (const char* t : {"Die", "Stun", "StunToIdle"})
            c->AddParameter(t, AnimatorParameterType::Trigger);

        auto& idle = c->AddState("Idle", "Idle");
        idle.AddTransition("Spell").When("Spell");
        idle.AddTransition("Move").When("Move");
        idle.AddTransition("Attack").When("Attack").When("WaitToAttack",
                                                         AnimatorConditionMode::IfNot);

        auto& move = c->AddState("Move", "Move");
        move.AddTransition("Spell").When("Spell");
        // Unlike Idle, a walking unit does not check the pause flag before it swings.
        move.AddTransition("Attack").When("Attack");
        move.AddTransition("Idle").When("Move", AnimatorConditionMode::IfNot);

        auto& attack = c->AddState("Attack", "Attack");
        attack.AddTransition("WaitToAttack").When("WaitToAttack").AtExitTime(1.0f);
        // Casting and walking break off a swing without waiting for the clip's end.
        attack.AddTransition("Spell").When("Spell");
        attack.AddTransition("Move").When("Move");
        attack.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);

        // The rest between two swings, so one attack lasts 1 / ATKSpeed.
        auto& wait = c->AddState("WaitToAttack", "Idle");
        wait.AddTransition("Spell").When("Spell");
        wait.AddTransition("Move").When("Move");
        wait.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
        // At an ATKSpeed of 0.5 an attack lasts 2 s: the 1 s clip at normal speed, then 1 s of
        // rest in this state.
        wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot);

        auto& spell = c->AddState("Spell", "Spell");
        // Every exit needs "Spell" cleared first. The last one asks for nothing more, so it also
        // matches when "Attack" or "Move" is set; it is the fallback and belongs after the other
        // two.
        spell.AddTransition("Attack").When("Spell", AnimatorConditionMode::IfNot).When("Attack");
        spell.AddTransition("Move").When("Spell", AnimatorConditionMode::IfNot).When("Move");
        spell.AddTransition("Idle").When("Spell", AnimatorConditionMode::IfNot);

        auto& stun = c->AddState("Stun", "Stun");
        stun.AddTransition("Idle").When("StunToIdle");
        // These two exits test flags rather than triggers, so an "Attack" or "Move" left on when
        // the stun begins would take the unit straight out of it.
        stun.AddTransition("Attack").When("Attack");
        stun.AddTransition("Move").When("Move");

        c->AddState("Die", "Die");
        // Any-state transitions let death and stun break in from whichever state is playing, so
        // the states above list no exits for them.
        c->AddAnyStateTransition("Die").When("Die");
        c->AddAnyStateTransition("Stun").When("Stun");
        c->SetDefaultState("Idle");
        return engine::AnimatorControllerPtr(c);
    };
    // Both graphs are built on the first call, whichever one is asked for.
    static const engine::AnimatorControllerPtr shared = make(true);
    static const engine::AnimatorControllerPtr storm = make(false);
    return castEndsWithClip ? shared : storm;
}

namespace {

void Dress(engine::GameObject& go, const CharacterSORow& row) {
    BattlefieldPalette::DressUnit(go, row.Type, row.Elemental, row.Name, row.PrfAddress,
                                  row.ColliderRadius, row.ColliderHeight);
}

}  // namespace

engine::GameObject* CharacterPrefabs::BuildStationary(int32_t characterId,
                                                      engine::GameObject* parent) {
    const CharacterSORow& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
    engine::GameObject* go = engine::GameObject::Create(row.Name, parent);
    CharacterControllerHelper::InitSelfCollider(*go, row.ColliderRadius, row.ColliderHeight, 0);
    Dress(*go, row);
    // A unit that cannot attack stops here: it gets no animator, fire point or arrow, only its own
    // kind of controller.
    if (!row.CanAttack) {
        go->AddComponent<CharacterNotAttackController>();
        return go;
    }
    go->AddComponent<engine::Animator>(StationaryAnimatorController());
    AddShooter(*go, row);
    go->AddComponent<CharacterNotMoveController>();
    return go;
}

engine::GameObject* CharacterPrefabs::BuildCastleArcher(bool muteArrowSfx,
                                                        engine::GameObject* parent) {
    const CharacterSORow& row =
        DatabaseConfigManager::Instance().CharacterSO.GetById(kCastleArcherId);
    engine::GameObject* go = engine::GameObject::Create(row.Name, parent);
    Dress(*go, row);
    go->AddComponent<engine::Animator>(StationaryAnimatorController());
    AddShooter(*go, row);
    // This has to follow AddShooter, which always sets a clip. The data component stays in place
    // with a null clip.
    if (muteArrowSfx) go->GetComponent<RangedAttackData>()->AudioClipAttack = nullptr;
    go->AddComponent<CastleArcherController>();
    return go;
}

// Meant for leaders and summoned units only: any type other than Leader lands on the summoned
// units' layer.
engine::GameObject* CharacterPrefabs::BuildMoving(int32_t characterId, engine::GameObject* parent) {
    const CharacterSORow& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
    engine::GameObject* go = engine::GameObject::Create(row.Name, parent);
    go->SetLayer(row.Type == CT::Leader ? kLeaderLayer : kSummonUnitLayer);
    Dress(*go, row);
    // Half the collider's height, so a unit 1.8 tall is hit at 0.9.
    engine::GameObject* hitPoint = Child("HitPoint", *go, {0, row.ColliderHeight * 0.5f, 0});
    go->AddComponent<CharacterCanBeAttackSerializeData>()->HitPoint = hitPoint;
    go->AddComponent<CharacterCanAttackSerializeData>()->AudioClipAttack = AttackClip(row.Name);
    // The paladin's hammer storm lasts as long as its skill says: its cast clip never ends the
    // cast by itself.
    go->AddComponent<engine::Animator>(MovingAnimatorController(characterId != kPaladinId));
    go->AddComponent<CharacterCanMoveController>();
    return go;
}

void CharacterPrefabs::Register(engine::AssetRegistry& registry, const CharacterSO& characters,
                                const CastleSO& castles) {
    for (const CharacterSORow& row : characters.Rows()) {
        // The callbacks outlive this loop, so they capture a copy of the id and not the row
        // reference. The builders then read the row from DatabaseConfigManager, not from the table
        // passed in, so both must hold the same ids.
        int32_t id = row.Id;
        switch (row.Type) {
            case CT::Hero:
            case CT::Tower:
                registry.RegisterPrefab(row.PrfAddress, [id](engine::GameObject* parent) {
                    return BuildStationary(id, parent);
                });
                break;
            case CT::Leader:
            case CT::SummonUnit:
                registry.RegisterPrefab(row.PrfAddress, [id](engine::GameObject* parent) {
                    return BuildMoving(id, parent);
                });
                break;
            case CT::CastleArcher:
                registry.RegisterPrefab(row.PrfAddress, [](engine::GameObject* parent) {
                    return BuildCastleArcher(false, parent);
                });
                // The archer's row yields two addresses, with and without the arrow sound. Neither
                // callback captures an id, because the builder uses its fixed one.
                registry.RegisterPrefab(
                    MuteArrowAddress(row.PrfAddress),
                    [](engine::GameObject* parent) { return BuildCastleArcher(true, parent); });
                break;
            default:
                // The castle's models come by level band from the castle table.
                break;
        }
    }
    CastlePrefabs::Register(registry, castles);
}

}  // namespace ramparion
