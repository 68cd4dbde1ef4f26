/*
 * Maps a colony id range and the feature it grants to the row members.
 */
#include "data/config/tables/ColonyFeatureSO.h"

namespace ramparion {

// The list is created once; callers share it through a constant reference and cannot alter it.
const std::vector<RowField<ColonyFeatureSORow>>& ColonyFeatureSORow::Fields() {
    static const std::vector<RowField<ColonyFeatureSORow>> fields = {
        Field("FromId", &ColonyFeatureSORow::FromId),
        Field("ToId", &ColonyFeatureSORow::ToId),
        Field("Feature", &ColonyFeatureSORow::Feature),
        Field("Value", &ColonyFeatureSORow::Value),
        Field("Capacity", &ColonyFeatureSORow::Capacity),
        Field("Desc", &ColonyFeatureSORow::Desc),
    };
    return fields;
}

}  // namespace ramparion
