/*
 * Shoots from a fixed place by switching between Idle and Attack on the range sensor's enter, die
 * and exit events. An enemy entering range starts the attack and gets targets picked; the clip's
 * hit event then makes the attack module fire at them. Losing the last target with nobody left in
 * range returns the unit to Idle. The target list belongs to the attack module but is also edited
 * here, so state changes and retargeting must keep their order. Init has to come first, as it
 * creates the modules the other methods use.
 */
#include "battle/controllers/CharacterNotMoveController.h"

#include <algorithm>

#include "battle/CharacterCanAttackSerializeData.h"
#include "battle/CharacterControllerHelper.h"
#include "battle/EnemyInAttackRangeDetection.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/SensorLayers.h"
#include "battle/attack/MultiEnemiesAimedBulletAttackModule.h"
#include "battle/attack/MultiEnemiesAimedBulletAttackModuleForTower.h"
#include "battle/skills/EffectAttributeBoost.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {

namespace {

constexpr const char* kAttack = "Attack";

}  // namespace

CharacterNotMoveController::~CharacterNotMoveController() = default;

BaseAttackModule* CharacterNotMoveController::AttackModule() const {
    return attackModule_.get();
}

const std::vector<engine::Ref<BaseCharacterController>>&
CharacterNotMoveController::EnemiesBeingAttacked() const {
    // Valid only after Init. The reference is to the live list, which changes with each retarget.
    return attackModule_->Enemies;
}

const std::vector<engine::Ref<BaseCharacterController>>&
CharacterNotMoveController::EnemiesInAttackRange() const {
    return enemyInAttackRangeDetection_->EnemiesInAttackRange();
}

void CharacterNotMoveController::Init(const GameData::Character& record,
                                      Define::CharacterType characterType) {
    BaseCharacterController::Init(
        record.Id, characterType,
        DatabaseConfigManager::Instance().CharacterSO.GetById(record.Id).Elemental);
    engine::GameObject& self = *gameObject();
    currentState_ = State::Idle;
    SetStatsModule(std::make_shared<ramparion::StatsModule>(&self, record));

    // Only towers get their own module; heroes and castle archers share the other one.
    if (characterType == Define::CharacterType::Tower)
        attackModule_ = std::make_unique<MultiEnemiesAimedBulletAttackModuleForTower>(&self, 1);
    else
        attackModule_ = std::make_unique<MultiEnemiesAimedBulletAttackModule>(&self, 1);

    SetSkillManagerModule(std::make_unique<ramparion::SkillManagerModule>(this));
    skillManagerModule_->ReloadUnlockedSkills();

    engine::GameObject* rangeGo = CharacterControllerHelper::InstantiateObjectWithSphereCollider(
        "AttackCollider", self, statsModule_->ATKRange());
    rangeGo->SetLayer(SensorLayers::kUnitSensor);
    enemyInAttackRangeDetection_ = rangeGo->AddComponent<EnemyInAttackRangeDetection>();
    enemyInAttackRangeDetection_->EnemyLayers = {kMonsterLayer, kColonyWallLayer};
    auto* range = enemyInAttackRangeDetection_.get();
    range->OnEnemyEnter.Add([this](BaseCharacterController* e) { AttackRange_OnEnter(e); }, this);
    range->OnEnemyDie.Add([this](BaseCharacterController* e) { AttackRange_OnDieOrExit(e); }, this);
    range->OnEnemyExit.Add([this](BaseCharacterController* e) { AttackRange_OnDieOrExit(e); },
                           this);

    // Measures the clip once; RetimeAttack reuses the length at each attack start and each
    // ATKSpeed change.
    InitAttackClip();
    if (auto* data = self.GetComponent<CharacterCanAttackSerializeData>()) {
        audioAttack_ = CharacterControllerHelper::AddAttackAudioSource(self, data->AudioClipAttack);
    }

    // Has to come before the two subscriptions below, which already use skillEffectManager_.
    BuildAttackerBoosters();
    skillEffectManager_->OnSkillEffectAdded.Add(
        [this](const BaseSkillEffectPtr& e) { OnSkillEffectChanged(e); }, this);
    skillEffectManager_->OnSkillEffectRemoved.Add(
        [this](const BaseSkillEffectPtr& e) { OnSkillEffectChanged(e); }, this);

    if (GameAccessVariable::HasInstance())
        gameManager_ = GameAccessVariable::Instance().GameManager;
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.Add([this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
                              this);
        gm->OnBattleEnd.Add([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                   bool r) { OnBattleEnd(s, m, l, r); },
                            this);
        // Only a monster entering the zone matters: when it empties, the targets picked stay.
        gm->OnDangerousMonstersExist.Add([this] { OnDangerousMonstersExist(); }, this);
    }
    isInitialized_ = true;
}

void CharacterNotMoveController::Retarget() {
    // Stands in for the dangerous monsters when there is no manager, so the ordinary pick alone
    // decides.
    static const std::vector<engine::Ref<BaseCharacterController>> kNone;
    const auto& inRange = enemyInAttackRangeDetection_->EnemiesInAttackRange();
    GameManager* gm = gameManager_.get();
    // Dangerous monsters get the target slots first and the second call fills what is left. With
    // room for three targets and one dangerous monster in range, up to two others can join it.
    attackModule_->PickDangerousEnemies(gm ? gm->DangerousMonsters() : kNone, inRange);
    attackModule_->PickMoreEnemies(inRange);
}

