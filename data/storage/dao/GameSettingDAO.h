#pragma once
// Writes of the game settings' single row: audio switches and the rate-app answers.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/GameSetting.h"

namespace ramparion::DiskData {

class GameSettingDAO : public BaseDAO<GameSetting> {
  public:
    GameSettingDAO() = default;
    explicit GameSettingDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void UpdateIsClickOKRateApp(bool isClickOKRateApp);
    void UpdateCountClickCancelRateApp(int32_t countClickCancelRateApp);
    void UpdateMusic(bool music);
    void UpdateSoundFx(bool soundFx);
};

}  // namespace ramparion::DiskData
