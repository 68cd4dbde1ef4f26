#pragma once
// Stand-in for the vendor SDK's check-and-fix of its dependencies. The answer arrives on a worker
// thread, as the vendor's continuation does; callers hand results back to the main thread.
#include <functional>

namespace engine {

class WorkerPool;

class DependencyCheck {
  public:
    explicit DependencyCheck(bool available = true) : available_(available) {}
    void SetAvailable(bool available) { available_ = available; }
    // Runs `continuation(available)` on one of the pool's threads.
    void CheckAndFixAsync(WorkerPool& workers,
                          std::function<void(bool available)> continuation) const;

  private:
    bool available_;
};

}  // namespace engine
