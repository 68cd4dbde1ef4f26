/*
 * Drives a walking melee unit through the states Idle, Move, Attack, CastSpell, Stun and Die. Init
 * builds the modules, two sphere sensors and the subscriptions; from then on sensor, animation,
 * stats and battle events choose the transitions, while Update acts on the current state and
 * measures velocity. The movement module's Enemy is the one walked to, the attack module's Enemy
 * the one struck. State, animator flags and these targets belong together, so a change of state
 * should go through the State_ methods.
 */
#include "battle/characters/CharacterCanMoveController.h"

#include "battle/CharacterCanAttackSerializeData.h"
#include "battle/CharacterControllerHelper.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/SensorLayers.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "framework/DmgTaken.h"
#include "framework/SingletonObserver.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {

namespace {

// The animator parameters: bools "Move", "Attack", "WaitToAttack", "Spell"; triggers "Die",
// "Stun", "StunToIdle".
constexpr const char* kMove = "Move";
constexpr const char* kAttack = "Attack";
constexpr const char* kDie = "Die";
constexpr const char* kSpell = "Spell";
constexpr const char* kStun = "Stun";
constexpr const char* kStunToIdle = "StunToIdle";

}  // namespace

CharacterCanMoveController::~CharacterCanMoveController() = default;

BaseAttackModule* CharacterCanMoveController::AttackModule() const {
    return attackModule_.get();
}

void CharacterCanMoveController::Init(const GameData::Character& record,
                                      Define::CharacterType characterType) {
    BaseCharacterController::Init(record.Id, characterType, record.Elemental);
    engine::GameObject& self = *gameObject();
    const CharacterSO::Row& row = DatabaseConfigManager::Instance().CharacterSO.GetById(record.Id);
    CharacterControllerHelper::InitSelfCollider(self, row.ColliderRadius, row.ColliderHeight, 0);

    currentState_ = State::Idle;
    // Comes before the modules and sensors because the walking speed and the attack range are read
    // from it below.
    SetStatsModule(std::make_shared<ramparion::StatsModule>(&self, record));
    attackModule_ = std::make_unique<MeleeAttackModule>(&self);
    movementModule_ = std::make_unique<ramparion::MovementModule>(&self);
    // Taken once: speed boosts later in the battle do not change the walk.
    movementModule_->MoveSpeed = statsModule_->MoveSpeed();

    // Handlers are registered with this as their tag, which is what Teardown uses to remove them.
    statsModule_->OnDied.Add([this](engine::GameObject* go) { Self_OnDied(go); }, this);
    statsModule_->OnHPChanged.Add([this](engine::GameObject* go, float change,
                                         float current) { Self_OnHPChanged(go, change, current); },
                                  this);

    SetSkillManagerModule(std::make_unique<ramparion::SkillManagerModule>(this));
    // A summoned unit gets its skills from the skill that summons it.
    if (characterType == Define::CharacterType::Leader) skillManagerModule_->ReloadUnlockedSkills();

    // Two spheres split the decision: an enemy in this one is walked to, an enemy in the attack
    // range sphere below is struck. This radius comes from the character's row, the other from the
    // stats.
    engine::GameObject* sensingGo = CharacterControllerHelper::InstantiateObjectWithSphereCollider(
        "EnemyDetectionCollider", self, row.EnemyDetectionRange);
    sensingGo->SetLayer(SensorLayers::kUnitSensor);
    enemyDetection_ = sensingGo->AddComponent<EnemyDetection>();
    // The sensors report to handlers added after the layers are set, so both know which layer
    // counts before this unit listens.
    enemyDetection_->EnemyLayers = {kEnemyLayer};
    auto* sensing = enemyDetection_.get();
    sensing->OnEnemyEnter.Add([this](BaseCharacterController* e) { EnemyDetection_OnEnter(e); },
                              this);
    sensing->OnEnemyDie.Add([this](BaseCharacterController* e) { EnemyDetection_OnDieOrExit(e); },
                            this);
    sensing->OnEnemyExit.Add([this](BaseCharacterController* e) { EnemyDetection_OnDieOrExit(e); },
                             this);

    engine::GameObject* rangeGo = CharacterControllerHelper::InstantiateObjectWithSphereCollider(
        "AttackRangeCollider", self, statsModule_->ATKRange());
    rangeGo->SetLayer(SensorLayers::kUnitSensor);
    enemyInAttackRangeDetection_ = rangeGo->AddComponent<EnemyInAttackRangeDetection>();
    enemyInAttackRangeDetection_->EnemyLayers = {kEnemyLayer};
    auto* range = enemyInAttackRangeDetection_.get();
    range->OnEnemyEnter.Add([this](BaseCharacterController* e) { AttackRange_OnEnter(e); }, this);
    range->OnEnemyDie.Add([this](BaseCharacterController* e) { AttackRange_OnDieOrExit(e); }, this);
    range->OnEnemyExit.Add([this](BaseCharacterController* e) { AttackRange_OnDieOrExit(e); },
                           this);

    InitAttackClip();
    clipDieLength_ = CharacterControllerHelper::GetClipDieLength(*animator_);
    // The attack sound is optional: without the data component or its clip no source is added, and
    // attacks are silent.
    if (auto* data = self.GetComponent<CharacterCanAttackSerializeData>();
        data && data->AudioClipAttack) {
        audioAttack_ = CharacterControllerHelper::AddAttackAudioSource(self, data->AudioClipAttack);
    }

    // Walkers ignore the effects' comings and goings: their stats are read when used.
    BuildAttackerBoosters();

    // Without a game manager the unit gets no battle events, and Update casts no skills for it.
    if (GameAccessVariable::HasInstance())
        gameManager_ = GameAccessVariable::Instance().GameManager;
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.Add([this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
                              this);
        gm->OnBattleEnd.Add([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                   bool r) { OnBattleEnd(s, m, l, r); },
                            this);
        // A unit summoned into a running battle has missed its start: it takes the lane now.
        if (gm->BattleState() == BattleState::GoingOn) SetLaneBorders(gm->battleMode);
    }
    // Set last, so Update ignores a unit that is only partly built and Teardown knows whether
    // there is anything to unsubscribe.
    isInitialized_ = true;
}

