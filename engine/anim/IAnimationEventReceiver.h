#pragma once
// Implemented by components that answer animation events; the animator on the same object calls
// every one of them with the event's function name.
#include <string_view>

namespace engine {

class IAnimationEventReceiver {
  public:
    virtual ~IAnimationEventReceiver() = default;
    // True when the name was one this component handles.
    virtual bool OnAnimationEvent(std::string_view functionName) = 0;
};

}  // namespace engine
