/*
 * Maps feature rows to their columns and computes the layer and image path, which replace whatever
 * the row read for those two columns.
 */
#include "data/config/tables/InnovationHouseFeatureSO.h"

namespace ramparion {

const std::vector<RowField<InnovationHouseFeatureSORow>>& InnovationHouseFeatureSORow::Fields() {
    static const std::vector<RowField<InnovationHouseFeatureSORow>> fields = {
        Field("Id", &InnovationHouseFeatureSORow::Id),
        Field("Group", &InnovationHouseFeatureSORow::Group),
        Field("Layer", &InnovationHouseFeatureSORow::Layer),
        Field("Name", &InnovationHouseFeatureSORow::Name),
        Field("Desc", &InnovationHouseFeatureSORow::Desc),
        Field("Value", &InnovationHouseFeatureSORow::Value),
        Field("ImageAddress", &InnovationHouseFeatureSORow::ImageAddress),
    };
    return fields;
}

void InnovationHouseFeatureSORow::OnDeserialized() {
    // Groups 1 to 3 give layer 1 and any other number gives 2, so group 3 yields 1 while 4 and 0
    // yield 2.
    Layer = (Group >= 1 && Group <= 3) ? 1 : 2;
    ImageAddress = "Assets/Textures/GUI/InnovationHouseFeatures/" + Name + ".png";
}

}  // namespace ramparion