void CharacterCanMoveController::Update() {
    if (!isInitialized_) return;
    switch (currentState_) {
        case State::CastSpell:
            if (MoveWhenCastSpell) {
                BaseCharacterController* enemy = movementModule_->Enemy.get();
                // Entering Attack clears the walking target, so a cast begun from there has none.
                // A dead target is replaced the same way.
                if (!enemy || !enemy->StatsModule() || !enemy->StatsModule()->IsAlive())
                    movementModule_->Enemy = enemyDetection_->PickEnemy();
                movementModule_->MoveStep();
            }
            break;
        case State::Attack:
            // The blow itself comes from the animation event; here the unit just keeps turning to
            // its target.
            attackModule_->FaceTarget();
            break;
        case State::Move:
            movementModule_->MoveStep();
            break;
        default:
            break;
    }

    const engine::Time& time = engine::Application::Current().time();
    // Summoned units alone lose HP by the clock, and this is not tied to the state or to a running
    // battle.
    if (CharacterType == Define::CharacterType::SummonUnit)
        statsModule_->DecadeHP(static_cast<float>(time.deltaTime()));

    GameManager* gm = gameManager_.get();
    // Skills and their effects advance only while the battle is going on.
    if (gm && gm->BattleState() == BattleState::GoingOn) {
        if (skillManagerModule_) skillManagerModule_->CastHalfActiveSkills();
        if (skillEffectManager_) skillEffectManager_->ManageEffects();
    }

    engine::Vector3 position = transform().position();
    float dt = static_cast<float>(time.deltaTime());
    // A previous position at the origin counts as not yet sampled, so the first frame does not
    // read as a leap from there. A frame without elapsed time also gives zero, which avoids the
    // division. Otherwise a step of 0.1 in 0.02 s gives 5 units per second.
    if (prevPosition_.sqrMagnitude() < 1e-10f || dt <= 0)
        velocity_ = engine::Vector3::zero();
    else
        velocity_ = (position - prevPosition_) / dt;
    prevPosition_ = position;
}

