#pragma once
// Builders of the monster templates, one per MonsterSO row under the row's address, and the
// animator controller all monsters share.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class MonsterSO;

class MonsterPrefabs {
  public:
    static constexpr float kAttackClipLength = 1.0f;
    // The blow lands a little after the swing starts.
    static constexpr float kAttackHitTime = 0.4f;
    static constexpr float kDieClipLength = 1.0f;

    // One builder per row under its PrfAddress.
    static void Register(engine::AssetRegistry& registry, const MonsterSO& table);

    // The template of the row of `monsterId`: the body on the monster layer (the colony wall on
    // its own layer) drawn as a shape, animator, hit point, fire point and arrow for shooters,
    // and the controller, not yet initialised. Throws the table's error for an unknown id.
    static engine::GameObject* BuildMonster(int32_t monsterId, engine::GameObject* parent);

    // States Idle, Move, Attack, WaitToAttack, Stun and Die over the bools "Move", "Attack",
    // "WaitToAttack" and the triggers "Stun" and "Die"; the attack clip calls the controller at
    // its hit and at its end.
    static engine::AnimatorControllerPtr MonsterAnimatorController();
};

}  // namespace ramparion
