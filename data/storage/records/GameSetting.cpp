/*
 * Maps the settings to their table under a generated id. The rate-app answers are kept as a count
 * of cancels and a separate flag for OK, so one does not overwrite the other.
 */
#include "data/storage/records/GameSetting.h"

namespace ramparion::DiskData {

const TableDescriptor<GameSetting>& GameSetting::Descriptor() {
    static const TableDescriptor<GameSetting> descriptor(
        "game_setting", "GameSetting", "_id",
        {Column("Id", "_id", &GameSetting::Id), Column("Music", "music", &GameSetting::Music),
         Column("SoundFx", "sound_fx", &GameSetting::SoundFx),
         Column("CountClickCancelRateApp", "count_click_cancel_rate_app",
                &GameSetting::CountClickCancelRateApp),
         Column("IsClickOKRateApp", "is_click_ok_rate_app", &GameSetting::IsClickOKRateApp)});
    return descriptor;
}

}  // namespace ramparion::DiskData
