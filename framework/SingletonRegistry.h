#pragma once
// Keeps the reset of every singleton made so far, so tests can start each case from none.
#include <mutex>
#include <vector>

namespace ramparion {

class SingletonRegistry {
  public:
    using Reset = void (*)();

    // Records a reset once; singleton bases call it when they make or register their instance.
    static void Add(Reset reset);
    // Test-only: runs every recorded reset, the latest first, and forgets them.
    static void ResetAllForTest();

  private:
    static std::mutex& Mutex();
    static std::vector<Reset>& Resets();
};

}  // namespace ramparion
