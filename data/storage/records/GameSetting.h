/*
 * Holds the player's settings as one stored record.
 */
#pragma once
// Sound switches and the rate-app answers.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class GameSetting : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    // Both sound switches start off in a new object, so code creating the settings must turn them
    // on explicitly if wanted.
    bool Music = false;
    bool SoundFx = false;
    int32_t CountClickCancelRateApp = 0;
    bool IsClickOKRateApp = false;

    static const TableDescriptor<GameSetting>& Descriptor();
};

}  // namespace ramparion::DiskData
