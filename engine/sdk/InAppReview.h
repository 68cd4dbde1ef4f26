#pragma once
// Stand-in for the store's in-app review: the review-flow request and its launch.
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkScript.h"

namespace engine {

class InAppReview {
  public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    explicit InAppReview(StandInAnswer answer) : answer_(std::move(answer)) {}

    StandInAnswer& script() { return answer_; }
    const CallLog& log() const { return log_; }

    void RequestReviewFlow(Done done);
    // Refused with an error until a requested flow has been answered.
    void LaunchReviewFlow(Done done);

  private:
    StandInAnswer answer_;
    CallLog log_;
    bool flowReady_ = false;
};

}  // namespace engine
