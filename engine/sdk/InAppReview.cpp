/*
 * Pairs each launch with a request: an answer without error sets flowReady_, and a launch clears
 * it. A second launch without a new request therefore gets an error.
 */
#include "engine/sdk/InAppReview.h"

namespace engine {

void InAppReview::RequestReviewFlow(Done done) {
    log_.Add("request_review_flow");
    DeliverLater(answer_, [this, done = std::move(done)](const auto& error) {
        flowReady_ = !error;
        done(error);
    });
}

void InAppReview::LaunchReviewFlow(Done done) {
    log_.Add("launch_review_flow");
    if (!flowReady_) {
        DeliverLater(StandInAnswer::Failing("No review flow was requested"), std::move(done));
        return;
    }
    flowReady_ = false;
    DeliverLater(StandInAnswer{}, std::move(done));
}

}  // namespace engine
