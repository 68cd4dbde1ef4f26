#pragma once
// Implemented by components that react to their particle system's trigger report; inside the
// call, ParticleSystem::GetTriggerParticles lists the particles inside the trigger colliders.
namespace engine {

class IParticleTriggerHandler {
  public:
    virtual ~IParticleTriggerHandler() = default;
    virtual void OnParticleTrigger() = 0;
};

}  // namespace engine
