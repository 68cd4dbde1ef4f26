/*
 * Covers a point skill from the decision to cast to the set-up of the object it spawns. CanCastNow
 * judges whether a cast is worth it, and GetPositionForCastSkill searches for a point and returns
 * it without storing it; the cast uses the point held in TargetPosition. SpawnAreaObject then
 * loads the asset and hands the finished object to a callback, where a derived skill calls
 * InitSpawned to pass the caster's values to the object's controller.
 */
#include "battle/skills/areas/BaseTargetSelectSkill.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/areas/BaseTargetSelectController.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

using AST = Define::SkillActivateSubType;

// A missing key throws here instead of giving a default, so skills that come this way need the
// meta in their row.
float RequiredMeta(const SkillMetas& metas, const std::string& key) {
    return SkillHelper::ToFloatWoCulture(metas.at(key));
}

}  // namespace

BaseTargetSelectSkill::BaseTargetSelectSkill(BaseCharacterController* owner,
                                             Define::CharacterSkill skillId)
    : BaseSkillController(owner, skillId) {}

BaseTargetSelectSkill::~BaseTargetSelectSkill() = default;

const std::vector<engine::Ref<BaseCharacterController>>&
BaseTargetSelectSkill::EnemiesInAttackRange() const {
    // An owner of another type still needs something to return by reference, so one shared empty
    // list serves them all.
    static const std::vector<engine::Ref<BaseCharacterController>> none;
    auto* stationary = dynamic_cast<CharacterNotMoveController*>(Owner.get());
    return stationary ? stationary->EnemiesInAttackRange() : none;
}

bool BaseTargetSelectSkill::CanCastNow() {
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    if (MonsterSpawner* spawner = gm ? gm->MonsterSpawner() : nullptr)
        if (spawner->BossMonsterExists()) return true;
    // The upper bound is excluded, and the number is drawn afresh at each call. Three monsters in
    // range pass on a draw of 1, 2 or 3 and fail on 4 or 5; five or more always pass, and none
    // never does.
    int32_t wanted = engine::Random::Default().Range(1, 6);
    return static_cast<int32_t>(EnemiesInAttackRange().size()) >= wanted;
}

engine::Vector3 BaseTargetSelectSkill::GetPositionForCastSkill() {
    switch (ActivateSubType) {
        case AST::Line:
            return GetPositionForLineType();
        case AST::Circle:
            return GetPositionForCircleType();
        default:
            return engine::Vector3::zero();
    }
}

engine::Vector3 BaseTargetSelectSkill::GetPositionForCircleType() {
    const float radius = RequiredMeta(FetchSkillMetas(), "AoERadius");
    const auto& enemies = EnemiesInAttackRange();
    // Only the first ten monsters in range are tried as centres, which limits the number of area
    // searches per cast.
    const size_t candidates = std::min(enemies.size(), static_cast<size_t>(kSearchCount));
    engine::Vector3 best = engine::Vector3::zero();
    size_t bestCount = 0;
    for (size_t i = 0; i < candidates; ++i) {
        BaseCharacterController* candidate = enemies[i].get();
        if (!candidate) continue;
        engine::Vector3 p = candidate->transform().position();
        size_t n = SkillHelper::FindAoEEnemies(p, radius, kSearchCount, nullptr).size();
        // The strict comparison keeps the earlier candidate on a tie.
        if (n > bestCount) {
            best = p;
            bestCount = n;
        }
        // Ten is also the limit given to the search, so no later candidate could score higher.
        if (n == static_cast<size_t>(kSearchCount)) return p;
    }
    return best;
}

engine::Vector3 BaseTargetSelectSkill::GetPositionForLineType() {
    const float width = RequiredMeta(FetchSkillMetas(), "AoERadius");
    // A band that never advances would search for ever.
    if (!(width > 0)) return engine::Vector3::zero();
    engine::Random& random = engine::Random::Default();
    // Both ends are drawn at random, so the bands shift a little from one search to the next.
    float start = random.Range(kBandStartMin, kBandStartMax);
    const float end = random.Range(kBandEndMin, kBandEndMax);
    const auto& enemies = EnemiesInAttackRange();
    engine::Vector3 best = engine::Vector3::zero();
    int32_t bestCount = 0;
    // Bands lie side by side, each one width further along x. With width 2, start 8.5 and end 16
    // they begin at 8.5, 10.5, 12.5 and 14.5, and the last reaches past the end to 16.5. If the
    // second holds the most monsters, the result is x 11.5, z 58.
    while (start < end) {
        int32_t n = NumEnemiesInRectangle(enemies, {start, kBandNearZ}, {start + width, kBandFarZ},
                                          kSearchCount);
        engine::Vector3 centre{start + width / 2, 0, kBandFarZ};
        if (n > bestCount) {
            bestCount = n;
            best = centre;
        }
        if (n == kSearchCount) return centre;
        start += width;
    }
    return best;
}

