#pragma once
// Implemented by components that want to hear when a trigger volume on their object starts or
// stops touching another collider.
namespace engine {

class Collider;

class ITriggerHandler {
  public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