// Null before Init as well as when nothing is being attacked.
BaseCharacterController* CharacterCanMoveController::EnemyBeingAttacked() const {
    return attackModule_ ? attackModule_->Enemy.get() : nullptr;
}

int32_t CharacterCanMoveController::NumEnemiesInAttackRange() const {
    EnemyInAttackRangeDetection* range = enemyInAttackRangeDetection_.get();
    return range ? static_cast<int32_t>(range->EnemiesInAttackRange().size()) : 0;
}

void CharacterCanMoveController::ResetHPBar() {
    if (!GameAccessVariable::HasInstance()) return;
    GameAccessVariable& access = GameAccessVariable::Instance();
    // The two managers are looked up separately, so one can be filled when the other is absent.
    if (IHPBarManager* bars = access.HPBarManager.get())
        bars->AddObject(gameObject(), statsModule_->HP(), Define::CharacterType::Leader);
    if (IEffectOnSelfUIManager* icons = access.EffectOnSelfUIManager.get())
        icons->AddObject(gameObject(), Define::CharacterType::Leader);
}

// --- transitions ---

void CharacterCanMoveController::AllOff() {
    animator_->SetBool(kMove, false);
    animator_->SetBool(kSpell, false);
    animator_->SetBool(kWaitToAttack, false);
    animator_->SetBool(kAttack, false);
}

void CharacterCanMoveController::StopStunTimer() {
    // May be called with no stun running. Clearing the handle keeps a later call from stopping the
    // same routine twice.
    if (timerCountdownStun_) StopRoutine(timerCountdownStun_);
    timerCountdownStun_ = {};
}

// Leaves the animator speed and the attack target alone, so a caller that may come from Attack
// resets them itself, as OnBattleEnd does.
void CharacterCanMoveController::State_CommonToIdle() {
    currentState_ = State::Idle;
    AllOff();
    movementModule_->Enemy = nullptr;
}

void CharacterCanMoveController::State_CommonToMove() {
    currentState_ = State::Move;
    animator_->SetBool(kMove, true);
    animator_->SetBool(kSpell, false);
    animator_->SetBool(kWaitToAttack, false);
    animator_->SetBool(kAttack, false);
    // Picks from the detection sphere, as an enemy still to be reached need not be within attack
    // range.
    movementModule_->Enemy = enemyDetection_->PickEnemy();
}

void CharacterCanMoveController::State_CommonToAttack() {
    currentState_ = State::Attack;
    // The attack is timed anew on each entry; the ways out of Attack set the animator speed back
    // to 1.
    RetimeAttack();
    animator_->SetBool(kMove, false);
    animator_->SetBool(kSpell, false);
    animator_->SetBool(kWaitToAttack, false);
    animator_->SetBool(kAttack, true);
    attackModule_->Enemy = enemyInAttackRangeDetection_->PickEnemy();
    // The unit stands while it strikes, so the walking target is dropped; State_AttackToMove picks
    // a new one.
    movementModule_->Enemy = nullptr;
}

void CharacterCanMoveController::State_AttackToIdle() {
    currentState_ = State::Idle;
    animator_->SetSpeed(1);
    // Move and Spell were lowered on entry to Attack, so they need no change here.
    animator_->SetBool(kAttack, false);
    StopWaitToAttack();
    attackModule_->Enemy = nullptr;
}

