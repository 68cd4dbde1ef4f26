/*
 * Maps the skill columns to row members and derives the icon path from the skill's name.
 */
#include "data/config/tables/PlayerSkillSO.h"

namespace ramparion {

const std::vector<RowField<PlayerSkillSORow>>& PlayerSkillSORow::Fields() {
    static const std::vector<RowField<PlayerSkillSORow>> fields = {
        Field("Name", &PlayerSkillSORow::Name),
        Field("Desc", &PlayerSkillSORow::Desc),
        Field("Value", &PlayerSkillSORow::Value),
        Field("ImageAddress", &PlayerSkillSORow::ImageAddress),
        Field("RequiredPlayerLevel", &PlayerSkillSORow::RequiredPlayerLevel),
    };
    return fields;
}

void PlayerSkillSORow::OnDeserialized() {
    // Replaces any path read from the row; renaming a skill therefore means renaming its image
    // file too.
    ImageAddress = "Assets/Textures/GUI/PlayerSkills/" + Name + ".png";
}

}  // namespace ramparion
