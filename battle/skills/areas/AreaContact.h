#pragma once
// The monster an area object's trigger touched: a living MonsterController on the Monster layer.
namespace engine {
class Collider;
}

namespace ramparion {

class MonsterController;

class AreaContact {
  public:
    // Null for any other collider, and for a dead monster.
    static MonsterController* LivingMonster(engine::Collider& other);
};

}  // namespace ramparion
