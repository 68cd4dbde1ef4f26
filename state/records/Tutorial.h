#pragma once
// Progress of one tutorial in memory: its completion and its steps in order (the first entry is
// the tutorial's first step, the last entry its last).
#include <cstdint>

#include "state/InsertionOrderedMap.h"

namespace ramparion::GameData {

class Tutorial {
  public:
    struct Step {
        int32_t Id = 0;
        bool IsCompleted = false;
    };

    int32_t Id = 0;
    bool IsCompleted = false;
    InsertionOrderedMap<int32_t, Step> Steps;
};

}  // namespace ramparion::GameData