void CharacterCanMoveController::State_AttackToMove() {
    currentState_ = State::Move;
    animator_->SetSpeed(1);
    animator_->SetBool(kAttack, false);
    animator_->SetBool(kMove, true);
    StopWaitToAttack();
    // The enemy struck so far has died or gone out of range, so the next one is taken from the
    // detection sphere.
    movementModule_->Enemy = enemyDetection_->PickEnemy();
    attackModule_->Enemy = nullptr;
}

void CharacterCanMoveController::State_CommonToCastSpell() {
    currentState_ = State::CastSpell;
    animator_->SetSpeed(1);
    animator_->SetBool(kAttack, false);
    animator_->SetBool(kMove, false);
    animator_->SetBool(kSpell, true);
    // The pending wait for the next blow is stopped, so that it cannot act on the animator during
    // the cast.
    StopWaitToAttack();
}

void CharacterCanMoveController::CutSpell() {
    // Tells listeners that a cast was broken off. It tests the current state, so it must run
    // before that state is overwritten; a cast that ends normally does not come through here.
    if (currentState_ == State::CastSpell) OnCastSpellCut.Invoke();
}

void CharacterCanMoveController::State_AnyToStun() {
    CutSpell();
    currentState_ = State::Stun;
    animator_->SetSpeed(1);
    // The flags are lowered before the trigger is set, so no walk, attack or spell flag competes
    // with the stun.
    AllOff();
    animator_->SetTrigger(kStun);
    StopWaitToAttack();
    isStun_ = true;
}

void CharacterCanMoveController::State_StunToIdle() {
    currentState_ = State::Idle;
    AllOff();
    // The way out of the stun animation is a trigger of its own, which is why this differs from
    // State_CommonToIdle.
    animator_->SetTrigger(kStunToIdle);
    movementModule_->Enemy = nullptr;
}

// Order of preference after a cast or stun: strike an enemy in attack range, else walk to a
// detected one, else idle. This also catches up on enemies that came while the sensor handlers
// were ignoring them. The argument matters only for the idle case.
void CharacterCanMoveController::PickNextState(bool fromStun) {
    if (!enemyInAttackRangeDetection_->EnemiesInAttackRange().empty())
        State_CommonToAttack();
    else if (enemyDetection_->EnemiesInDectection().empty())
        fromStun ? State_StunToIdle() : State_CommonToIdle();
    else
        State_CommonToMove();
}

void CharacterCanMoveController::PlayCastSpellAnim() {
    // Death alone refuses a cast; one begun during a stun replaces the Stun state.
    if (currentState_ == State::Die) return;
    State_CommonToCastSpell();
}

void CharacterCanMoveController::StopCastSpellAnim() {
    // Only a running cast ends here: a stun or death since the cast began keeps its state.
    if (currentState_ != State::CastSpell) return;
    PickNextState(false);
}

void CharacterCanMoveController::Stun(float seconds) {
    if (currentState_ == State::Die) return;
    State_AnyToStun();
    // A new stun replaces the time left and does not add to it: a 3 s stun followed after 1 s by
    // one of 1 s ends 2 s after the first began.
    StopStunTimer();
    timerCountdownStun_ = StartRoutine(CountdownStunRt(seconds));
}

engine::Routine CharacterCanMoveController::CountdownStunRt(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The routine is about to end by itself, so its handle is dropped before anything can try to
    // stop it.
    timerCountdownStun_ = {};
    isStun_ = false;
    // A stun that came while stunned must not pull the animator back once this one ends.
    animator_->ResetTrigger(kStun);
    // The unit may have left Stun for a cast in the meantime, and that cast is then left to
    // finish.
    if (currentState_ == State::Stun) PickNextState(true);
}

// --- events ---

void CharacterCanMoveController::EnemyDetection_OnEnter(BaseCharacterController*) {
    // From other states nothing changes: a walking unit keeps its target, and a busy one looks
    // again when it is done.
    if (currentState_ == State::Idle) State_CommonToMove();
}

