/*
 * Each setter overwrites one field of the single settings row in its own Update call. With no row,
 * or more than one, DaoRows::Only raises before the field is set.
 */
#include "data/storage/dao/GameSettingDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void GameSettingDAO::UpdateIsClickOKRateApp(bool isClickOKRateApp) {
    Update([&] { DaoRows::Only<GameSetting>(DbInstance)->IsClickOKRateApp = isClickOKRateApp; });
}

void GameSettingDAO::UpdateCountClickCancelRateApp(int32_t countClickCancelRateApp) {
    Update([&] {
        // Stores the number as given; counting the cancels is up to the caller.
        DaoRows::Only<GameSetting>(DbInstance)->CountClickCancelRateApp = countClickCancelRateApp;
    });
}

void GameSettingDAO::UpdateMusic(bool music) {
    Update([&] { DaoRows::Only<GameSetting>(DbInstance)->Music = music; });
}

void GameSettingDAO::UpdateSoundFx(bool soundFx) {
    Update([&] { DaoRows::Only<GameSetting>(DbInstance)->SoundFx = soundFx; });
}

}  // namespace ramparion::DiskData
