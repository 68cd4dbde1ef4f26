#pragma once
// A colony on a world-map picture: a shield with its number and a battle mark until it is
// conquered, a flag afterwards. A tap raises the colony's id.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ramparion {

class MapColony : public engine::Component {
  public:
    int32_t colonyId = 0;
    engine::Ref<engine::GameObject> wrpFlag;
    engine::Ref<engine::GameObject> imgBattle;
    engine::Ref<engine::Text> txtShield;
    engine::Event<int32_t> OnClick;

    int32_t ColonyId() const { return colonyId; }
    bool Occupied() const { return occupied; }
    void SetOccupied(bool value);
    engine::Button* Btn() const { return gameObject()->GetComponent<engine::Button>(); }

    static engine::GameObject* Build(engine::GameObject* parent, int32_t colonyId,
                                     engine::Vector2 position);

  protected:
    void Start() override;

  private:
    bool occupied = false;
    bool wired_ = false;
};

}  // namespace ramparion