// A unit already attacking retargets only while it has room for more, so with a full target list a
// newcomer changes nothing.
void CharacterNotMoveController::AttackRange_OnEnter(BaseCharacterController*) {
    if (currentState_ == State::Idle) {
        // Entering the state clears the target list, so Retarget has to follow; in the other order
        // the fresh targets would be lost.
        State_IdleToAttack();
        Retarget();
    } else if (currentState_ == State::Attack && attackModule_->CanAttackMoreEnemies()) {
        Retarget();
    }
}

void CharacterNotMoveController::AttackRange_OnDieOrExit(BaseCharacterController* enemy) {
    auto& targets = attackModule_->Enemies;
    auto it = std::find_if(targets.begin(), targets.end(),
                           [&](const auto& r) { return r.get() == enemy; });
    // An enemy that was in range but not a target changes neither the list nor the state.
    if (it == targets.end()) return;
    // Frees the slot before retargeting. With targets A and B and C waiting in range, A's death
    // leaves B and lets Retarget add C. If the range is empty too, the unit goes idle only once
    // its last target is gone.
    targets.erase(it);
    if (!enemyInAttackRangeDetection_->EnemiesInAttackRange().empty())
        Retarget();
    else if (targets.empty())
        State_AttackToIdle();
}

void CharacterNotMoveController::OnDangerousMonstersExist() {
    // Emptied first, so monsters in the danger zone can take slots held by ordinary targets. The
    // state is left as it is.
    attackModule_->Enemies.clear();
    Retarget();
}

// Kept apart from the animator flag so that the castle archer can enter the state at once and
// raise the flag later. Timing is taken from the attack speed at this moment.
void CharacterNotMoveController::EnterAttackState() {
    attackModule_->Enemies.clear();
    currentState_ = State::Attack;
    RetimeAttack();
}

void CharacterNotMoveController::State_IdleToAttack() {
    EnterAttackState();
    animator_->SetBool(kAttack, true);
}

void CharacterNotMoveController::State_AttackToIdle() {
    currentState_ = State::Idle;
    animator_->SetBool(kAttack, false);
    // A pause left running would carry on into Idle and keep "WaitToAttack" set until its timer
    // ended.
    StopWaitToAttack();
    attackModule_->Enemies.clear();
}

void CharacterNotMoveController::AnimationEvent_OnAttack() {
    // The hit frame can come when no target is left; then there is neither sound nor shot.
    if (attackModule_->Enemies.empty()) return;
    // Templates without a sound still carry the data component of their bullet.
    if (engine::AudioSource* source = audioAttack_.get(); source && source->clip()) source->Play();
    attackModule_->Attack();
}

void CharacterNotMoveController::OnSkillEffectChanged(const BaseSkillEffectPtr& effect) {
    // Runs when an effect is added and when it is removed, so the animation follows an ATKSpeed
    // boost both up and back down in mid-attack. Other effects leave the timing alone.
    auto* boostEffect = dynamic_cast<EffectAttributeBoost*>(effect.get());
    if (boostEffect && boostEffect->TheBoost && boostEffect->TheBoost->Attribute == "ATKSpeed")
        RetimeAttack();
}

void CharacterNotMoveController::Update() {
    if (!isInitialized_) return;
    // Turning to the target depends on the attack state alone, while skills and effects also need
    // a running battle.
    if (currentState_ == State::Attack) attackModule_->FaceTarget();
    GameManager* gm = gameManager_.get();
    if (gm && gm->BattleState() == BattleState::GoingOn) {
        skillManagerModule_->CastHalfActiveSkills();
        skillEffectManager_->ManageEffects();
    }
}

void CharacterNotMoveController::OnBattleStart(BattleMode, int32_t, bool) {
    ApplyPassiveWeaponUpgrades();
    CastOnStartActiveSkill();
}

void CharacterNotMoveController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    // The call is virtual, so a castle archer also cancels its pending start here.
    if (currentState_ == State::Attack) State_AttackToIdle();
    ClearSkillEffects();
    RemovePassiveWeaponUpgrades();
    // Emptied so that enemies of this battle are not still listed as in range at the next one.
    if (EnemyInAttackRangeDetection* range = enemyInAttackRangeDetection_.get())
        range->ClearEnemies();
}

void CharacterNotMoveController::Teardown() {
    BaseCharacterController::Teardown();
    if (!isInitialized_) return;
    if (EnemyInAttackRangeDetection* range = enemyInAttackRangeDetection_.get()) {
        range->OnEnemyEnter.RemoveAll(this);
        range->OnEnemyDie.RemoveAll(this);
        range->OnEnemyExit.RemoveAll(this);
    }
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.RemoveAll(this);
        gm->OnBattleEnd.RemoveAll(this);
        gm->OnDangerousMonstersExist.RemoveAll(this);
    }
    if (attackModule_) attackModule_->DestroyBulletOP();
}

}  // namespace ramparion
