#pragma once
// Shared core of the enemy detectors: a trigger sphere's list of live enemies on the listed
// layers, in order of entering, kept free of the dead, with a random pick.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace ramparion {

class BaseCharacterController;

class BaseEnemyDetection : public engine::Component, public engine::ITriggerHandler {
  public:
    std::vector<int32_t> EnemyLayers;

    engine::Event<BaseCharacterController*> OnEnemyEnter;
    engine::Event<BaseCharacterController*> OnEnemyExit;
    engine::Event<BaseCharacterController*> OnEnemyDie;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // None for an empty list, without drawing; else a uniform random entry.
    virtual BaseCharacterController* PickEnemy();

  protected:
    void OnDestroy() override;

    bool Listens(int32_t layer) const;
    // Entries of units destroyed without leaving are dropped before anyone reads the list;
    // nothing to do while nothing was destroyed since the last time.
    void Prune();
    void Enter(BaseCharacterController& enemy);
    bool Exit(BaseCharacterController& enemy);
    void Watch(BaseCharacterController& enemy);
    void Unwatch(BaseCharacterController& enemy);
    void OnWatchedDied(BaseCharacterController* enemy);
    BaseCharacterController* PickRandom();

    std::vector<engine::Ref<BaseCharacterController>> enemies_;

  private:
    // Every unit whose death this detector hears, listed or cleared.
    std::vector<engine::Ref<BaseCharacterController>> watched_;
    // The world's destroy count at the last prune.
    uint64_t prunedAt_ = ~0ull;
};

}  // namespace ramparion
