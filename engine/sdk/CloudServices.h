#pragma once
// Stand-in for the engine's cloud-services initialiser.
#include <string>

#include "engine/core/Task.h"
#include "engine/sdk/SdkScript.h"

namespace engine {

class CloudServices {
  public:
    explicit CloudServices(StandInAnswer answer) : answer_(std::move(answer)) {}

    StandInAnswer& script() { return answer_; }
    const CallLog& log() const { return log_; }
    bool initialized() const { return initialized_; }
    const std::string& environment() const { return environment_; }

    // Faults with the scripted error; a hanging answer never ends.
    Task<void> InitializeAsync(const std::string& environmentName);

  private:
    StandInAnswer answer_;
    CallLog log_;
    bool initialized_ = false;
    std::string environment_;
};

}  // namespace engine
