/*
 * Copies the flag before submitting, so the job on the worker thread reads its own value and never
 * touches this object.
 */
#include "engine/sdk/DependencyCheck.h"

#include "engine/core/WorkerPool.h"

namespace engine {

void DependencyCheck::CheckAndFixAsync(WorkerPool& workers,
                                       std::function<void(bool available)> continuation) const {
    bool available = available_;
    workers.Submit(
        [available, continuation = std::move(continuation)] { continuation(available); });
}

}  // namespace engine
