/*
 * Sets up the castle as a unit that neither attacks nor moves: Init builds its stats, a trigger
 * box in front of it and its boosters, then subscribes to the battle manager. Monsters entering
 * the box are reported to the manager as dangerous, and taken off again when they die or leave.
 * The castle's death ends the battle as lost. Handlers are registered under `this`, the key
 * Teardown uses to remove them.
 */
#include "battle/controllers/CastleController.h"

#include "battle/EnemyDetection.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/SensorLayers.h"
#include "engine/physics/BoxCollider.h"

namespace ramparion {

void CastleController::Init(const GameData::Character& record) {
    BaseCharacterController::Init(record.Id, Define::CharacterType::Castle,
                                  Define::Elemental::None);
    engine::GameObject& self = *gameObject();
    SetStatsModule(std::make_shared<ramparion::StatsModule>(&self, record));
    statsModule_->OnDied.Add([this](engine::GameObject* go) { Self_OnDied(go); }, this);

    engine::GameObject* zone = engine::GameObject::Create("EnemyDetectionColliderForCastle");
    zone->SetLayer(SensorLayers::kUnitSensor);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    zone->transform().SetParent(&self.transform(), false);
    zone->transform().SetLocalPosition(kDangerZoneCenter);
    box->SetSize(kDangerZoneSize);
    box->SetIsTrigger(true);
    // Undoes the castle's own scale, read from x alone and so taken as uniform, to keep the box's
    // size in world units: at scale 2 the child gets 0.5. A zero scale falls back to 1 instead of
    // dividing by zero. The zone's offset is not corrected and still grows with the castle.
    float scale = self.transform().lossyScale().x;
    float s = scale != 0 ? 1 / scale : 1;
    zone->transform().SetLocalScale({s, s, s});
    dangerZoneDetection_ = zone->AddComponent<EnemyDetection>();
    dangerZoneDetection_->EnemyLayers = {kMonsterLayer};

    if (GameAccessVariable::HasInstance())
        gameManager_ = GameAccessVariable::Instance().GameManager;
    dangerZoneDetection_->OnEnemyEnter.Add(
        [this](BaseCharacterController* e) {
            if (GameManager* gm = gameManager_.get()) gm->AddDangerousMonster(e);
        },
        this);
    // Death and exit share this handler, so a monster killed inside the zone is taken off the
    // dangerous list too.
    auto leave = [this](BaseCharacterController* e) {
        if (GameManager* gm = gameManager_.get()) gm->RemoveDangerousMonster(e);
    };
    dangerZoneDetection_->OnEnemyDie.Add(leave, this);
    dangerZoneDetection_->OnEnemyExit.Add(leave, this);

    // No skill module: the castle's passive boosts come from the registry alone.
    SetPassiveAttributeBooster(
        std::make_unique<ramparion::PassiveAttributeBooster>(*statsModule_, nullptr));
    SetEffectAttributeBooster(std::make_unique<ramparion::EffectAttributeBooster>(*statsModule_));
    SetSkillEffectManager(
        std::make_unique<ramparion::SkillEffectManager>(effectAttributeBooster_.get(), nullptr));

    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.Add([this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
                              this);
        gm->OnBattleEnd.Add([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                   bool r) { OnBattleEnd(s, m, l, r); },
                            this);
    }
    isInitialized_ = true;
}

void CastleController::Update() {
    // Castle effects expire on battle time whatever the battle's state.
    if (isInitialized_ && skillEffectManager_) skillEffectManager_->ManageEffects();
}

void CastleController::OnBattleStart(BattleMode, int32_t, bool) {
    statsModule_->ResetHP();
}

void CastleController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    // Effects are cleared before the HP reset, so the refill does not count boosts that end with
    // the battle.
    ClearSkillEffects();
    if (EnemyDetection* zone = dangerZoneDetection_.get()) zone->ClearEnemies();
    statsModule_->ResetHP();
}

void CastleController::Self_OnDied(engine::GameObject*) {
    if (GameManager* gm = gameManager_.get())
        gm->ExitBattle(Define::BattleEndStatus::Lose).Forget();
}

void CastleController::Teardown() {
    BaseCharacterController::Teardown();
    // The handlers below are added in Init, so a castle that was never initialised needs only the
    // base part.
    if (!isInitialized_) return;
    if (EnemyDetection* zone = dangerZoneDetection_.get()) {
        zone->OnEnemyEnter.RemoveAll(this);
        zone->OnEnemyDie.RemoveAll(this);
        zone->OnEnemyExit.RemoveAll(this);
    }
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.RemoveAll(this);
        gm->OnBattleEnd.RemoveAll(this);
    }
    // The stats module is held by a shared pointer and may outlive the castle, while its handler
    // captures `this`.
    if (statsModule_) statsModule_->OnDied.RemoveAll(this);
}

}  // namespace ramparion