void CharacterCanMoveController::EnemyDetection_OnDieOrExit(BaseCharacterController* enemy) {
    // Losing an enemy other than the one walked to does not matter, and in other states the
    // walking target is not in use.
    if (currentState_ != State::Move || !(movementModule_->Enemy == enemy)) return;
    if (enemyDetection_->EnemiesInDectection().empty())
        State_CommonToIdle();
    else
        movementModule_->Enemy = enemyDetection_->PickEnemy();
}

void CharacterCanMoveController::AttackRange_OnEnter(BaseCharacterController*) {
    // From Idle, casting or stunned the enemy is noticed at the next transition.
    if (currentState_ == State::Move) State_CommonToAttack();
}

void CharacterCanMoveController::AttackRange_OnDieOrExit(BaseCharacterController* enemy) {
    // As with walking, only the loss of the enemy being struck calls for a choice. Another enemy
    // in range keeps the unit in Attack without restarting the animation; after that come walking
    // and idling.
    if (currentState_ != State::Attack || !(attackModule_->Enemy == enemy)) return;
    if (!enemyInAttackRangeDetection_->EnemiesInAttackRange().empty())
        attackModule_->Enemy = enemyInAttackRangeDetection_->PickEnemy();
    else if (!enemyDetection_->EnemiesInDectection().empty())
        State_AttackToMove();
    else
        State_AttackToIdle();
}

void CharacterCanMoveController::AnimationEvent_OnAttack() {
    // The clip can reach its blow after the target has gone; then there is neither a sound nor an
    // attack.
    if (currentState_ == State::Die || !attackModule_->Enemy) return;
    if (engine::AudioSource* source = audioAttack_.get()) source->Play();
    attackModule_->Attack();
}

void CharacterCanMoveController::AnimationEvent_OnAttackCompleted() {
    // The death animation has taken over by then, so the base must not plan another blow.
    if (currentState_ == State::Die) return;
    CharacterCanAttackController::AnimationEvent_OnAttackCompleted();
}

void CharacterCanMoveController::AnimationEvent_OnSpell() {
    // The cast skill takes effect at this moment of the clip, through whoever listens; the state
    // stays CastSpell until the clip completes or is cut.
    OnSpellCast.Invoke();
}

void CharacterCanMoveController::AnimationEvent_OnSpellCompleted() {
    StopCastSpellAnim();
}

bool CharacterCanMoveController::OnAnimationEvent(std::string_view functionName) {
    // The base class gets the name first, and the spell events are tried only if it declines.
    // False tells the caller that the name is unknown here too.
    if (CharacterCanAttackController::OnAnimationEvent(functionName)) return true;
    if (functionName == "AnimationEvent_OnSpell")
        AnimationEvent_OnSpell();
    else if (functionName == "AnimationEvent_OnSpellCompleted")
        AnimationEvent_OnSpellCompleted();
    else
        return false;
    return true;
}

void CharacterCanMoveController::Self_OnDied(engine::GameObject*) {
    // A second report of death must not restart the animation or schedule the destruction again.
    if (currentState_ == State::Die) return;
    // Has to come before the state becomes Die, or the cut would go unnoticed by the skill being
    // cast.
    CutSpell();
    StopWaitToAttack();
    StopStunTimer();
    currentState_ = State::Die;
    isStun_ = false;
    animator_->SetSpeed(1);
    AllOff();
    // A stun trigger that the animator has not used yet could otherwise pull the unit out of its
    // death animation.
    animator_->ResetTrigger(kStun);
    animator_->SetTrigger(kDie);
    attackModule_->Enemy = nullptr;
    movementModule_->Enemy = nullptr;
    // The object outlives the death by the length of its clip, so the animation can play out.
    // Handlers can still run in that time, which is why so many of them test for Die.
    engine::Destroy(gameObject(), clipDieLength_);
    if (CharacterType == Define::CharacterType::SummonUnit)
        if (GameManager* gm = gameManager_.get()) gm->RemoveAliveSummonee(this);
}

