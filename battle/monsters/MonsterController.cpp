/*
 * Runs a state machine that is moved by events: the sensor spheres report arrivals, exits and
 * deaths, the stats module reports damage and death, and the effect manager reports effects that
 * come and go. Update only carries out the current state, by stepping the movement or turning to
 * the target, and then measures the velocity. Die is final, as the transitions return at once when
 * it is set. Init has to run first, because it creates the modules and sensors that the handlers
 * use without checking.
 */
#include "battle/monsters/MonsterController.h"

#include <array>

#include "battle/CharacterControllerHelper.h"
#include "battle/EnemyDetection.h"
#include "battle/EnemyInAttackRangeDetectionForMonster.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/SensorLayers.h"
#include "battle/attack/MeleeAttackModule.h"
#include "battle/attack/SingleEnemyAimedBulletAttackModule.h"
#include "battle/controllers/CastleController.h"
#include "battle/skills/EffectAttributeBoost.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "framework/DmgTaken.h"
#include "framework/EffectAddRemove.h"
#include "framework/SingletonObserver.h"

namespace ramparion {

namespace {

// MonsterPrefabs.cpp declares the monster layer with the same number, so the two have to change
// together. The other three are what the sensors filter for.
constexpr int32_t kMonsterLayer = 6;
constexpr int32_t kCastleLayer = 8;
constexpr int32_t kLeaderLayer = 9;
constexpr int32_t kSummonUnitLayer = 10;

// These must match the parameter names in MonsterPrefabs::MonsterAnimatorController. Move and
// Attack are bools there, Die and Stun are triggers, hence the different setter calls below.
constexpr const char* kMove = "Move";
constexpr const char* kAttack = "Attack";
constexpr const char* kDie = "Die";
constexpr const char* kStun = "Stun";

// Damage and effect notices carry this number instead of a pointer to the monster.
int32_t HashOf(const engine::GameObject* go) {
    return static_cast<int32_t>(go->GetHashCode());
}

}  // namespace

MonsterController::~MonsterController() = default;

// Init picks the attack module by this list and MonsterPrefabs picks the fire point and bullet by
// it, so a shooter gets both or neither. Id 7 shoots, id 8 fights in melee.
bool MonsterController::IsShootingMonster(int32_t monsterId) {
    static constexpr std::array<int32_t, 7> kShooters{3, 4, 7, 11, 12, 13, 17};
    for (int32_t id : kShooters)
        if (id == monsterId) return true;
    return false;
}

BaseAttackModule* MonsterController::AttackModule() const {
    return attackModule_.get();
}

// The order of the steps matters: the stats exist before the movement speed and sensor radii are
// read from them, and isInitialized_ is set last, so that Update does nothing on a monster whose
// setup did not finish.
void MonsterController::Init(int32_t characterId, int32_t level) {
    BaseCharacterController::Init(characterId, Define::CharacterType::Monster,
                                  Define::Elemental::None);
    engine::GameObject& self = *gameObject();
    self.SetLayer(kMonsterLayer);
    const MonsterSO::Row& row = DatabaseConfigManager::Instance().MonsterSO.GetById(characterId);
    CharacterControllerHelper::InitSelfCollider(
        self, row.SelfColliderRadius, row.SelfColliderHeight, row.SelfColliderOffsetHeight);

    currentState_ = State::Move;
    // Has to come before IsBoss is asked, which reads the quality from here and would see None
    // until now.
    MonsterData = GameData::Monster(characterId, level);
    SetStatsModule(std::make_shared<ramparion::StatsModule>(&self, MonsterData));

    movementModule_ = std::make_unique<ramparion::MovementModule>(&self);
    if (animator_) animator_->SetBool(kMove, true);
    movementModule_->MoveSpeed = statsModule_->MoveSpeed();
    movementModule_->SetMoveToCastle();

    if (IsShootingMonster(characterId))
        attackModule_ = std::make_unique<SingleEnemyAimedBulletAttackModule>(&self);
    else
        attackModule_ = std::make_unique<MeleeAttackModule>(&self);

    // The second argument marks the handler's owner; Teardown removes these handlers by it.
    statsModule_->OnDied.Add([this](engine::GameObject* go) { Self_OnDied(go); }, this);
    statsModule_->OnHPChanged.Add([this](engine::GameObject* go, float change,
                                         float current) { Self_OnHPChanged(go, change, current); },
                                  this);

    bool boss = IsBoss();
    float atkRange = statsModule_->ATKRange();
    // The sensing sphere reaches further than the attack range, so a defender is noticed before it
    // can be struck. A range of 4 gives the minimum of 10, a range of 5 gives 2 * 5 = 10, and a
    // range of 8 gives 16.
    float sensing = atkRange < 5 ? kMinSensingRadius : 2 * atkRange;
    engine::GameObject* sensingGo = CharacterControllerHelper::InstantiateObjectWithSphereCollider(
        "EnemyDetectionCollider", self, sensing);
    sensingGo->SetLayer(SensorLayers::kMonsterSensor);
    enemyDetection_ = sensingGo->AddComponent<EnemyDetection>();
    // A normal monster does not look for the castle here, since marching on it is already the
    // fallback when nobody is sensed. A boss filters for the castle alone in both spheres, so
    // defenders do not draw it away.
    enemyDetection_->EnemyLayers = boss ? std::vector<int32_t>{kCastleLayer}
                                        : std::vector<int32_t>{kLeaderLayer, kSummonUnitLayer};
    enemyDetection_->OnEnemyEnter.Add(
        [this](BaseCharacterController* e) { EnemyDetection_OnEnter(e); }, this);
    enemyDetection_->OnEnemyDie.Add(
        [this](BaseCharacterController* e) { EnemyDetection_OnDieOrExit(e); }, this);
    enemyDetection_->OnEnemyExit.Add(
        [this](BaseCharacterController* e) { EnemyDetection_OnDieOrExit(e); }, this);

    engine::GameObject* rangeGo = CharacterControllerHelper::InstantiateObjectWithSphereCollider(
        "AttackRangeCollider", self, atkRange);
    rangeGo->SetLayer(SensorLayers::kMonsterSensor);
    enemyInAttackRangeDetection_ = rangeGo->AddComponent<EnemyInAttackRangeDetectionForMonster>();
    enemyInAttackRangeDetection_->EnemyLayers =
        boss ? std::vector<int32_t>{kCastleLayer}
             : std::vector<int32_t>{kLeaderLayer, kSummonUnitLayer, kCastleLayer};
    auto* range = enemyInAttackRangeDetection_.get();
    // The castle has its own events because a monster that prefers it ignores defenders coming
    // into range but must still stop for the castle.
    range->OnCastleEnter.Add([this](BaseCharacterController* c) { AttackRange_OnCastleEnter(c); },
                             this);
    range->OnCastleExit.Add([this](BaseCharacterController* c) { AttackRange_OnCastleExit(c); },
                            this);
    range->OnEnemyEnter.Add([this](BaseCharacterController* e) { AttackRange_OnEnter(e); }, this);
    range->OnEnemyDie.Add([this](BaseCharacterController* e) { AttackRange_OnDieOrExit(e); }, this);
    range->OnEnemyExit.Add([this](BaseCharacterController* e) { AttackRange_OnDieOrExit(e); },
                           this);

    InitAttackClip();
    // Self_OnDied delays the removal by this length so that the clip can play out, one second with
    // the shared controller's die clip.
    clipDieLength_ = CharacterControllerHelper::GetClipDieLength(*animator_);

    // Bosses get no effect manager, so neither skill effects nor side effects reach them.
    if (!boss) {
        SetEffectAttributeBooster(
            std::make_unique<ramparion::EffectAttributeBooster>(*statsModule_));
        // The manager is handed a bare pointer to the booster, so the booster has to be set before
        // this line.
        SetSkillEffectManager(std::make_unique<ramparion::SkillEffectManager>(
            effectAttributeBooster_.get(), nullptr));
        skillEffectManager_->OnSkillEffectAdded.Add(
            [this](const BaseSkillEffectPtr& e) { OnSkillEffectChanged(e, true); }, this);
        skillEffectManager_->OnSkillEffectRemoved.Add(
            [this](const BaseSkillEffectPtr& e) { OnSkillEffectChanged(e, false); }, this);
    }

    RegisterHPBar();

    if (GameAccessVariable::HasInstance())
        gameManager_ = GameAccessVariable::Instance().GameManager;
    if (GameManager* gm = gameManager_.get())
        gm->OnBattleEnd.Add([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                   bool r) { OnBattleEnd(s, m, l, r); },
                            this);

    int32_t r = engine::Random::Default().Range(0, 100);
    // With a chance of 50, a draw of 49 prefers the castle and a draw of 50 does not.
    CastlePerferred = r < PreferCastleToEnemiesChance;
    isInitialized_ = true;
}

// Needs the stats module, because the HP at this moment becomes the bar's maximum.
void MonsterController::RegisterHPBar() {
    if (!GameAccessVariable::HasInstance()) return;
    GameAccessVariable& access = GameAccessVariable::Instance();
    float hp = statsModule_->HP();
    if (IsBoss()) {
        IHomeUI* home = access.HomeUI.get();
        IBossHPBar* bar = home ? home->bossHPBar() : nullptr;
        if (!bar) return;
        // Every boss of the wave adds to the one shared bar.
        bar->gameObject()->SetActive(true);
        // Two bosses of 500 and 700 HP raise both the maximum and the value by 1200 in total.
        bar->AddMaxValue(hp);
        bar->AddValue(hp);
    } else {
        if (IHPBarManager* bars = access.HPBarManager.get())
            bars->AddObject(gameObject(), hp, Define::CharacterType::Monster);
        // Bosses take no effects, so only normal monsters get a row of status icons.
        if (IEffectOnSelfUIManager* icons = access.EffectOnSelfUIManager.get())
            icons->AddObject(gameObject(), Define::CharacterType::Monster);
    }
}

void MonsterController::Update() {
    if (!isInitialized_) return;
    // Stun and Die match neither branch, so a stunned or dying monster neither turns nor walks.
    if (currentState_ == State::Attack)
        attackModule_->FaceTarget();
    else if (currentState_ == State::Move)
        movementModule_->MoveStep();

    // A dead monster's effects stay frozen: their expiry could otherwise revive it.
    GameManager* gm = gameManager_.get();
    // Bosses have no manager, and effects also stand still while the battle is in a state other
    // than GoingOn.
    if (skillEffectManager_ && currentState_ != State::Die && gm &&
        gm->BattleState() == BattleState::GoingOn)
        skillEffectManager_->ManageEffects();

    engine::Vector3 position = transform().position();
    float dt = engine::Application::Current().time().deltaTime();
    // A previous position at the origin counts as not yet recorded. Otherwise the first frame
    // would take the way from the origin to the spawn point for speed: 20 units in 0.02 seconds
    // would read as 1000 per second. A frame with no elapsed time keeps the last velocity, which
    // avoids a division by zero.
    if (prevPosition_.sqrMagnitude() < 1e-10f)
        velocity_ = engine::Vector3::zero();
    else if (dt > 0)
        velocity_ = (position - prevPosition_) / dt;
    prevPosition_ = position;
}

// The sensor is asked to pick only when its list has somebody in it; an empty list means the
// castle.
void MonsterController::SetMoveToCastleOrNextEnemy() {
    if (CastlePerferred || enemyDetection_->EnemiesInDectection().empty()) {
        movementModule_->Enemy = nullptr;
        movementModule_->SetMoveToCastle();
    } else {
        movementModule_->Enemy = enemyDetection_->PickEnemy();
    }
}

// Entered when a stun ends with nobody in attack range and when a knockback begins. Since the
// state before may vary, all three bools are written, not just the one that changes.
void MonsterController::State_CommonToMove() {
    if (currentState_ == State::Die) return;
    currentState_ = State::Move;
    animator_->SetBool(kMove, true);
    animator_->SetBool(kWaitToAttack, false);
    animator_->SetBool(kAttack, false);
    SetMoveToCastleOrNextEnemy();
}

// Expects a target in attack range, as the new one is picked from that sensor. The enter handlers
// call it on an arrival, and State_StunCompleted checks the list first.
void MonsterController::State_CommonToAttack() {
    if (currentState_ == State::Die) return;
    currentState_ = State::Attack;
    RetimeAttack();
    animator_->SetBool(kMove, false);
    animator_->SetBool(kWaitToAttack, false);
    animator_->SetBool(kAttack, true);
    attackModule_->Enemy = enemyInAttackRangeDetection_->PickEnemy();
    // The walking target can be dropped, because SetMoveToCastleOrNextEnemy chooses afresh when
    // the monster walks again.
    movementModule_->Enemy = nullptr;
}

void MonsterController::State_AttackToMove() {
    if (currentState_ == State::Die) return;
    currentState_ = State::Move;
    // Back to normal speed, so that a rate set for the attack does not carry over to the walk.
    animator_->SetSpeed(1);
    animator_->SetBool(kAttack, false);
    animator_->SetBool(kMove, true);
    StopWaitToAttack();
    SetMoveToCastleOrNextEnemy();
    attackModule_->Enemy = nullptr;
}

void MonsterController::State_AnyToStun() {
    if (currentState_ == State::Die) return;
    currentState_ = State::Stun;
    animator_->SetSpeed(1);
    // The bools must be cleared along with the trigger: the animator leaves its Stun state as soon
    // as Move or Attack is true, which is also how State_StunCompleted ends it.
    animator_->SetBool(kMove, false);
    animator_->SetBool(kAttack, false);
    animator_->SetBool(kWaitToAttack, false);
    animator_->SetTrigger(kStun);
    StopWaitToAttack();
    isStun_ = true;
}

void MonsterController::State_StunCompleted() {
    if (currentState_ == State::Die) return;
    // A second stun that came while stunned must not pull the animator back once this one ends.
    animator_->ResetTrigger(kStun);
    // Arrivals during the stun were ignored by the enter handlers, which act only in Move, so the
    // next state is decided from the list the sensor holds now.
    if (!enemyInAttackRangeDetection_->EnemiesInAttackRange().empty())
        State_CommonToAttack();
    else
        State_CommonToMove();
    isStun_ = false;
}

void MonsterController::Self_OnDied(engine::GameObject*) {
    // A repeated death notice must not start the clip again or schedule a second removal.
    if (currentState_ == State::Die) return;
    StopWaitToAttack();
    // Nothing of a dead monster keeps ticking; only its removal is still due.
    StopAllRoutines();
    currentState_ = State::Die;
    isStun_ = false;
    if (animator_) {
        animator_->SetSpeed(1);
        animator_->SetBool(kMove, false);
        animator_->SetBool(kWaitToAttack, false);
        animator_->SetBool(kAttack, false);
        animator_->ResetTrigger(kStun);
        animator_->SetTrigger(kDie);
    }
    attackModule_->Enemy = nullptr;
    movementModule_->Enemy = nullptr;
    engine::Destroy(gameObject(), clipDieLength_);
}

// A loss counts as a positive change, so a hit of 30 adds -30 to the shared bar. The bar holds the
// sum of the bosses, which is why it gets the change and not the current HP.
void MonsterController::Self_OnHPChanged(engine::GameObject*, float change, float current) {
    if (IsBoss()) {
        if (!GameAccessVariable::HasInstance()) return;
        IHomeUI* home = GameAccessVariable::Instance().HomeUI.get();
        if (IBossHPBar* bar = home ? home->bossHPBar() : nullptr) bar->AddValue(-change);
        return;
    }
    SingletonObserver<DmgTaken>::Instance().Notify(DmgTaken(HashOf(gameObject()), change, current));
}

void MonsterController::PublishEffect(const std::string& effectName, bool added) const {
    SingletonObserver<EffectAddRemove>::Instance().Notify(
        EffectAddRemove(HashOf(gameObject()), effectName,
                        added ? EffectAddRemove::EStatus::Add : EffectAddRemove::EStatus::Remove));
}

// Handles both the start and the end of an effect. It reads the speeds again from the stats module
// instead of computing them, so the boost must already be applied or withdrawn there when this is
// called.
void MonsterController::OnSkillEffectChanged(const BaseSkillEffectPtr& effect, bool added) {
    auto* boostEffect = dynamic_cast<EffectAttributeBoost*>(effect.get());
    if (!boostEffect || !boostEffect->TheBoost || currentState_ == State::Die) return;
    const std::string& attribute = boostEffect->TheBoost->Attribute;
    if (attribute == "ATKSpeed") {
        RetimeAttack();
    } else if (attribute == "Stun" || attribute == "Freeze") {
        PublishEffect(attribute, added);
        if (added)
            State_AnyToStun();
        else
            State_StunCompleted();
    } else if (attribute == "Slow") {
        movementModule_->MoveSpeed = statsModule_->MoveSpeed();
        PublishEffect(attribute, added);
    } else if (attribute == "Knockback" || attribute == "Recede") {
        // Only the Move state steps the position, so a knockback has to break off an attack to
        // have an effect. Its end only refreshes the speed.
        if (added) State_CommonToMove();
        movementModule_->MoveSpeed = statsModule_->MoveSpeed();
    }
}

// The first defender sensed is kept as the target; later arrivals do not replace it.
void MonsterController::EnemyDetection_OnEnter(BaseCharacterController* enemy) {
    if (CastlePerferred || currentState_ != State::Move || movementModule_->Enemy) return;
    movementModule_->Enemy = enemy;
}

// Only the loss of the defender being walked to matters. The others merely leave the sensor's
// list.
void MonsterController::EnemyDetection_OnDieOrExit(BaseCharacterController* enemy) {
    if (CastlePerferred || currentState_ != State::Move || !(movementModule_->Enemy == enemy))
        return;
    movementModule_->Enemy = nullptr;
    if (enemyDetection_->EnemiesInDectection().empty())
        movementModule_->SetMoveToCastle();
    else
        movementModule_->Enemy = enemyDetection_->PickEnemy();
}

// Arrivals during an attack do not change the target; they wait in the sensor's list until the
// current one is gone.
void MonsterController::AttackRange_OnEnter(BaseCharacterController*) {
    if (!CastlePerferred && currentState_ == State::Move) State_CommonToAttack();
}

void MonsterController::AttackRange_OnDieOrExit(BaseCharacterController* enemy) {
    // Every monster whose target goes looks for the next one, the castle-preferring ones too:
    // a stun's end can have set them on a defender.
    if (currentState_ != State::Attack || !(attackModule_->Enemy == enemy)) return;
    if (!enemyInAttackRangeDetection_->EnemiesInAttackRange().empty()) {
        attackModule_->Enemy = enemyInAttackRangeDetection_->PickEnemy();
    } else if (!enemyDetection_->EnemiesInDectection().empty() ||
               !enemyInAttackRangeDetection_->CastleInAttackRange()) {
        State_AttackToMove();
    } else if (GameAccessVariable::HasInstance()) {
        // Reached when the attack range list is empty, no defender is sensed and the castle is in
        // range: the monster stays where it is and goes on striking.
        attackModule_->Enemy = GameAccessVariable::Instance().CastleController.get();
    }
}

// Unlike AttackRange_OnEnter this does not ask for CastlePerferred, since the castle is a goal for
// both kinds of monster.
void MonsterController::AttackRange_OnCastleEnter(BaseCharacterController*) {
    if (currentState_ == State::Move) State_CommonToAttack();
}

void MonsterController::AttackRange_OnCastleExit(BaseCharacterController*) {
    if (currentState_ == State::Attack) State_AttackToMove();
}

// Called by the attack clip's hit event, 0.4 seconds into the clip at normal speed.
void MonsterController::AnimationEvent_OnAttack() {
    // A monster on its way out at the battle's end strikes no more.
    if (currentState_ == State::Die || gameObject()->IsDestroyPending()) return;
    attackModule_->Attack();
}

void MonsterController::AnimationEvent_OnAttackCompleted() {
    if (currentState_ == State::Die) return;
    CharacterCanAttackController::AnimationEvent_OnAttackCompleted();
}

// This does not pass through Die, so no clip is played. The state stays as it was, which is why
// AnimationEvent_OnAttack also checks for a pending destroy.
void MonsterController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    engine::Destroy(gameObject());
}

void MonsterController::Teardown() {
    BaseCharacterController::Teardown();
    if (!isInitialized_) return;
    // The handlers capture this, so one left behind in a game manager that outlives the monster
    // would be called on a destroyed object.
    if (GameManager* gm = gameManager_.get()) gm->OnBattleEnd.RemoveAll(this);
    if (statsModule_) {
        statsModule_->OnDied.RemoveAll(this);
        statsModule_->OnHPChanged.RemoveAll(this);
    }
    // The cast gives null for a melee monster, which has no bullets to clear away.
    if (auto* shooter = dynamic_cast<SingleEnemyAimedBulletAttackModule*>(attackModule_.get()))
        shooter->DestroyBulletOP();
}

}  // namespace ramparion
