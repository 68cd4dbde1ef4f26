#pragma once
// Stand-in for the social SDK: its initialisation and the app-activation report.
#include <functional>

#include "engine/sdk/SdkScript.h"

namespace engine {

class SocialSdk {
  public:
    explicit SocialSdk(StandInAnswer answer) : answer_(std::move(answer)) {}

    StandInAnswer& script() { return answer_; }
    const CallLog& log() const { return log_; }

    bool IsInitialized() const { return initialized_; }
    // `done` follows on a later frame; a failed initialisation leaves the SDK uninitialised.
    void Init(std::function<void()> done);
    void ActivateApp() { log_.Add("activate_app"); }

  private:
    StandInAnswer answer_;
    CallLog log_;
    bool initialized_ = false;
};

}  // namespace engine
