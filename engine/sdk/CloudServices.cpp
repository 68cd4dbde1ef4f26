/*
 * Logs the request and returns a task that the DeliverLater callback completes, or faults with a
 * runtime_error carrying the scripted message.
 */
#include "engine/sdk/CloudServices.h"

#include <stdexcept>

namespace engine {

Task<void> CloudServices::InitializeAsync(const std::string& environmentName) {
    log_.Add("initialize(" + environmentName + ")");
    TaskCompletionSource<void> done;
    DeliverLater(answer_, [this, done, environmentName](const auto& error) mutable {
        if (error) {
            done.SetException(std::make_exception_ptr(std::runtime_error(*error)));
            return;
        }
        // The state is set before SetResult, so code resumed by the task already sees it.
        initialized_ = true;
        environment_ = environmentName;
        done.SetResult();
    });
    return done.GetTask();
}

}  // namespace engine