int32_t BaseTargetSelectSkill::NumEnemiesInRectangle(
    const std::vector<engine::Ref<BaseCharacterController>>& enemies, engine::Vector2 a,
    engine::Vector2 b, int32_t maxCount) {
    int32_t count = 0;
    for (const engine::Ref<BaseCharacterController>& ref : enemies) {
        BaseCharacterController* enemy = ref.get();
        if (!enemy) continue;
        engine::Vector3 p = enemy->transform().position();
        // The corners are Vector2, so their y is compared with the world's z. They are not sorted
        // here: a has to be the lower corner in both directions. A monster exactly on the edge
        // between two bands counts in both.
        if (p.x < a.x || p.x > b.x || p.z < a.y || p.z > b.y) continue;
        if (++count >= maxCount) break;
    }
    return count;
}

void BaseTargetSelectSkill::SpawnAreaObject(engine::Vector3 position, engine::Quaternion rotation,
                                            std::function<void(const SpawnHandle&)> ready) {
    const std::string& address = DatabaseConfigManager::Instance()
                                     .CharacterSkillSO.GetById(static_cast<int32_t>(SkillId))
                                     .PrfAddress;
    SpawnHandle handle = engine::AssetRegistry::Current().InstantiateAsync(address);
    // The skill holds the only lasting reference to this token, so it expires with the skill. It
    // has to be checked before `ready` runs, because the callback passed by SpawnEffect calls back
    // into the skill through a plain `this`.
    std::weak_ptr<int> alive = alive_;
    engine::Ref<BaseCharacterController> caster = Owner;
    handle.Completed(
        [alive, caster, position, rotation, ready = std::move(ready)](const SpawnHandle& done) {
            engine::GameObject* go = done.Get();
            // Without an object there is nothing to place or hand on, and `ready` is not called.
            if (!go) return;
            if (alive.expired() || !caster) {
                done.Release();
                return;
            }
            // Placed before `ready` runs, so the set-up already finds the object at its position
            // and rotation.
            go->transform().SetPosition(position);
            go->transform().SetRotation(rotation);
            try {
                ready(done);
            } catch (...) {
                // Without its timers and battle-end listener the object would stay for ever.
                done.Release();
                throw;
            }
        });
}

engine::Vector3 BaseTargetSelectSkill::RequirePoint(const char* message) const {
    // Reading the point does not clear it, so a later cast without a new pick uses the same one.
    if (!TargetPosition) throw std::runtime_error(message);
    return *TargetPosition;
}

BaseTargetSelectController& BaseTargetSelectSkill::InitSpawned(engine::GameObject& go,
                                                               engine::Vector3 strikePoint,
                                                               const SkillMetas& metas,
                                                               bool scaleByRadius) {
    auto* controller = go.GetComponent<BaseTargetSelectController>();
    if (!controller) throw std::runtime_error(go.name() + " has no area controller");
    // Read even when no scaling is asked for, so a row without the radius fails before the
    // controller is initialised and its battle-end listener is set.
    const float radius = RequiredMeta(metas, "AoERadius");
    // Multiplies the scale the object already has: a scale of 2 with a radius of 3 gives 6.
    if (scaleByRadius) go.transform().SetLocalScale(go.transform().localScale() * radius);
    BaseCharacterController* owner = Owner.get();
    // The strike point is passed separately because it can differ from where the object stands, as
    // with the arrow rain's raised emitter. Without an owner the controller gets no stats and the
    // element None.
    controller->Init(owner, strikePoint, owner ? owner->SharedStatsModule() : nullptr,
                     owner ? owner->Elemental : Define::Elemental::None, metas);
    return *controller;
}

}  // namespace ramparion
