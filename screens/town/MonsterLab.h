#pragma once
// Content of "PopupMonsterLab.prefab": a tile per monster (the colony wall left out); a tile
// opens the monster's details.
#include <cstdint>
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class MonsterDetails;

class MonsterLab : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupMonsterLab.prefab";

    engine::Ref<engine::GameObject> wrpContent;
    std::shared_ptr<engine::Prefab> prfMonster;

    MonsterDetails* OnMonsterClick(int32_t monsterId);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;
};

}  // namespace ramparion
