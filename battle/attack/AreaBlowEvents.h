#pragma once
// Where every area blow of the battle is announced with its centre and radius, so the screens can
// show it without the battle knowing them. One per running application (an engine service): the
// screens ask for it with Service<AreaBlowEvents>(), the battle only raises when someone did.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Application;
}

namespace ramparion {

class AreaBlowEvents {
  public:
    explicit AreaBlowEvents(engine::Application&) {}

    // Centre and radius of a blow whose damage has just landed.
    engine::Event<engine::Vector3, float> OnAreaBlow;

    // Raises OnAreaBlow of the running application; nothing while no one listens.
    static void Raise(engine::Vector3 centre, float radius);
};

}  // namespace ramparion
