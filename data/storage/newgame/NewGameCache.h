#pragma once
// Fills the player database with a new player's content: the seventeen table creators in one
// write transaction, begun without blocking the caller and committed on the caller's thread.
#include <utility>
#include <vector>

#include "data/storage/Database.h"
#include "data/storage/DbConfiguration.h"
#include "engine/core/Task.h"

namespace ramparion::DiskData {

class NewGameCache {
  public:
    using Creator = void (*)(Database&);

    // The creators in the order a new game runs them, with their table names for logs.
    static const std::vector<std::pair<const char*, Creator>>& Creators();

    // Waits for the file's write lock on a worker, then runs every creator and commits on the
    // calling (main) thread. Any failure rolls the whole write back and faults the task; the
    // instance is closed in every case. Needs a running engine::Application.
    static engine::Task<void> CreateNewCache();
    static engine::Task<void> CreateNewCache(DbConfiguration config);
};

}  // namespace ramparion::DiskData
