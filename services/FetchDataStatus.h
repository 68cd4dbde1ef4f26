#pragma once
// Where the remote configuration stands; the start-up polls it and the config facade reads it.
#include <cstdint>

namespace ramparion {

enum class FetchDataStatus : int32_t {
    None = 0,
    FetchingData = 1,
    RetrievalNotCompleted = 2,
    FetchUnsuccessful = 3,
    FetchCompletedAndReadyToUse = 4,
};

}  // namespace ramparion
