#pragma once
// In-memory counters of the run, never stored.
#include <cstdint>

#include "framework/Singleton.h"

namespace ramparion {

class GeneralIMD : public Singleton<GeneralIMD> {
  public:
    // Battles played past "InterstitalStartAt"; the battle manager counts them.
    int32_t CountPlayForInterstitial = 0;

  private:
    friend Singleton<GeneralIMD>;
    GeneralIMD() = default;
};

}  // namespace ramparion
