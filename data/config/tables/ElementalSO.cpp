/*
 * Lists the fields of an element row and derives its icon address from its name.
 */
#include "data/config/tables/ElementalSO.h"

namespace ramparion {

const std::vector<RowField<ElementalSORow>>& ElementalSORow::Fields() {
    static const std::vector<RowField<ElementalSORow>> fields = {
        Field("Elemental", &ElementalSORow::Elemental),
        Field("Name", &ElementalSORow::Name),
        Field("Image", &ElementalSORow::Image),
    };
    return fields;
}

// Name must be read first: "Fire" gives "Assets/Textures/GUI/Elementals/Fire.png".
void ElementalSORow::OnDeserialized() {
    Image = "Assets/Textures/GUI/Elementals/" + Name + ".png";
}

}  // namespace ramparion
