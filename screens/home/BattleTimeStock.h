#pragma once
// The player's stock of a battle-time resource (auto-battle or x3 seconds) as the battle widgets
// read and spend it: one unit per real second, in memory, saved by the battle's end. A harness
// may run it unmetered: then it always has enough and spends nothing, so the save is untouched.
#include <cstdint>
#include <string>

#include "data/config/Define/Resource.h"

namespace ramparion {

class BattleTimeStock {
  public:
    explicit BattleTimeStock(Define::Resource resource) : resource_(resource) {}

    Define::Resource resource() const { return resource_; }
    int64_t Amount() const;
    bool HaveEnough(int64_t amount) const;
    // Takes `amount` off the in-memory stock, never below 0.
    void Spend(int64_t amount);

    bool unmetered() const { return unmetered_; }
    void SetUnmetered(bool unmetered) { unmetered_ = unmetered; }

    // "dd'd 'hh'h 'mm'm 'ss's'" from one day up, "hh'h 'mm'm 'ss's'" below: 3725 s reads
    // "01h 02m 05s". Negative amounts read as 0.
    static std::string DurationText(int64_t seconds);

  private:
    Define::Resource resource_;
    bool unmetered_ = false;
};

}  // namespace ramparion
