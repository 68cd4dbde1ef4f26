#pragma once
// The frame delay under the name the screens use; the same routine as ComponentDelayExtension's.
#include "framework/ComponentDelayExtension.h"

namespace ramparion {

class MonoBehaviorExtension {
  public:
    static engine::RoutineHandle InvokeDelayFrame(engine::Component& component, int frames,
                                                  ComponentDelayExtension::Action action) {
        return ComponentDelayExtension::InvokeDelayFrame(component, frames, std::move(action));
    }
};

}  // namespace ramparion
