#pragma once
// Steps every enabled particle system once per frame, after LateUpdate, on its own clock, and
// hands each system a seed from one generator so runs repeat for the same application seed.
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation {
  public:
    explicit ParticleSimulation(Application& app);
    ~ParticleSimulation();
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    void Register(ParticleSystem& ps);
    void Unregister(ParticleSystem& ps);
    uint32_t NextSeed() { return seeds_.NextUInt(); }
    void StepAll();
    size_t count() const;

  private:
    Application& app_;
    Application::HookId hook_ = 0;
    Random seeds_;
    std::vector<ParticleSystem*> systems_;
    bool stepping_ = false;
};

}  // namespace engine
