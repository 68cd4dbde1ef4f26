#pragma once
// The floating "+n" over a killed monster: rises for half a second, then goes away.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ramparion {

class GoldCollected : public engine::Component {
  public:
    static constexpr const char* kPrefabAddress = "GoldCollected.prefab";
    static constexpr float kRise = 50;
    static constexpr float kRiseSeconds = 0.5f;

    // Shows "+gold", starts the rise and destroys the object at its end.
    void Init(int64_t gold);
    void SetColor(engine::Color color);

    // The template: a small node with its text.
    static engine::GameObject* Build(engine::GameObject* parent);

    engine::Ref<engine::Text> textGold;
};

}  // namespace ramparion
