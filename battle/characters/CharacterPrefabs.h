#pragma once
// Builders of the player's unit templates, one per CharacterSO row under its address: heroes and
// towers that shoot or only cast, the castle archer and its twin without the arrow sound, leaders
// and summoned units that walk; the castle models come with them. Also the animator controllers.
#include <cstdint>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class CharacterSO;
class CastleSO;

class CharacterPrefabs {
  public:
    static constexpr int32_t kLeaderLayer = 9;
    static constexpr int32_t kSummonUnitLayer = 10;
    static constexpr float kAttackClipLength = 1.0f;
    // The blow lands, or the arrow leaves, a little after the swing starts.
    static constexpr float kAttackHitTime = 0.4f;
    static constexpr float kSpellClipLength = 1.0f;
    static constexpr float kSpellReleaseTime = 0.5f;
    static constexpr float kDieClipLength = 1.0f;
    static constexpr const char* kMuteArrowSuffix = " (mute arrow sfx).prefab";

    // Every character row with a template, and the castle models of the castle table.
    static void Register(engine::AssetRegistry& registry, const CharacterSO& characters,
                         const CastleSO& castles);

    // The archer's address with its arrow sound muted: "X.prefab" -> "X (mute arrow sfx).prefab".
    static std::string MuteArrowAddress(const std::string& address);

    // Templates with their controller added, not yet initialised. Throw the table's error for an
    // id without a row.
    static engine::GameObject* BuildStationary(int32_t characterId, engine::GameObject* parent);
    static engine::GameObject* BuildCastleArcher(bool muteArrowSfx, engine::GameObject* parent);
    static engine::GameObject* BuildMoving(int32_t characterId, engine::GameObject* parent);

    // Idle, Attack and WaitToAttack over the bools "Attack" and "WaitToAttack".
    static engine::AnimatorControllerPtr StationaryAnimatorController();
    // Idle, Move, Attack, WaitToAttack, Spell, Stun and Die over the bools "Move", "Attack",
    // "WaitToAttack", "Spell" and the triggers "Die", "Stun", "StunToIdle". The cast clip ends
    // the cast at its end unless `castEndsWithClip` is false: then the skill ends it.
    static engine::AnimatorControllerPtr MovingAnimatorController(bool castEndsWithClip = true);
};

}  // namespace ramparion
