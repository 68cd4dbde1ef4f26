/*
 * Maps temple skill columns to row members and builds the icon path from the skill's name.
 */
#include "data/config/tables/TempleSkillSO.h"

namespace ramparion {

const std::vector<RowField<TempleSkillSORow>>& TempleSkillSORow::Fields() {
    static const std::vector<RowField<TempleSkillSORow>> fields = {
        Field("Name", &TempleSkillSORow::Name),
        Field("Desc", &TempleSkillSORow::Desc),
        Field("Value", &TempleSkillSORow::Value),
        Field("ImageAddress", &TempleSkillSORow::ImageAddress),
    };
    return fields;
}

void TempleSkillSORow::OnDeserialized() {
    // Overwrites the value read from the ImageAddress column, so Name alone decides the path.
    ImageAddress = "Assets/Textures/GUI/TempleSkills/" + Name + ".png";
}

}  // namespace ramparion
