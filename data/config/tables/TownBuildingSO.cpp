/*
 * Maps building columns to row members and derives the prefab and image paths from the building's
 * name, replacing whatever those two columns held.
 */
#include "data/config/tables/TownBuildingSO.h"

namespace ramparion {

const std::vector<RowField<TownBuildingSORow>>& TownBuildingSORow::Fields() {
    static const std::vector<RowField<TownBuildingSORow>> fields = {
        Field("Id", &TownBuildingSORow::Id),
        Field("Name", &TownBuildingSORow::Name),
        Field("Desc", &TownBuildingSORow::Desc),
        Field("MinPlayerLevel", &TownBuildingSORow::MinPlayerLevel),
        Field("Gold", &TownBuildingSORow::Gold),
        Field("Diamond", &TownBuildingSORow::Diamond),
        Field("ImageAddress", &TownBuildingSORow::ImageAddress),
        Field("PrfAddress", &TownBuildingSORow::PrfAddress),
    };
    return fields;
}

void TownBuildingSORow::OnDeserialized() {
    // The name is both folder and file: "Barn" gives "Assets/Prefabs/Building/Barn/Barn.prefab".
    // Spaces in the name are kept in both paths.
    PrfAddress = "Assets/Prefabs/Building/" + Name + "/" + Name + ".prefab";
    ImageAddress = "Assets/Textures/GUI/Avatars/Buildings/" + Name + ".png";
}

}  // namespace ramparion
