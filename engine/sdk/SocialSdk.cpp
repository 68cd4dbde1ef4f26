/*
 * Logs an initialisation at once and records its outcome when the scripted answer arrives.
 */
#include "engine/sdk/SocialSdk.h"

namespace engine {

void SocialSdk::Init(std::function<void()> done) {
    log_.Add("init");
    DeliverLater(answer_, [this, done = std::move(done)](const auto& error) {
        // Set before `done` runs, so the callback already sees the new state.
        initialized_ = !error;
        if (done) done();
    });
}

}  // namespace engine
