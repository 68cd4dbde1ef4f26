/*
 * Maps the player record to the player table, one column per field, keyed by the integer _id. It
 * has no links, so progress, rate-us counters and purchase flags all sit in a single row.
 */
#include "data/storage/records/Player.h"

namespace ramparion::DiskData {

const TableDescriptor<Player>& Player::Descriptor() {
    // Each entry ties a member name and a column name to a member pointer; the column name is what
    // ties a field to data already stored, so renaming the C++ member alone leaves the column as
    // it is.
    static const TableDescriptor<Player> descriptor(
        "player", "Player", "_id",
        {Column("Id", "_id", &Player::Id), Column("Name", "name", &Player::Name),
         Column("Level", "level", &Player::Level), Column("EXP", "exp", &Player::EXP),
         Column("CurrentWave", "current_wave", &Player::CurrentWave),
         Column("MaxGoldCollected", "max_gold_collected", &Player::MaxGoldCollected),
         Column("PopupRateUsCountShowed", "popup_rate_us_count_showed",
                &Player::PopupRateUsCountShowed),
         Column("PopupRateUsCountPickedLowStar", "popup_rate_us_count_picked_low_star",
                &Player::PopupRateUsCountPickedLowStar),
         Column("PopupRateUsRated", "popup_rate_us_rated", &Player::PopupRateUsRated),
         // Files from before the purchases read false here: the column is added with 0.
         Column("BuyedAdRemove", "buyed_ad_remove", &Player::BuyedAdRemove),
         Column("BuyedStarterPack", "buyed_starter_pack", &Player::BuyedStarterPack)});
    return descriptor;
}

}  // namespace ramparion::DiskData
