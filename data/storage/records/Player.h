#pragma once
// The local player: name, level, experience, wave, gold record, rate-us answers and purchases.
#include <cstdint>
#include <optional>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class Player : public DbObject {
  public:
    int32_t Id = 0;
    std::optional<std::string> Name;
    int32_t Level = 0;
    int64_t EXP = 0;
    int32_t CurrentWave = 0;
    int64_t MaxGoldCollected = 0;
    int32_t PopupRateUsCountShowed = 0;
    int32_t PopupRateUsCountPickedLowStar = 0;
    bool PopupRateUsRated = false;
    bool BuyedAdRemove = false;
    bool BuyedStarterPack = false;

    static const TableDescriptor<Player>& Descriptor();
};

}  // namespace ramparion::DiskData
