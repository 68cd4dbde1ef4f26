/*
 * Narrows a touched collider down to a monster that can be struck: the layer is compared first, so
 * other layers cost no component lookup, and each later check guards the one after it.
 */
#include "battle/skills/areas/AreaContact.h"

#include "battle/monsters/MonsterController.h"
#include "data/config/Define/GameLayer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ramparion {

MonsterController* AreaContact::LivingMonster(engine::Collider& other) {
    if (other.layer() != static_cast<int>(Define::GameLayer::Monster)) return nullptr;
    auto* monster = other.gameObject()->GetComponent<MonsterController>();
    if (!monster || !monster->StatsModule() || !monster->StatsModule()->IsAlive()) return nullptr;
    return monster;
}

}  // namespace ramparion
