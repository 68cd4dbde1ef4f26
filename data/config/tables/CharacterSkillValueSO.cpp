/*
 * Maps a skill id, a key and its value to the row members.
 */
#include "data/config/tables/CharacterSkillValueSO.h"

namespace ramparion {

// Value is bound as text, so the number is left unparsed here.
const std::vector<RowField<CharacterSkillValueSORow>>& CharacterSkillValueSORow::Fields() {
    static const std::vector<RowField<CharacterSkillValueSORow>> fields = {
        Field("SkillId", &CharacterSkillValueSORow::SkillId),
        Field("Key", &CharacterSkillValueSORow::Key),
        Field("Value", &CharacterSkillValueSORow::Value),
    };
    return fields;
}

}  // namespace ramparion
