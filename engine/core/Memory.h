#pragma once
// The engine's full memory collection: heap pages freed by an unload go back to the system
// instead of staying with the process.
#include <cstdint>

namespace engine {

class Memory {
  public:
    static void Collect();
    // Collections run so far in this process.
    static uint64_t Collections();
};

}  // namespace engine