void CharacterCanMoveController::Self_OnHPChanged(engine::GameObject*, float change,
                                                  float current) {
    // The object's hash code, cut to 32 bits, is the identity by which observers tell whose HP
    // changed.
    SingletonObserver<DmgTaken>::Instance().Notify(
        DmgTaken(static_cast<int32_t>(gameObject()->GetHashCode()), change, current));
}

void CharacterCanMoveController::OnBattleStart(BattleMode battleMode, int32_t, bool) {
    // Upgrades go on first, so they are in place when the opening skill is cast. OnBattleEnd takes
    // them off again.
    ApplyPassiveWeaponUpgrades();
    CastOnStartActiveSkill();
    if (CharacterType == Define::CharacterType::Leader) ResetHPBar();
    SetLaneBorders(battleMode);
}

void CharacterCanMoveController::SetLaneBorders(BattleMode battleMode) {
    // Borders of the last battle are removed first, since the right one depends on the battle
    // mode.
    movementModule_->ClearMoveBorders();
    movementModule_->SetMoveBorders(
        {{MoveDirection::Left, kBorderLeft},
         {MoveDirection::Right,
          battleMode == BattleMode::Normal ? kBorderRightNormal : kBorderRightOther},
         {MoveDirection::Near, kBorderNear},
         {MoveDirection::Far, kBorderFar}});
}

void CharacterCanMoveController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    // A dead unit stays dead: it is already on its way out.
    if (currentState_ != State::Die) {
        // Cutting the spell and noting the stun both read the current state, so they come before
        // the change to Idle.
        CutSpell();
        StopWaitToAttack();
        bool stunned = currentState_ == State::Stun;
        StopStunTimer();
        isStun_ = false;
        animator_->SetSpeed(1);
        // A stunned unit needs the trigger that ends the stun animation, as its countdown has just
        // been stopped and will not do it.
        stunned ? State_StunToIdle() : State_CommonToIdle();
        attackModule_->Enemy = nullptr;
    }
    // From here on the cleanup covers dead units too, so effects, upgrades and sensed enemies do
    // not carry over into the next battle.
    ClearSkillEffects();
    RemovePassiveWeaponUpgrades();
    if (EnemyDetection* sensing = enemyDetection_.get()) sensing->ClearEnemies();
    if (EnemyInAttackRangeDetection* range = enemyInAttackRangeDetection_.get())
        range->ClearEnemies();
    // Summoned units last for one battle, while other types stay for the next.
    if (CharacterType == Define::CharacterType::SummonUnit) engine::Destroy(gameObject());
}

void CharacterCanMoveController::Teardown() {
    // The base part runs even for a unit that was never initialised; the rest has nothing to undo
    // in that case.
    BaseCharacterController::Teardown();
    if (!isInitialized_) return;
    // The game manager can outlive this unit, and its events hold handlers with a raw pointer to
    // it, so they must be removed.
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.RemoveAll(this);
        gm->OnBattleEnd.RemoveAll(this);
    }
    if (EnemyDetection* sensing = enemyDetection_.get()) {
        sensing->OnEnemyEnter.RemoveAll(this);
        sensing->OnEnemyDie.RemoveAll(this);
        sensing->OnEnemyExit.RemoveAll(this);
    }
    if (EnemyInAttackRangeDetection* range = enemyInAttackRangeDetection_.get()) {
        range->OnEnemyEnter.RemoveAll(this);
        range->OnEnemyDie.RemoveAll(this);
        range->OnEnemyExit.RemoveAll(this);
    }
    // The stats are shared, and another holder can keep them alive after the unit is gone, so its
    // handlers come off here too.
    if (statsModule_) {
        statsModule_->OnDied.RemoveAll(this);
        statsModule_->OnHPChanged.RemoveAll(this);
    }
}

}  // namespace ramparion
