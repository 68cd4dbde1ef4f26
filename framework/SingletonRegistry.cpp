/*
 * Keeps one process-wide list of reset functions behind one mutex. Both are function-local
 * statics, so they exist on first use, even for a singleton made during static initialization.
 */
#include "framework/SingletonRegistry.h"

#include <algorithm>

namespace ramparion {

std::mutex& SingletonRegistry::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<SingletonRegistry::Reset>& SingletonRegistry::Resets() {
    static std::vector<Reset> resets;
    return resets;
}

void SingletonRegistry::Add(Reset reset) {
    std::lock_guard lock(Mutex());
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingletonRegistry::ResetAllForTest() {
    std::vector<Reset> resets;
    {
        std::lock_guard lock(Mutex());
        // Swapping empties the shared list, so a reset recorded while these run waits for the next
        // call.
        resets.swap(Resets());
    }
    // Outside the lock: a destructor may reach another singleton.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace ramparion
